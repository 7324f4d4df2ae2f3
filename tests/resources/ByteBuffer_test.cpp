/*
 * Drives a byte buffer through its public calls and compares positions, stored bytes and log lines
 * with fixed expectations. One array serves both a read and a write position: writes append and
 * may enlarge the array, reads move forward by the size of the value. Reads are bounded by the
 * array's end rather than by the write position, so a buffer built around received bytes can be
 * read at once. Marks save a position for a later reset, and discarding read bytes shifts the
 * data, both positions and the marks together.
 */
#include "resources/ByteBuffer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <limits>
#include <vector>

#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const ByteBuffer& buffer) { return buffer.ToArray(); }

// No type tags are stored, so the reads have to repeat the order of the writes exactly.
TEST(ByteBufferTest, NumbersComeBackAsWritten) {
    ByteBuffer buffer(0);
    const float floats[] = {0.0f, -0.0f, 1.5f, std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::infinity()};
    const double doubles[] = {-2.25, std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN()};
    buffer.WriteByte(0xAB);
    buffer.WriteShort(std::numeric_limits<std::int16_t>::min());
    buffer.WriteUshort(0xBEEF);
    buffer.WriteInt(1);
    buffer.WriteInt(-123456789);
    buffer.WriteUint(0xFFFFFFFEu);
    buffer.WriteLong(std::numeric_limits<std::int64_t>::min() + 7);
    buffer.WriteUlong(0x0123456789ABCDEFull);
    for (float value : floats) buffer.WriteFloat(value);
    for (double value : doubles) buffer.WriteDouble(value);

    // The integers take 33 bytes, the floats 20 and the doubles 24, 77 in all, which leaves no
    // room for padding or length prefixes.
    EXPECT_EQ(buffer.ReadableBytes(), 1 + 2 + 2 + 4 + 4 + 4 + 8 + 8 + 5 * 4 + 3 * 8);
    EXPECT_EQ(buffer.ReadByte(), 0xAB);
    EXPECT_EQ(buffer.ReadShort(), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(buffer.ReadUshort(), 0xBEEF);
    EXPECT_EQ(buffer.ReadInt(), 1);
    EXPECT_EQ(buffer.ReadInt(), -123456789);
    EXPECT_EQ(buffer.ReadUint(), 0xFFFFFFFEu);
    EXPECT_EQ(buffer.ReadLong(), std::numeric_limits<std::int64_t>::min() + 7);
    EXPECT_EQ(buffer.ReadUlong(), 0x0123456789ABCDEFull);
    // Bit patterns are compared because == would accept 0.0 for -0.0 and would reject NaN even
    // when it came back intact.
    for (float value : floats)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(buffer.ReadFloat()), std::bit_cast<std::uint32_t>(value));
    for (double value : doubles)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(buffer.ReadDouble()), std::bit_cast<std::uint64_t>(value));
    EXPECT_EQ(buffer.ReadableBytes(), 0);
}

