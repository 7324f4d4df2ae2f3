/*
 * Writes archives into a temporary folder and reads them back, first as they should be and then
 * with hostile names, sizes and contents. ZipWriter takes the entries as given; the checks under
 * test sit in ZipReader, which leaves out bad names and enforces the limits when it opens an
 * archive or reads an entry. An archive must be closed before it is opened for reading. The path
 * rules used for names are tested on their own at the end.
 */
#include "engine/codec/Zip.h"

#include <gtest/gtest.h>

#include "engine/codec/SafePath.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::CapturedLog;
using testing_support::TempFolder;

TEST(Zip, WrittenEntriesReadBackInOrder) {
    TempFolder folder;
    ZipWriter writer(folder / "a.zip");
    // The trailing slash is what marks a folder; it has no content but is still listed as an
    // entry.
    writer.Add("assets/", {});
    writer.Add("assets/b.txt", AsBytes("bee"));
    writer.Add("assets/A.txt", AsBytes(std::string(100000, 'a')));
    writer.Close();
    auto reader = ZipReader::Open(folder / "a.zip");
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->Entries().size(), 3u);
    EXPECT_TRUE(reader->Entries()[0].folder);
    EXPECT_EQ(reader->Entries()[1].name, "assets/b.txt");
    EXPECT_EQ(ToText(*reader->Read(*reader->Find("assets/b.txt"))), "bee");
    // Names keep their case in the archive. Only FindIgnoreCase matches another spelling, as the
    // plain Find below shows.
    EXPECT_EQ(reader->Read(*reader->FindIgnoreCase("ASSETS/a.TXT"))->size(), 100000u);
    EXPECT_FALSE(reader->Find("assets/a.txt"));
}

TEST(Zip, EntriesThatWouldLeaveTheirFolderAreLeftOut) {
    TempFolder folder;
    CapturedLog log;
    ZipWriter writer(folder / "evil.zip");
    // Backslashes and drive letters count as well as slashes, since they are path syntax on
    // Windows. One bad name costs just that entry, and the archive still opens with the good one.
    for (const char* name : {"../up.txt", "/etc/abs.txt", "a/../../b.txt", "a\\..\\c.txt", "C:/d.txt", "fine/e.txt"})
        writer.Add(name, AsBytes("x"));
    writer.Close();
    auto reader = ZipReader::Open(folder / "evil.zip");
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->Entries().size(), 1u);
    EXPECT_EQ(reader->Entries()[0].name, "fine/e.txt");
    EXPECT_TRUE(log.Has(LogChannel::Warning, "Zip entry refused, it would leave its folder: ../up.txt"));
}

// Zeros deflate a thousandfold; small limits stand in for the default ones here.
TEST(Zip, EntriesAndArchivesPastTheirInflatedLimitAreRefused) {
    TempFolder folder;
    CapturedLog log;
    const Bytes zeros(std::size_t{3} << 20, 0);
    ZipWriter writer(folder / "bomb.zip");
    writer.Add("big.bin", zeros);
    writer.Add("small.bin", ByteView(zeros).first(1 << 20));
    writer.Close();

    // The first limit, 2 MiB, is for one entry and the second, 8 MiB, for the archive. The entries
    // inflate to 3 and 1 MiB, 4 in all, so the archive opens and only big.bin is refused.
    auto reader = ZipReader::Open(folder / "bomb.zip", ZipLimits{std::uint64_t{2} << 20, std::uint64_t{8} << 20});
    ASSERT_TRUE(reader);
    std::size_t taken = 0;
    EXPECT_FALSE(reader->ReadInto(*reader->Find("big.bin"), [&](ByteView piece) {
        taken += piece.size();
        return true;
    }));
    // The listed size is checked before inflating, so the callback gets no partial data.
    EXPECT_EQ(taken, 0u);
    EXPECT_FALSE(reader->Read(*reader->Find("big.bin")));
    EXPECT_TRUE(
        log.Has(LogChannel::Error, "Zip entry refused, it inflates to 3145728 bytes, past 2097152: big.bin in"));
    EXPECT_EQ(reader->Read(*reader->Find("small.bin"))->size(), std::size_t{1} << 20);

    // Now each entry fits under 8 MiB, but their sum of 4 MiB is past the archive's 3, so opening
    // itself fails.
    EXPECT_FALSE(ZipReader::Open(folder / "bomb.zip", ZipLimits{std::uint64_t{8} << 20, std::uint64_t{3} << 20}));
    EXPECT_TRUE(log.Has(LogChannel::Error, "Zip archive refused, its entries inflate past 3145728 bytes: "));
    EXPECT_TRUE(ZipReader::Open(folder / "bomb.zip"));
}

// An entry that inflates to more than its listed size stops at that size.
TEST(Zip, AnEntryIsNeverReadPastItsListedSize) {
    TempFolder folder;
    {
        ZipWriter writer(folder / "liar.zip");
        writer.Add("a.bin", Bytes(100000, 7));
        writer.Close();
    }
    // Lists the entry as 1000 bytes in the local and the central header.
    std::string bytes = testing_support::ReadWholeFile(folder / "liar.zip");
    // Overwrites four bytes with 1000, low byte first: E8 03 00 00 in hex.
    auto setSize = [&](std::size_t at) {
        const std::uint32_t listed = 1000;
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(listed >> (8 * i));
    };
    // The sole entry's local header begins at offset 0 and has its uncompressed size at byte 22.
    // The central header has the same field at byte 24, counted from its signature.
    setSize(22);
    const std::size_t central = bytes.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    setSize(central + 24);
    folder.Write("liar.zip", bytes);

    auto reader = ZipReader::Open(folder / "liar.zip");
    ASSERT_TRUE(reader);
    std::size_t taken = 0;
    EXPECT_FALSE(reader->ReadInto(reader->Entries()[0], [&](ByteView piece) {
        taken += piece.size();
        return true;
    }));
    // Pieces may arrive before the mismatch is noticed, so the bound is the listed size and not
    // zero.
    EXPECT_LE(taken, 1000u);
}

TEST(Zip, NotAnArchiveOpensAsNothing) {
    TempFolder folder;
    EXPECT_FALSE(ZipReader::Open(folder.Write("plain.txt", "not a zip")));
    EXPECT_FALSE(ZipReader::Open(folder / "missing.zip"));
}

TEST(SafePath, ContainedAndPlainPaths) {
    struct Case {
        const char* path;
        bool contained;
        bool plain;
    };
    // Plain is the stricter rule: a space is allowed in a contained path but not in a plain one.
    // Empty, doubled, "." and ".." segments fail both, while a single trailing slash passes.
    const Case cases[] = {
        {"ui", true, true},     {"i18res/cn/ui", true, true}, {"folder/", true, true},  {"with space", true, false},
        {"", false, false},     {"..", false, false},         {"a/../b", false, false}, {"/abs", false, false},
        {"a//b", false, false}, {"./a", false, false},        {"a\\b", false, false},   {"C:x", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsContainedPath(c.path), c.contained) << c.path;
        EXPECT_EQ(IsPlainContainedPath(c.path), c.plain) << c.path;
    }
}

} // namespace
} // namespace engine
