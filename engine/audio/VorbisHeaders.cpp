/*
 * Reassembles the first three packets of an Ogg stream and walks the length and count fields
 * inside them without building any of the tables they describe. VorbisHeaderProblem checks the
 * packet types first, since the later steps start right after the seven bytes that this check
 * confirms. CommentProblem then works on whole bytes and SetupProblem on single bits through
 * BitReader. Each returns the first problem as text, and an empty string means that none was
 * found.
 */
#include "engine/audio/VorbisHeaders.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The decoder keeps tables of about a dozen bytes per codebook entry and one float per entry
// and dimension; encoders write books of at most a few thousand entries.
constexpr std::uint64_t kMaxEntries = std::uint64_t{1} << 22;
// Limited apart from the entries, because a modest book with many dimensions still needs a large
// table: 65,536 entries of 65 dimensions make 4,259,840 values, past this limit of 4,194,304.
constexpr std::uint64_t kMaxEntryValues = std::uint64_t{1} << 22;

using Packet = std::vector<std::uint8_t>;

// The first `count` packets of the stream; fewer when its pages end first.
std::vector<Packet> FirstPackets(std::span<const std::uint8_t> file, std::size_t count) {
    std::vector<Packet> packets;
    Packet current;
    std::size_t at = 0;
    // A page has 27 fixed bytes, the last of which counts the segments, then one length byte per
    // segment, then the data. at never passes the end of the file, so the subtraction cannot wrap.
    while (packets.size() < count && file.size() - at >= 27 && std::memcmp(file.data() + at, "OggS", 4) == 0) {
        const std::size_t segments = file[at + 26];
        std::size_t data = at + 27 + segments;
        if (data > file.size()) break;
        for (std::size_t i = 0; i < segments && packets.size() < count; ++i) {
            const std::size_t lacing = file[at + 27 + i];
            // A packet cut off by the end of the file is dropped; only complete ones are returned.
            if (lacing > file.size() - data) return packets;
            current.insert(current.end(), file.begin() + static_cast<std::ptrdiff_t>(data),
                           file.begin() + static_cast<std::ptrdiff_t>(data + lacing));
            data += lacing;
            // A length of 255 means that the packet goes on: 600 bytes are stored as 255, 255, 90,
            // and exactly 255 bytes as 255, 0. current lives outside the page loop, so a packet
            // may continue on the next page.
            if (lacing < 255) packets.push_back(std::exchange(current, {}));
        }
        at = data;
    }
    return packets;
}

bool StartsWithHeader(const Packet& packet, std::uint8_t type) {
    return packet.size() >= 7 && packet[0] == type && std::memcmp(packet.data() + 1, "vorbis", 6) == 0;
}

// Reads a packet's bits lowest first, as the format packs them.
class BitReader {
public:
    BitReader(const Packet& packet, std::size_t startByte) : m_Packet(packet), m_Position(startByte * 8) {}

    // False when the packet ends first.
    bool Read(int count, std::uint32_t& value) {
        if (static_cast<std::uint64_t>(count) > Left()) return false;
        value = 0;
        for (int i = 0; i < count; ++i, ++m_Position)
            value |= static_cast<std::uint32_t>((m_Packet[m_Position >> 3] >> (m_Position & 7)) & 1) << i;
        return true;
    }
    bool Skip(std::uint64_t count) {
        // Compared before adding, so m_Position never passes the end and Left cannot wrap.
        if (count > Left()) return false;
        m_Position += count;
        return true;
    }

private:
    std::uint64_t Left() const { return m_Packet.size() * 8 - m_Position; }

    const Packet& m_Packet;
    std::uint64_t m_Position;
};

// The number of bits needed to write the value: 5 gives 3, and 0 gives 0.
int BitsFor(std::uint32_t value) {
    int bits = 0;
    for (; value; value >>= 1) ++bits;
    return bits;
}

// The largest r with r^dimensions <= entries.
std::uint64_t Lookup1Values(std::uint64_t entries, std::uint64_t dimensions) {
    // Any r to the power 0 is 1, so the upward search below would never end.
    if (dimensions == 0) return 0;
    auto fits = [&](std::uint64_t r) {
        std::uint64_t power = 1;
        for (std::uint64_t i = 0; i < dimensions && power <= entries; ++i) power *= r;
        return power <= entries;
    };
    // The floating-point root is only an estimate and may land just under a whole number. If 125
    // entries in 3 dimensions came out as 4, the second loop would raise it to 5, as 5^3 still
    // fits.
    auto r = static_cast<std::uint64_t>(
        std::floor(std::pow(static_cast<double>(entries), 1.0 / static_cast<double>(dimensions))));
    while (r > 0 && !fits(r)) --r;
    while (fits(r + 1)) ++r;
    return r;
}

