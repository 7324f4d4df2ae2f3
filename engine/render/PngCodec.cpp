/*
 * Converts between PNG files held in memory and rows of 8-bit pixels, using libpng with its input,
 * output and errors redirected to callbacks. Decoding reads the header, asks for RGBA whatever the
 * file stores, checks the row size and then reads straight into the result's pixels, flipped to
 * run bottom-up. Encoding takes rows top-down and appends the file to a byte vector. A libpng
 * error puts its message in the caller's string and jumps back to the helper that was running,
 * which returns false.
 */
#include "engine/render/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Decoding casts the pixel array to bytes and lets libpng write into it, which works only with no
// padding in Color32.
static_assert(sizeof(Color32) == 4, "a texture's pixel is one RGBA byte quad");

// Holds a reference, so the file's bytes must outlive the reading.
struct Source {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
};

void Read(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // `at` never passes the size, so the subtraction cannot wrap. With 100 bytes, 96 of them read,
    // a request for 8 exceeds the 4 left and fails; png_error does not return.
    if (length > source->bytes.size() - source->at) png_error(png, "the file ends inside a chunk");
    std::memcpy(out, source->bytes.data() + source->at, length);
    source->at += length;
}

// The message is copied before the jump, as the frames that own it are abandoned. libpng requires
// that an error handler never return.
void Fail(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

// Given in place of libpng's default, which prints warnings to stderr.
void IgnoreWarning(png_structp, png_const_charp) {}

// libpng leaves a failed call by a long jump back into the function that set it (ReadHeader,
// ReadRows, WriteRows), none of which holds anything that needs destroying.
bool ReadHeader(png_structp png, png_infop info, bool& hasAlpha) {
    // setjmp returns 0 when first called and 1 when Fail jumps back here.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // Must be asked before the conversions below, after which every image reports an alpha
    // channel. A tRNS chunk gives transparency to files whose colour type has none.
    hasAlpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // Palettes become RGB, small grey depths become 8 bits and tRNS becomes real alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha only where the image still has none.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the requests above to the info structure; the row size that DecodePng checks is
    // right only after this call.
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    // Needs its own jump point: the one set in ReadHeader died when that function returned.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

void Write(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The output is memory, so there is nothing to flush. An empty function keeps libpng from using
// its default, which expects a stdio file.
void Flush(png_structp) {}

bool WriteRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

// libpng's pair of structures for reading or for writing one file.
class PngHandles {
public:
    enum class Use { Read, Write };
    // libpng keeps the address of `error`, so the string must outlive this object. If the first
    // structure cannot be made, info_ stays null too, so callers need to test only info().
    PngHandles(Use use, std::string& error)
        : use_(use),
          png_(use == Use::Read ? png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, Fail, IgnoreWarning)
                                : png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, Fail, IgnoreWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~PngHandles() {
        if (use_ == Use::Read) png_destroy_read_struct(&png_, &info_, nullptr);
        else png_destroy_write_struct(&png_, &info_);
    }
    // A copy would destroy the same structures twice.
    PngHandles(const PngHandles&) = delete;
    PngHandles& operator=(const PngHandles&) = delete;
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    Use use_;
    // Must stay declared before info_, which is created from it.
    png_structp png_;
    png_infop info_;
};

// Rows of one byte per channel, as libpng takes them.
std::vector<png_bytep> RowPointers(std::uint8_t* first, std::size_t rowBytes, std::size_t count, bool bottomUp) {
    // With three rows bottom-up, row 0 points at the third stored row and row 2 at the first.
    std::vector<png_bytep> rows(count);
    for (std::size_t row = 0; row < count; ++row) rows[row] = first + (bottomUp ? count - 1 - row : row) * rowBytes;
    return rows;
}

} // namespace

std::optional<DecodedPng> DecodePng(const std::vector<std::uint8_t>& bytes, std::string& error) {
    PngHandles read(PngHandles::Use::Read, error);
    if (!read.info()) {
        error = "the PNG reader could not be made";
        return std::nullopt;
    }
    Source source{bytes};
    png_set_read_fn(read.png(), &source, Read);
    // As forgiving as the decoder of other formats: damaged checksums are read through.
    png_set_crc_action(read.png(), PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    DecodedPng decoded;
    if (!ReadHeader(read.png(), read.info(), decoded.hasAlpha)) return std::nullopt;
    decoded.width = static_cast<int>(png_get_image_width(read.png(), read.info()));
    decoded.height = static_cast<int>(png_get_image_height(read.png(), read.info()));
    const auto width = static_cast<std::size_t>(decoded.width), height = static_cast<std::size_t>(decoded.height);
    // libpng writes as many bytes per row as it reports here, so a mismatch would overrun the
    // pixel buffer. A width of 100 must give 400.
    if (png_get_rowbytes(read.png(), read.info()) != width * sizeof(Color32)) {
        error = "rows that do not decode to RGBA";
        return std::nullopt;
    }
    decoded.pixels.resize(width * height);
    // The file's rows run top-down; stored rows run bottom-up.
    std::vector<png_bytep> rows =
        RowPointers(reinterpret_cast<std::uint8_t*>(decoded.pixels.data()), width * sizeof(Color32), height, true);
    if (!ReadRows(read.png(), rows.data())) return std::nullopt;
    return decoded;
}

// `rows` must hold height rows of width * channels bytes with no padding: 15 bytes a row for width
// 5 and 3 channels. An empty result means failure.
std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rows, int width, int height, int channels) {
    std::string error;
    PngHandles write(PngHandles::Use::Write, error);
    if (!write.info()) return {};
    std::vector<std::uint8_t> out;
    png_set_write_fn(write.png(), &out, Write, Flush);
    // Quick to write and about as small as a slow encoder's.
    png_set_compression_level(write.png(), 3);
    // With two filters allowed, libpng picks one for each row, storing differences from the pixel
    // to the left or the one above.
    png_set_filter(write.png(), PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(write.png(), write.info(), static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    std::vector<png_bytep> rowPointers =
        RowPointers(const_cast<std::uint8_t*>(rows.data()), static_cast<std::size_t>(width) * channels,
                    static_cast<std::size_t>(height), false);
    if (!WriteRows(write.png(), write.info(), rowPointers.data())) {
        EngineLog::Error("PNG encoding failed: " + error);
        return {};
    }
    return out;
}

} // namespace engine
