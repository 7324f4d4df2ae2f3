/*
 * Keeps a byte vector with separate read and write positions and checks ranges before copying. The
 * writes end in the three-argument WriteBytes, which takes the lock, grows the storage and
 * advances the write position. Reads pass through CanRead, which compares against the storage
 * size. Refused operations log an error and leave the positions where they were.
 */
#include "resources/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "framework/Log.h"

namespace QX {

namespace {

// Positions and capacity are int, so the storage may not outgrow that type.
constexpr std::int64_t kMaxLength = std::numeric_limits<int>::max();

} // namespace

ByteBuffer::ByteBuffer(int requested) {
    if (requested < 0) {
        Log::e("ByteBuffer Invalid Capacity:{0}", requested);
        requested = 0;
    }
    buf.assign(static_cast<std::size_t>(requested), 0);
    capacity = requested;
}

ByteBuffer::ByteBuffer(std::vector<std::uint8_t> bytes)
    : buf(std::move(bytes)), capacity(static_cast<int>(buf.size())) {}

std::int64_t ByteBuffer::FixLength(std::int64_t length) {
    if (length <= 2) return 2;
    std::int64_t fixed = 8;
    while (fixed < length) fixed *= 2;
    return fixed;
}

std::span<std::uint8_t> ByteBuffer::Flip(std::span<std::uint8_t> bytes) {
    if constexpr (std::endian::native == std::endian::little) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// Lengths are 64-bit so that doubling cannot overflow before the limit is applied. With 10 bytes
// stored and 12 needed, FixLength(10) is 16 and the storage becomes 32; with 100 needed, 32 is too
// small and FixLength(100) * 2 gives 256.
bool ByteBuffer::FixSizeAndReset(std::int64_t current, std::int64_t needed) {
    if (needed <= current) return true;
    if (needed > kMaxLength) {
        Log::e("ByteBuffer Too Large, Need:{0}", needed);
        return false;
    }
    std::int64_t length = FixLength(current) * 2;
    if (length < needed) length = FixLength(needed) * 2;
    buf.resize(static_cast<std::size_t>(std::min(length, kMaxLength)), 0);
    capacity = static_cast<int>(buf.size());
    return true;
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> bytes, int startIndex, int length) {
    // The sum is taken in size_t, since two large int values could overflow.
    if (startIndex < 0 || length < 0 ||
        static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(length) > bytes.size()) {
        Log::e("ByteBuffer Write Out Of Range, Start:{0} Length:{1} Size:{2}", startIndex, length, bytes.size());
        return;
    }
    // Growth, copy and the move of the position share one lock; otherwise two writers could copy
    // to the same place.
    std::lock_guard lock(m_Lock);
    if (!FixSizeAndReset(static_cast<std::int64_t>(buf.size()), static_cast<std::int64_t>(writeIndex) + length)) return;
    if (length > 0) std::memcpy(buf.data() + writeIndex, bytes.data() + startIndex, static_cast<std::size_t>(length));
    writeIndex += length;
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(kMaxLength)) {
        Log::e("ByteBuffer Too Large, Need:{0}", bytes.size());
        return;
    }
    WriteBytes(bytes, 0, static_cast<int>(bytes.size()));
}

void ByteBuffer::Write(const ByteBuffer* other) {
    if (other == nullptr || other->ReadableBytes() <= 0) return;
    // ToArray makes a copy first, so a buffer can be appended to itself even if its storage moves
    // while growing.
    WriteBytes(other->ToArray());
}

void ByteBuffer::WriteByte(std::uint8_t value) { WriteBytes(std::span<const std::uint8_t>(&value, 1)); }

bool ByteBuffer::CanRead(int count, std::string_view what) const {
    // Signed arithmetic matters here: after a jump past the storage this is negative, and the read
    // is refused.
    const auto left = static_cast<std::int64_t>(buf.size()) - readIndex;
    if (readIndex >= 0 && count <= left) return true;
    Log::e("ByteBuffer Read Out Of Range, {0} Need:{1} Left:{2} At:{3}", what, count, std::max<std::int64_t>(left, 0),
           readIndex);
    return false;
}

bool ByteBuffer::ReadBytes(std::span<std::uint8_t> dest, int destIndex, int length) {
    if (destIndex < 0 || length < 0 ||
        static_cast<std::size_t>(destIndex) + static_cast<std::size_t>(length) > dest.size()) {
        Log::e("ByteBuffer ReadBytes Target Out Of Range, Index:{0} Length:{1} Size:{2}", destIndex, length,
               dest.size());
        return false;
    }
    if (!CanRead(length, "Bytes")) return false;
    if (length > 0) std::memcpy(dest.data() + destIndex, buf.data() + readIndex, static_cast<std::size_t>(length));
    readIndex += length;
    return true;
}

void ByteBuffer::SetReaderIndex(int index) {
    // Only negative values are ignored. An index beyond the storage is accepted, and later reads
    // of data there are refused.
    if (index < 0) return;
    readIndex = index;
}

void ByteBuffer::Clear() {
    readIndex = 0;
    writeIndex = 0;
}

void ByteBuffer::DiscardReadBytes() {
    if (readIndex <= 0) return;
    // The reader may have jumped past the storage, and erase must not run beyond its end.
    const int discarded = std::min(readIndex, static_cast<int>(buf.size()));
    buf.erase(buf.begin(), buf.begin() + discarded);
    // Reads may have gone past the written bytes: writing never starts before the storage.
    writeIndex = std::max(0, writeIndex - readIndex);
    markReadIndex -= readIndex;
    if (markReadIndex < 0) markReadIndex = readIndex;
    markWirteIndex -= readIndex;
    if (markWirteIndex < 0 || markWirteIndex < readIndex || markWirteIndex < markReadIndex) markWirteIndex = writeIndex;
    readIndex = 0;
}

std::vector<std::uint8_t> ByteBuffer::ToArray() const {
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(writeIndex, 0)), buf.size());
    return std::vector<std::uint8_t>(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(end));
}

} // namespace QX
