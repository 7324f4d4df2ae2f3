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
    EXPECT_EQ(reader->Read(*reader->FindIgnoreCase("ASSETS/a.TXT"))->size(), 100000u);
    EXPECT_FALSE(reader->Find("assets/a.txt"));
}

TEST(Zip, EntriesThatWouldLeaveTheirFolderAreLeftOut) {
    TempFolder folder;
    CapturedLog log;
    ZipWriter writer(folder / "evil.zip");
    for (const char* name : {"../up.txt", "/etc/abs.txt", "a/../../b.txt", "a\\..\\c.txt", "C:/d.txt", "fine/e.txt"}) writer.Add(name, AsBytes("x"));
    writer.Close();
    auto reader = ZipReader::Open(folder / "evil.zip");
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->Entries().size(), 1u);
    EXPECT_EQ(reader->Entries()[0].name, "fine/e.txt");
    EXPECT_TRUE(log.Has(LogChannel::Warning, "Zip entry refused, it would leave its folder: ../up.txt"));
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
    const Case cases[] = {
        {"ui", true, true},           {"i18res/cn/ui", true, true}, {"folder/", true, true},   {"with space", true, false},
        {"", false, false},           {"..", false, false},         {"a/../b", false, false},  {"/abs", false, false},
        {"a//b", false, false},       {"./a", false, false},        {"a\\b", false, false},    {"C:x", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsContainedPath(c.path), c.contained) << c.path;
        EXPECT_EQ(IsPlainContainedPath(c.path), c.plain) << c.path;
    }
}

} // namespace
} // namespace engine