std::string CommentProblem(const Packet& packet) {
    std::size_t at = 7;
    auto length = [&](std::uint64_t& value) {
        if (packet.size() - at < 4) return false;
        value = 0;
        // Lengths are stored lowest byte first, so the loop starts from the highest: 05 01 00 00
        // reads as 261.
        for (int i = 3; i >= 0; --i) value = value << 8 | packet[at + static_cast<std::size_t>(i)];
        at += 4;
        return true;
    };
    std::uint64_t vendor = 0, count = 0, comment = 0;
    if (!length(vendor) || vendor > packet.size() - at) return "the vendor text runs past its header";
    at += vendor;
    // Each comment takes at least the 4 bytes of its length, so 40 remaining bytes hold at most
    // 10. Dividing the space avoids multiplying a count taken from the file.
    if (!length(count) || count > (packet.size() - at) / 4) return "more comments than the header holds";
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!length(comment) || comment > packet.size() - at) return "a comment runs past its header";
        at += comment;
    }
    return {};
}

// Walks the codebooks, the part of the setup whose counts size the decoder's tables.
std::string SetupProblem(const Packet& packet) {
    BitReader bits(packet, 7);
    std::uint32_t books = 0;
    if (!bits.Read(8, books)) return "the setup header is cut short";
    std::uint64_t entriesTotal = 0, valuesTotal = 0;
    // The stored number is one less than the count of books, hence <=; a stored 0 means one book.
    for (std::uint32_t book = 0; book <= books; ++book) {
        const std::string which = "codebook " + std::to_string(book) + ": ";
        std::uint32_t sync = 0, dimensions = 0, entries = 0, ordered = 0;
        if (!bits.Read(24, sync) || sync != 0x564342) return which + "no codebook here";
        if (!bits.Read(16, dimensions) || !bits.Read(24, entries) || !bits.Read(1, ordered)) return which + "cut short";
        entriesTotal += entries;
        valuesTotal += static_cast<std::uint64_t>(entries) * std::max<std::uint32_t>(dimensions, 1);
        // The totals run over all books and are tested before the loops below, which bounds the
        // entries those loops can visit.
        if (entriesTotal > kMaxEntries || valuesTotal > kMaxEntryValues)
            return which + "the codebooks pass the limit of " + std::to_string(kMaxEntries) + " entries";
        std::uint32_t flag = 0, length = 0;
        if (!ordered) {
            std::uint32_t sparse = 0;
            if (!bits.Read(1, sparse)) return which + "cut short";
            for (std::uint32_t entry = 0; entry < entries; ++entry) {
                // In a sparse book each entry has a flag bit first, and an entry whose flag is 0
                // has no length stored.
                if (sparse && !bits.Read(1, flag)) return which + "cut short";
                if ((!sparse || flag) && !bits.Read(5, length)) return which + "cut short";
            }
        } else {
            if (!bits.Read(5, length)) return which + "cut short";
            for (std::uint32_t entry = 0; entry < entries;) {
                std::uint32_t run = 0;
                // The width of each run count shrinks with the entries left: with 10 left it takes
                // 4 bits, and after a run of 7 the remaining 3 take 2 bits. At least one bit is
                // read each time, so even runs of 0 end with the packet.
                if (!bits.Read(BitsFor(entries - entry), run)) return which + "cut short";
                if (run > entries - entry) return which + "lengths for more entries than it has";
                entry += run;
            }
        }
        std::uint32_t lookup = 0, valueBits = 0;
        if (!bits.Read(4, lookup) || lookup > 2) return which + "unknown lookup type";
        if (lookup == 0) continue;
        if (!bits.Skip(64) || !bits.Read(4, valueBits) || !bits.Skip(1)) return which + "cut short";
        // Type 1 stores one short list that all dimensions share, type 2 a value for every entry
        // and dimension.
        const std::uint64_t values =
            lookup == 1 ? Lookup1Values(entries, dimensions) : static_cast<std::uint64_t>(entries) * dimensions;
        // The stored width is one less than the real one. values is within kMaxEntryValues by now,
        // so the product cannot overflow.
        if (!bits.Skip(values * (valueBits + 1))) return which + "more values than the header holds";
    }
    return {};
}

} // namespace

std::string VorbisHeaderProblem(std::span<const std::uint8_t> file) {
    std::vector<Packet> headers = FirstPackets(file, 3);
    if (headers.size() < 3) return "the stream ends inside its headers";
    if (!StartsWithHeader(headers[0], 1) || !StartsWithHeader(headers[1], 3) || !StartsWithHeader(headers[2], 5))
        return "not a Vorbis stream";
    if (std::string problem = CommentProblem(headers[1]); !problem.empty()) return problem;
    return SetupProblem(headers[2]);
}

} // namespace engine