TEST(ByteBufferTest, NumbersAreStoredMostSignificantByteFirst) {
    ByteBuffer buffer(0);
    buffer.WriteInt(1);
    buffer.WriteShort(-2);
    buffer.WriteUlong(0x0102030405060708ull);
    buffer.WriteFloat(1.0f);
    buffer.WriteDouble(-2.0);
    // The short -2 is 0xFFFE in two's complement, 1.0f is 0x3F800000 and -2.0 is
    // 0xC000000000000000, each with its high byte first.
    EXPECT_EQ(Written(buffer),
              (Bytes{0, 0, 0, 1, 0xFF, 0xFE, 1, 2, 3, 4, 5, 6, 7, 8, 0x3F, 0x80, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ByteBufferTest, StorageGrowsByTheDoublingRule) {
    struct Case {
        int capacity;
        int written;
        int grown;
    };
    // The rows fit one rule: take twice FixLength of the old capacity, and if that is still too
    // small, twice FixLength of the needed length. For capacity 0 and 5 bytes, 2 * 2 = 4 is too
    // small, so 2 * 8 = 16 is used. The last row needs no growth, as 16 bytes just fit.
    const std::vector<Case> cases = {
        {0, 1, 4}, {5, 6, 16}, {0, 5, 16}, {2, 3, 4}, {4, 5, 16}, {8, 9, 16}, {8, 40, 128}, {16, 16, 16},
    };
    for (const Case& c : cases) {
        ByteBuffer buffer(c.capacity);
        buffer.WriteBytes(Bytes(static_cast<std::size_t>(c.written), 7));
        EXPECT_EQ(buffer.GetCapacity(), c.grown) << c.capacity << " + " << c.written;
        EXPECT_EQ(buffer.ReadableBytes(), c.written);
    }
    // The results are powers of two, but 4 is skipped: 2 stays 2, while 3 and 4 both give 8.
    const std::vector<std::pair<int, int>> lengths = {{0, 2}, {2, 2}, {3, 8}, {4, 8}, {8, 8}, {9, 16}, {17, 32}};
    for (auto [length, fixed] : lengths) EXPECT_EQ(ByteBuffer::FixLength(length), fixed) << length;
}

// The given array counts as storage, not as written data, so the first write replaces its first
// byte.
TEST(ByteBufferTest, BufferAroundAnArrayStartsWithNothingWritten) {
    ByteBuffer buffer(Bytes{9, 9, 9});
    EXPECT_EQ(buffer.ReadableBytes(), 0);
    EXPECT_EQ(buffer.GetCapacity(), 3);
    buffer.WriteByte(1);
    // GetReadAbleArray runs on to the end of the storage and shows the old 9s, while ToArray stops
    // at the write position.
    EXPECT_EQ(buffer.GetReadAbleArray(), (Bytes{1, 9, 9}));
    EXPECT_EQ(Written(buffer), (Bytes{1}));
}

TEST(ByteBufferTest, WriteOfABufferCopiesItsWholeWrittenContent) {
    ByteBuffer source(0);
    source.WriteBytes(Bytes{1, 2, 3, 4});
    source.ReadByte();
    source.ReadByte();
    ByteBuffer target(0);
    target.WriteByte(0);
    // The two bytes already read from the source are copied as well, since the copy starts at the
    // beginning of its content and not at its read position.
    target.Write(&source);
    EXPECT_EQ(Written(target), (Bytes{0, 1, 2, 3, 4}));

    // A source with nothing left to read adds nothing, although its byte 5 is still stored; a null
    // source is ignored too.
    ByteBuffer drained(0);
    drained.WriteByte(5);
    drained.ReadByte();
    target.Write(&drained);
    target.Write(nullptr);
    EXPECT_EQ(Written(target), (Bytes{0, 1, 2, 3, 4}));
}

TEST(ByteBufferTest, PartialWritesTakeTheGivenRange) {
    const Bytes source = {1, 2, 3, 4, 5};
    ByteBuffer buffer(0);
    // The arguments are offset and count, so 1 and 3 take the values 2, 3, 4. With a count alone
    // the range starts at the front.
    buffer.WriteBytes(source, 1, 3);
    buffer.WriteBytes(source, 2);
    EXPECT_EQ(Written(buffer), (Bytes{2, 3, 4, 1, 2}));

    testing_support::CapturedLog log;
    // Each range leaves the five source bytes: 3 + 3 is 6, -1 lies before the start, and 6 is one
    // too many. A refused write appends nothing, not even the part that would fit.
    buffer.WriteBytes(source, 3, 3);
    buffer.WriteBytes(source, -1, 2);
    buffer.WriteBytes(source, 6);
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(Written(buffer), (Bytes{2, 3, 4, 1, 2}));
}

TEST(ByteBufferTest, ABufferAroundReceivedBytesReadsThem) {
    ByteBuffer buffer(Bytes{0, 0, 0, 5, 0x01, 0x02, 7});
    EXPECT_EQ(buffer.ReadInt(), 5);
    EXPECT_EQ(buffer.ReadShort(), 0x0102);
    EXPECT_EQ(buffer.ReadByte(), 7);
}

TEST(ByteBufferTest, ReadsPastTheStorageAreRefusedAndLoseNothing) {
    testing_support::CapturedLog log;
    ByteBuffer buffer(Bytes{0, 0, 1, 2, 3, 4});
    buffer.SetReaderIndex(2);
    // Position 2 leaves 4 of the 6 bytes and a long needs 8. The refused read returns 0 and keeps
    // its position, so the bytes can still be read as smaller values.
    EXPECT_EQ(buffer.ReadLong(), 0);
    EXPECT_EQ(buffer.GetReadIndex(), 2);
    ASSERT_EQ(log.Lines(), (std::vector<std::string>{"ByteBuffer Read Out Of Range, Number Need:8 Left:4 At:2"}));
    EXPECT_EQ(log.Lines(engine::LogChannel::Error).size(), 1u);

    Bytes dest(4, 0);
    // The second argument is the start in dest and the third the count. Start 3 with count 2 would
    // end at 5 in an array of 4, while 2 and 2 fill it exactly.
    EXPECT_FALSE(buffer.ReadBytes(dest, 0, 5));
    EXPECT_FALSE(buffer.ReadBytes(dest, 3, 2));
    EXPECT_TRUE(buffer.ReadBytes(dest, 2, 2));
    EXPECT_EQ(dest, (Bytes{0, 0, 1, 2}));
    EXPECT_EQ(buffer.ReadShort(), 0x0304);
    EXPECT_EQ(buffer.ReadByte(), 0);
    // One line from ReadLong, two from the refused ReadBytes calls and one from the ReadByte at
    // the end.
    EXPECT_EQ(log.Lines().size(), 4u);

    // The jump takes the position from 6 to -4, and the read there is refused like one past the
    // end.
    buffer.JumpReaderIndex(-10);
    EXPECT_EQ(buffer.ReadByte(), 0);
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST(ByteBufferTest, MarksAndPositionsMoveAsTold) {
    ByteBuffer buffer(0);
    for (int value : {1, 2, 3}) buffer.WriteInt(value);
    // A negative position is ignored, so the reader stays at 0.
    buffer.SetReaderIndex(-1);
    EXPECT_EQ(buffer.GetReadIndex(), 0);
    buffer.JumpReaderIndex(4);
    buffer.MarkReaderIndex();
    EXPECT_EQ(buffer.ReadInt(), 2);
    buffer.ResetReaderIndex();
    EXPECT_EQ(buffer.ReadInt(), 2);

    // The writer mark is 12. After the reset the 5 overwrites the 4 in the same place, so the
    // reader meets 3 and then 5.
    buffer.MarkWriterIndex();
    buffer.WriteInt(4);
    buffer.ResetWriterIndex();
    buffer.WriteInt(5);
    EXPECT_EQ(buffer.ReadInt(), 3);
    EXPECT_EQ(buffer.ReadInt(), 5);

    // Clear returns the positions to the start but keeps the marks and the stored bytes. Resetting
    // to the reader mark at 4 therefore finds the second int again.
    buffer.Clear();
    EXPECT_EQ(buffer.ReadableBytes(), 0);
    buffer.ResetWriterIndex();
    buffer.ResetReaderIndex();
    EXPECT_EQ(buffer.ReadInt(), 2);
}

// In each case 16 bytes are written and the first 8 dropped, so a mark is expected to move down by
// 8 unless it falls outside the kept range.
TEST(ByteBufferTest, DiscardKeepsTheUnreadDataAndMovesTheMarks) {
    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> writeAndMark; // writes the ints 1 to 4
        int readerAfterReset;
        // Seen through the length of ToArray, which ends at the write position.
        int writerAfterReset;
    };
    const auto writeAll = [](ByteBuffer& buffer) {
        for (int value : {1, 2, 3, 4}) buffer.WriteInt(value);
    };
    const std::vector<Case> cases = {
        // A reader mark that would fall before the storage goes to the old read position.
        {"no marks", writeAll, 8, 8},
        {"reader mark among the dropped bytes",
         [&](ByteBuffer& b) {
             writeAll(b);
             b.SetReaderIndex(4);
             b.MarkReaderIndex();
         },
         8, 8},
        {"reader mark on kept data",
         [&](ByteBuffer& b) {
             writeAll(b);
             // A mark at 12 moves to 12 - 8 = 4, which is the int 4 within the kept bytes.
             b.SetReaderIndex(12);
             b.MarkReaderIndex();
         },
         4, 8},
        // A writer mark that falls before the storage, or below the old read position, goes
        // to the new write position.
        {"writer mark among the dropped bytes",
         [](ByteBuffer& b) {
             b.WriteInt(1);
             b.MarkWriterIndex();
             for (int value : {2, 3, 4}) b.WriteInt(value);
         },
         8, 8},
        {"writer mark below the old read position",
         [](ByteBuffer& b) {
             for (int value : {1, 2, 3}) b.WriteInt(value);
             // This mark would move to 12 - 8 = 4, inside the kept bytes, but 4 is below the old
             // read position 8, so the new write position 8 is used.
             b.MarkWriterIndex();
             b.WriteInt(4);
         },
         8, 8},
    };
    for (const Case& c : cases) {
        ByteBuffer buffer(0);
        c.writeAndMark(buffer);
        // Overrides the position a case has set but leaves its mark alone, so the same 8 bytes are
        // dropped each time.
        buffer.SetReaderIndex(8);
        buffer.DiscardReadBytes();
        EXPECT_EQ(buffer.GetReadIndex(), 0) << c.name;
        EXPECT_EQ(buffer.GetReadAbleArray(), (Bytes{0, 0, 0, 3, 0, 0, 0, 4})) << c.name;
        EXPECT_EQ(buffer.GetCapacity(), 16) << c.name << ": the recorded capacity stays";
        buffer.ResetReaderIndex();
        buffer.ResetWriterIndex();
        EXPECT_EQ(buffer.GetReadIndex(), c.readerAfterReset) << c.name;
        EXPECT_EQ(static_cast<int>(Written(buffer).size()), c.writerAfterReset) << c.name;
    }
}

TEST(ByteBufferTest, DiscardAfterReadingPastTheWrittenBytesWritesFromTheStart) {
    ByteBuffer buffer(Bytes{0, 0, 0, 5, 6, 7});
    EXPECT_EQ(buffer.ReadInt(), 5);
    // Nothing was written, so the write position 0 lies behind the read position 4. Dropping 4
    // bytes leaves 6 and 7, and the next write has to land at 0 instead of -4, where it replaces
    // the 6.
    buffer.DiscardReadBytes();
    buffer.WriteByte(9);
    EXPECT_EQ(buffer.GetReadAbleArray(), (Bytes{9, 7}));
    EXPECT_EQ(buffer.ReadByte(), 9);
}

TEST(ByteBufferTest, DiscardWithNothingReadChangesNothing) {
    ByteBuffer buffer(0);
    buffer.WriteInt(7);
    buffer.DiscardReadBytes();
    EXPECT_EQ(buffer.ReadInt(), 7);
}

} // namespace
} // namespace QX
