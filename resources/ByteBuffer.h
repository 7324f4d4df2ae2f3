#pragma once
// A growable byte array with separate read and write positions for building and parsing
// binary messages. Numbers are stored most significant byte first and read back the same
// way. Writers on several threads are serialised by the buffer's lock; reading belongs to
// one thread that does not overlap with writers. Reads are bounded by the storage, not by
// the write position, so a buffer made around received bytes can be read; a read past the
// storage is refused with an error line and gives 0 without moving.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

namespace QX {

class ByteBuffer {
public:
    explicit ByteBuffer(int capacity);
    // The bytes become the storage; nothing of them counts as written yet.
    explicit ByteBuffer(std::vector<std::uint8_t> bytes);
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    static ByteBuffer Allocate(int capacity) { return ByteBuffer(capacity); }
    static ByteBuffer Allocate(std::vector<std::uint8_t> bytes) { return ByteBuffer(std::move(bytes)); }

    void WriteBytes(std::span<const std::uint8_t> bytes, int startIndex, int length);
    void WriteBytes(std::span<const std::uint8_t> bytes, int length) { WriteBytes(bytes, 0, length); }
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // Appends everything other has written, read or not; nothing when it has nothing readable.
    void Write(const ByteBuffer* other);
    void WriteByte(std::uint8_t value);
    void WriteShort(std::int16_t value) { WriteNumber(value); }
    void WriteUshort(std::uint16_t value) { WriteNumber(value); }
    void WriteInt(std::int32_t value) { WriteNumber(value); }
    void WriteUint(std::uint32_t value) { WriteNumber(value); }
    void WriteLong(std::int64_t value) { WriteNumber(value); }
    void WriteUlong(std::uint64_t value) { WriteNumber(value); }
    void WriteFloat(float value) { WriteNumber(value); }
    void WriteDouble(double value) { WriteNumber(value); }

    std::uint8_t ReadByte() { return ReadNumber<std::uint8_t>(); }
    std::int16_t ReadShort() { return ReadNumber<std::int16_t>(); }
    std::uint16_t ReadUshort() { return ReadNumber<std::uint16_t>(); }
    std::int32_t ReadInt() { return ReadNumber<std::int32_t>(); }
    std::uint32_t ReadUint() { return ReadNumber<std::uint32_t>(); }
    std::int64_t ReadLong() { return ReadNumber<std::int64_t>(); }
    std::uint64_t ReadUlong() { return ReadNumber<std::uint64_t>(); }
    float ReadFloat() { return ReadNumber<float>(); }
    double ReadDouble() { return ReadNumber<double>(); }
    // Copies length bytes into dest from destIndex; false (nothing copied) when either side
    // is too short.
    bool ReadBytes(std::span<std::uint8_t> dest, int destIndex, int length);

    int ReadableBytes() const { return writeIndex - readIndex; }
    void SetReaderIndex(int index);
    void JumpReaderIndex(int count) { readIndex += count; }
    void MarkReaderIndex() { markReadIndex = readIndex; }
    void MarkWriterIndex() { markWirteIndex = writeIndex; }
    void ResetReaderIndex() { readIndex = markReadIndex; }
    void ResetWriterIndex() { writeIndex = markWirteIndex; }
    // Both positions back to 0; the storage and the marks stay.
    void Clear();
    // Drops the bytes before the read position; positions and marks move down with the data
    // (a reader mark among the dropped bytes goes to the old read position, a writer mark
    // among them to the new write position). The recorded capacity stays.
    void DiscardReadBytes();
    int GetReadIndex() const { return readIndex; }
    // The storage length as last recorded, at construction or growth.
    int GetCapacity() const { return capacity; }

    // The first writeIndex bytes of the storage, including those already read.
    std::vector<std::uint8_t> ToArray() const;
    const std::vector<std::uint8_t>& GetReadAbleArray() const { return buf; }

    // 2 for lengths up to 2, else the smallest of 8, 16, 32, ... that holds the length.
    static std::int64_t FixLength(std::int64_t length);
    // Reverses the bytes in place on a little-endian machine.
    static std::span<std::uint8_t> Flip(std::span<std::uint8_t> bytes);

private:
    // Grows the storage so that needed bytes fit; false when that is more than a buffer holds.
    bool FixSizeAndReset(std::int64_t current, std::int64_t needed);
    bool CanRead(int count, std::string_view what) const;
    template <typename N>
    void WriteNumber(N value);
    template <typename N>
    N ReadNumber();

    std::vector<std::uint8_t> buf;
    int readIndex = 0;
    int writeIndex = 0;
    int markReadIndex = 0;
    int markWirteIndex = 0;
    int capacity = 0;
    std::mutex m_Lock;
};

template <typename N>
void ByteBuffer::WriteNumber(N value) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(N)>>(value);
    Flip(bytes);
    WriteBytes(bytes);
}

template <typename N>
N ByteBuffer::ReadNumber() {
    if (!CanRead(sizeof(N), "Number")) return N{};
    std::array<std::uint8_t, sizeof(N)> bytes{};
    std::memcpy(bytes.data(), buf.data() + readIndex, sizeof(N));
    readIndex += static_cast<int>(sizeof(N));
    Flip(bytes);
    return std::bit_cast<N>(bytes);
}

} // namespace QX
