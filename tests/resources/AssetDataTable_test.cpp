/*
 * Writes small index files into a temporary folder, loads them into an AssetDataTable and checks
 * name lookups, refusals, precedence between packages and the new-install check. Package turns
 * plain Bundle structs into serialisable data, WriteIndex puts that on disk, and the tests pass
 * the path to LoadPackageFromFile. Table tests that expect a name to be found call SwitchLanguage
 * after loading. Refusals are observed through captured log messages and the resulting table
 * contents. The install tests work on the FileMgr and AssetDataTable singletons, so their SetUp
 * resets both once the platform folders point into the temporary one.
 */
#include "resources/AssetDataTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/codec/Zip.h"
#include "engine/platform/Preferences.h"
#include "resources/ABTableReload.h"
#include "resources/AssetBundleIndexFile.h"
#include "resources/FileMgr.h"
#include "resources/FilePath.h"
#include "resources/PlatformPreferences.h"
#include "resources/SerializeHelper.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using engine::LogChannel;
using testing_support::CapturedLog;
using testing_support::TempFolder;

// Field order matters because the tests fill this with positional braces: {"ui/main",
// {"HomePanel"}, {}, "new-ui", 50} needs the empty depends list to reach md5 and buildTime. The
// defaults let a test give just a name and its assets.
struct Bundle {
    std::string name;
    std::vector<std::string> assets;
    std::vector<std::string> depends = {};
    std::string md5 = "00";
    std::int64_t buildTime = 1;
};

// One package file with the given key and bundles, as the build tool writes it.
AssetDataPackage::SerializeData Package(std::string key, std::int64_t buildTime, const std::vector<Bundle>& bundles) {
    AssetDataPackage package(key, key, buildTime);
    for (const auto& bundle : bundles) {
        // The returned index is what ties an asset to its bundle, so a bundle has to be added
        // before its assets. The fixed size of 100 plays no part in the tests that use this
        // helper.
        std::int32_t index = package.AddAssetBundleName(bundle.name, bundle.depends, bundle.md5, 100, bundle.buildTime);
        for (const auto& asset : bundle.assets) package.AddAssetData({asset, index, 1});
    }
    return package.GetSerializeData();
}

// Creates the parent folders first, so callers can name nested paths such as data/Res/index/ui.
// The write is checked with EXPECT_TRUE because GoogleTest's fatal ASSERT macros work just in
// functions returning void, and this one returns the path.
std::string WriteIndex(const std::string& path, const AssetDataPackage::SerializeData& data) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    auto graph = AssetBundleIndexFile::ToGraph(data);
    EXPECT_TRUE(SerializeHelper::SerializeBinary(path, &graph));
    return path;
}

// GoogleTest builds a new fixture object per test, so each test starts with its own folder, log
// and table. m_Root is declared first and is therefore destroyed last, after the log and the
// table.
class AssetDataTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No test of this fixture creates none.apk, so the indexes come from loose files. FileMgr
        // is a process-wide singleton, and resetting it keeps an instance from an earlier test,
        // with that test's folders, from being carried over.
        testing_support::UsePlatformFolders(m_Root / "data", m_Root / "streaming", m_Root / "none.apk");
        FileMgr::ResetInstance();
    }
    std::string Index(std::string_view name, const AssetDataPackage::SerializeData& data) {
        return WriteIndex(m_Root / std::string(name), data);
    }

    TempFolder m_Root;
    CapturedLog m_Log;
    AssetDataTable m_Table;
};

// Full round trip: one table builds and saves the packages, and a second, empty one loads the
// files. What m_Table answers can thus come from nothing but the written bytes.
TEST_F(AssetDataTableTest, WrittenIndexReadsBackAndResolvesNamesInAnyCase) {
    AssetDataTable builder;
    AssetDataPackage* package = nullptr;
    std::int32_t ui = builder.AddAssetBundleName("ui", {}, "aa", 10, 5, &package);
    ASSERT_NE(package, nullptr);
    builder.AddAssetData("ui", {"HomePanel", ui, 1});
    // The bundle ui/fx belongs to the package with key "ui", its first path segment, so Bloom is
    // added under "ui" while its index points at ui/fx.
    std::int32_t fx = builder.AddAssetBundleName("ui/fx", {"ui"}, "bb", 20, 6);
    builder.AddAssetData("ui", {"Bloom", fx, 1});
    builder.AddAssetBundleName("i18res/cn/lang", {}, "cc", 30, 7);
    // Adding to a key that has no package logs an error and creates none, which is why the file
    // list further down holds two entries and not three.
    builder.AddAssetData("nothing", {"x", 0, 1});
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Not Find Group:nothing"));
    builder.Save(m_Root / "out/");

    std::vector<std::string> files;
    FilePath::GetFileInFolder(m_Root / "out", "asset_bindle_config.bin", &files);
    // Directory iteration order is unspecified, so the list is sorted before it is compared.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files, (std::vector<std::string>{m_Root / "out/i18res/cn/asset_bindle_config.bin",
                                               m_Root / "out/ui/asset_bindle_config.bin"}));
    for (const auto& file : files) m_Table.LoadPackageFromFile(file);
    // Needed for the i18res/cn/lang lookup below: a language package answers when its code matches
    // the current one.
    m_Table.SwitchLanguage("cn");

    // Lookup ignores case, but the entry keeps the spelling it was added with, so m_AssetName is
    // HomePanel for all three queries.
    for (const char* name : {"HomePanel", "homepanel", "HOMEPANEL"}) {
        const AssetData* data = m_Table.GetAssetData(name);
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(data->m_AssetName, "HomePanel");
        ASSERT_NE(m_Table.GetAssetBundleName(name, data->m_AbIndex), nullptr);
        EXPECT_EQ(*m_Table.GetAssetBundleName(name, data->m_AbIndex), "ui");
    }
    // Bundle names can be looked up like assets. Their entries carry type 0, while the assets
    // added above carry type 1.
    const AssetData* bundle = m_Table.GetAssetData("UI/FX");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->m_AssetType, 0);
    const ABUnit* unit = m_Table.GetABUnit("bloom");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->abName, "ui/fx");
    EXPECT_EQ(unit->abDepends, (std::vector<std::string>{"ui"}));
    EXPECT_EQ(unit->md5, "bb");
    EXPECT_EQ(unit->fileSize, 20);
    EXPECT_EQ(unit->buildTime, 6);
    // An empty dependency list reads back as an unset optional, not as an empty vector, so callers
    // must test abDepends before using it.
    EXPECT_FALSE(m_Table.GetABUnit("ui")->abDepends);
    EXPECT_NE(m_Table.GetAssetData("i18res/cn/lang"), nullptr);
    // Operator / binds tighter than +, so the expected string is the index file's path with "ui"
    // joined on directly, without a separator.
    EXPECT_EQ(m_Table.GetAssetBundlePath("HomePanel"), m_Root / "out/ui/asset_bindle_config.bin" + "ui");
    EXPECT_EQ(m_Table.GetAssetData("Missing"), nullptr);
    EXPECT_EQ(m_Table.GetAssetBundleName("Missing", 0), nullptr);
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "Failed GetAssetBundleName : Missing - Index:0"));
    // The lookup takes a full path and reduces it to the bundle name: what follows the streaming
    // folder and "Assets/" is ui/fx, whose one dependency is ui.
    const auto* depends = m_Table.GetAllDependenciesByUrl(FilePath::streamingAssetsPath() + "Assets/ui/fx");
    ASSERT_NE(depends, nullptr);
    EXPECT_EQ(*depends, (std::vector<std::string>{"ui"}));
}

// Covers two stages of failure. Half a file cannot be decoded and gives "Failed Deserialize"; a
// well-formed file holding another class decodes but is not an index, and gives "Failed Load".
TEST_F(AssetDataTableTest, UnreadableIndexFilesAreSkippedWithTheirMessage) {
    std::string good = Index("good.bin", Package("ui", 1, {{"ui", {"HomePanel"}}}));
    std::ifstream in(good, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::string truncated = m_Root.Write("truncated.bin", bytes.substr(0, bytes.size() / 2));
    m_Table.LoadPackageFromFile(truncated);
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Failed Deserialize AssetDataTable:" + truncated));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "truncated"));

    engine::nrbf::ClassObject other{"QX.Other", {{"m_Key", engine::nrbf::MemberType::String(), std::string("x")}}};
    std::string otherPath = m_Root / "other.bin";
    ASSERT_TRUE(SerializeHelper::SerializeBinary(otherPath, &other));
    m_Table.LoadPackageFromFile(otherPath);
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Failed Load AssetDataTable:" + otherPath));

    // Loaded into the same table after both refusals, to show that a refused file leaves nothing
    // behind and does not block later loads.
    m_Table.LoadPackageFromFile(good);
    m_Table.SwitchLanguage("cn");
    EXPECT_EQ(m_Table.allAssetDataPackages().size(), 1u);
    EXPECT_NE(m_Table.GetAssetData("homepanel"), nullptr);
}

TEST_F(AssetDataTableTest, HostileIndexFilesAreRefused) {
    struct Case {
        const char* what;
        AssetDataPackage::SerializeData data;
        const char* reason;
    };
    auto escaping = Package("x", 1, {{"../../outside", {}}});
    auto escapingDepend = Package("x", 1, {{"ui", {}, {"/etc/passwd"}}});
    auto pastTheEnd = Package("x", 1, {{"ui", {}}});
    // The package has one bundle, so 0 is the sole valid position and 5 lies past the end. The
    // entry is pushed onto the serialised data directly, after the package has been built.
    pastTheEnd.m_AssetDataArray.push_back({"Ghost", 5, 1});
    const Case cases[] = {
        {"bundle name leaving its folder", escaping, "would leave the bundle folder: ../../outside"},
        {"dependency leaving its folder", escapingDepend, "would leave the bundle folder: /etc/passwd"},
        {"entry past the bundle list", pastTheEnd, "points past the bundle list"},
    };
    for (const auto& c : cases) {
        // The cases share the path hostile.bin, so their "Failed Load" lines are identical.
        // Without clearing, a message from an earlier case would satisfy a later one.
        m_Log.Clear();
        std::string path = Index("hostile.bin", c.data);
        m_Table.LoadPackageFromFile(path);
        EXPECT_TRUE(m_Log.Has(LogChannel::Warning, c.reason)) << c.what;
        EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Failed Load AssetDataTable:" + path)) << c.what;
    }
    // One bad entry refuses the whole file, so none of the three cases leaves even a partial
    // package.
    EXPECT_TRUE(m_Table.allAssetDataPackages().empty());
}

// Entries name their bundle by position: leaving out a null bundle would hand "Spark" to "ui".
TEST_F(AssetDataTableTest, AnIndexWithANullBundleIsRefusedRatherThanShifted) {
    auto graph = AssetBundleIndexFile::ToGraph(Package("x", 1, {{"ui", {"Button"}}, {"fx", {"Spark"}}}));
    for (auto& member : graph.members) {
        if (member.name != "m_ABUnitArray") continue;
        // The array sits behind a shared pointer, so a copy is edited and then swapped into the
        // member instead of changing the original object.
        auto withNull = std::make_shared<engine::nrbf::ArrayObject>(*std::get<engine::nrbf::ArrayPtr>(member.value));
        // A default-constructed Value stands for null. The bundle list becomes null, ui, fx, while
        // the asset entries keep the positions they were given before.
        withNull->elements.insert(withNull->elements.begin(), engine::nrbf::Value{});
        member.value = engine::nrbf::ArrayPtr(withNull);
    }
    const std::string path = m_Root / "null-bundle.bin";
    ASSERT_TRUE(SerializeHelper::SerializeBinary(path, &graph));
    m_Table.LoadPackageFromFile(path);
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "m_ABUnitArray holds a null element"));
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Failed Load AssetDataTable:" + path));
    EXPECT_TRUE(m_Table.allAssetDataPackages().empty());
    EXPECT_EQ(m_Table.GetAssetData("Spark"), nullptr);
}

// A package replaces a loaded one of the same key when its build time is greater or equal: 5 then
// 9 gives the second, 9 then 5 keeps the first, 7 then 7 gives the second. The asset is named
// after its package, so finding it tells which one stayed.
TEST_F(AssetDataTableTest, SameKeyKeepsTheNewerPackageAndTheLaterOfEqualOnes) {
    struct Case {
        std::int64_t first, second;
        const char* winner;
    };
    for (const Case& c : {Case{5, 9, "second"}, Case{9, 5, "first"}, Case{7, 7, "second"}}) {
        // Without the reset, the winner of the previous case would still hold the key "ui" and
        // compete with the new pair.
        m_Table.Reset();
        m_Table.LoadPackageFromFile(Index("first.bin", Package("ui", c.first, {{"ui", {"first"}}})));
        m_Table.LoadPackageFromFile(Index("second.bin", Package("ui", c.second, {{"ui", {"second"}}})));
        m_Table.SwitchLanguage("cn");
        ASSERT_EQ(m_Table.allAssetDataPackages().size(), 1u);
        EXPECT_NE(m_Table.GetAssetData(c.winner), nullptr) << c.first << " " << c.second;
    }
}

// Both packages hold "Shared" in their bundle at position 0, so the answer shows which package was
// consulted. GetAssetBundleName takes the first one loaded, a, while GetABUnit takes the last, b.
// GetAllABUnit likewise lists b first.
TEST_F(AssetDataTableTest, FirstPackageReadWinsActiveLookupsAndLastWinsFullOnes) {
    m_Table.LoadPackageFromFile(Index("a.bin", Package("a", 1, {{"a", {"Shared"}, {}, "from-a"}})));
    m_Table.LoadPackageFromFile(Index("b.bin", Package("b", 1, {{"b", {"Shared"}, {}, "from-b"}})));
    m_Table.SwitchLanguage("cn");
    EXPECT_EQ(*m_Table.GetAssetBundleName("shared", 0), "a");
    EXPECT_EQ(m_Table.GetABUnit("shared")->md5, "from-b");
    auto all = m_Table.GetAllABUnit();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].abName, "b");
}

// With the language set to cn, i18res/cn answers and i18res/en does not. A subres package has a
// bracketed key too, x/subres/[p1], yet stays active because its bracket does not hold a language
// code.
TEST_F(AssetDataTableTest, LanguagePacksFollowTheLanguageCode) {
    struct Case {
        const char* bundle;
        bool active;
    };
    const Case cases[] = {{"i18res/cn/lang", true}, {"i18res/en/lang", false}, {"ui", true}, {"x/subres/p1/y", true}};
    for (const auto& c : cases) {
        std::string key = AssetDataTable::GetPackageKeyFromABName(c.bundle);
        // The key doubles as the file name. Keys such as i18res/[cn] contain a slash, which works
        // because WriteIndex creates the folder.
        m_Table.LoadPackageFromFile(Index(key + ".bin", Package(key, 1, {{c.bundle, {}}})));
    }
    m_Table.SwitchLanguage("cn");
    for (const auto& c : cases) EXPECT_EQ(m_Table.GetAssetData(c.bundle) != nullptr, c.active) << c.bundle;
    EXPECT_TRUE(m_Log.Has(LogChannel::Info, "AssetDataTable Switch 2 Language:cn"));
}

// The key is normally the first path segment. When a segment is i18res or subres, the key runs
// through the segment after it and puts that one in brackets, while the export path leaves it
// plain: pack/i18res/en/lang gives pack/i18res/[en] and pack/i18res/en. The whole segment must
// match, so noti18res/cn stays noti18res.
TEST(AssetDataTableKeys, PackageKeyAndExportPathFromTheBundleName) {
    struct Case {
        const char* name;
        const char* key;
        const char* exportPath;
    };
    const Case cases[] = {
        {"ui", "ui", "ui"},
        {"ui/fx/deep", "ui", "ui"},
        {"i18res/cn/lang", "i18res/[cn]", "i18res/cn"},
        {"pack/i18res/en/lang", "pack/i18res/[en]", "pack/i18res/en"},
        {"x/subres/p1/y", "x/subres/[p1]", "x/subres/p1"},
        {"noti18res/cn", "noti18res", "noti18res"},
    };
    for (const auto& c : cases) {
        auto [key, exportPath] = AssetDataTable::SpecialFolderProcess(c.name);
        EXPECT_EQ(key, c.key) << c.name;
        EXPECT_EQ(exportPath, c.exportPath) << c.name;
    }
    AssetDataTable table;
    // Both names have an empty first segment and so no usable key. Callers get -1 instead of an
    // index.
    EXPECT_EQ(table.AddAssetBundleName("", {}, "", 0, 0), -1);
    EXPECT_EQ(table.AddAssetBundleName("/lead", {}, "", 0, 0), -1);
}

TEST(AssetDataPackageEntries, DuplicatesKeepTheFirstWithWarningOrError) {
    CapturedLog log;
    AssetDataPackage package("p", "p", 1);
    std::int32_t ui = package.AddAssetBundleName("ui", {}, "", 0, 0);
    std::int32_t anim = package.AddAssetBundleName("ui_anim", {}, "", 0, 0);
    // Adding a bundle again under another casing returns the existing index, so entries already
    // pointing at it stay valid.
    EXPECT_EQ(package.AddAssetBundleName("UI", {}, "", 0, 0), ui);
    EXPECT_TRUE(package.AddAssetData({"Knife", ui, 1}));
    // The first entry is kept and the call returns false; what varies is the log level. This clash
    // is an error, while a .spritesdata name, or a name whose kept entry sits in ui_anim as with
    // Walk, gives a warning.
    EXPECT_FALSE(package.AddAssetData({"knife", anim, 1}));
    EXPECT_TRUE(log.Has(LogChannel::Error, "Already Add AssetData :knife \n OldAB:ui      NewAB:ui_anim"));
    EXPECT_TRUE(package.AddAssetData({"Icons.spritesdata", ui, 1}));
    EXPECT_FALSE(package.AddAssetData({"icons.spritesdata", anim, 1}));
    EXPECT_TRUE(log.Has(LogChannel::Warning, "Already Add AssetData :icons.spritesdata"));
    EXPECT_TRUE(package.AddAssetData({"Walk", anim, 1}));
    EXPECT_FALSE(package.AddAssetData({"walk", ui, 1}));
    EXPECT_TRUE(log.Has(LogChannel::Warning, "Already Add AssetData :walk"));
    EXPECT_EQ(package.GetABUnit("KNIFE")->abName, "ui");
    package.AddAssetData({"Trailing ", ui, 1});
    // The message shows the lowercased name with its trailing space, so the name is not trimmed
    // before it is checked.
    EXPECT_TRUE(log.Has(LogChannel::Error, "Asset Name Is InValid:trailing "));
    EXPECT_EQ(package.GetAssetBundleIndex("nope"), -1);
    EXPECT_TRUE(log.Has(LogChannel::Warning, "Failed Find AssetBundleIndex By Name:nope"));
    EXPECT_EQ(ABUnit("a", {"b", "c"}, "m", 5, 9).ToString(), "ABName:a<m>-<5>-<9B> #:b #:c");
}

// In-memory marker store whose maps are public, so tests can plant markers and read back what was
// recorded. Strings and ints are kept apart, and HasKey accepts a key found in either. The saves
// counter shows whether a reload wrote anything.
class MemoryPreferences : public InstallMarkerStore {
public:
    bool HasKey(std::string_view key) const override {
        return strings.count(std::string(key)) || ints.count(std::string(key));
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto found = strings.find(std::string(key));
        return found == strings.end() ? std::string(fallback) : found->second;
    }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
        auto found = ints.find(std::string(key));
        return found == ints.end() ? fallback : found->second;
    }
    void SetString(std::string_view key, std::string_view value) override { strings[std::string(key)] = value; }
    void SetInt(std::string_view key, std::int32_t value) override { ints[std::string(key)] = value; }
    void Save() override { ++saves; }

    std::map<std::string, std::string> strings;
    std::map<std::string, int> ints;
    int saves = 0;
};

// A package holding one index "ui" (build time kBuildTime) with bundles "ui/main" and "ui/fx", and a
// "Res/" folder with a downloaded index and both bundle files.
class InstallCheckTest : public ::testing::Test {
protected:
    // Wider than 32 bits on purpose: the marker is stored as a 32-bit int, so just the low half,
    // 0x10 or 16, survives.
    static constexpr std::int64_t kBuildTime = 0x1'0000'0010;

    void SetUp() override {
        // The index is first written as an ordinary file, then its bytes are added to the zip, so
        // the package holds exactly what the serialiser produces.
        std::string inner = WriteIndex(
            m_Root / "inner.bin",
            Package("ui", kBuildTime, {{"ui/main", {"HomePanel"}, {}, "new-ui", 50}, {"ui/fx", {}, {}, "same", 50}}));
        std::ifstream in(inner, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        engine::ZipWriter package(m_Root / "choproad.apk");
        package.Add("assets/index/ui/asset_bindle_config.bin", engine::AsBytes(bytes));
        package.Close();
        // Build time 3 makes this index older than the package's. The ui/main checksum differs
        // from the package's and the ui/fx one matches, which decides which downloaded file is
        // deleted.
        WriteIndex(
            m_Root / "data/Res/index/ui/asset_bindle_config.bin",
            Package("ui", 3,
                    {{"ui/main", {"HomePanel", "OnlyDownloaded"}, {}, "old-ui", 3}, {"ui/fx", {}, {}, "same", 3}}));
        m_UiFile = m_Root.Write("data/Res/Assets/ui/main", "old bundle");
        m_FxFile = m_Root.Write("data/Res/Assets/ui/fx", "same bundle");
        // Runs after the package and downloads exist, and the singletons are reset last, so no
        // instance from an earlier test with other folders is used.
        testing_support::UsePlatformFolders(m_Root / "data", m_Root / "streaming", m_Root / "choproad.apk");
        FileMgr::ResetInstance();
        AssetDataTable::ResetInstance();
    }

    TempFolder m_Root;
    CapturedLog m_Log;
    MemoryPreferences m_Preferences;
    std::string m_UiFile, m_FxFile;
};

TEST_F(InstallCheckTest, StoredBuildValueDecidesANewInstall) {
    // Going through the unsigned type keeps the low 32 bits, which turns 0x100000010 into 16.
    auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(kBuildTime));
    struct Case {
        int offset;
        bool isNew;
    };
    // The stored value may differ by one either way. With a low half of 16, stored 15, 16 and 17
    // count as the same install, while 14 and 18 count as a new one.
    for (const Case& c : {Case{-2, true}, Case{-1, false}, Case{0, false}, Case{1, false}, Case{2, true}}) {
        AssetDataTable::S().Reset();
        std::vector<std::string> inner;
        // CheckIsNewInstall is given nothing but the preferences, so the package's own indexes
        // must already be in the table singleton when it runs.
        FileMgr::S().GetFileInInner("asset_bindle_config.bin", inner);
        for (const auto& path : inner) AssetDataTable::S().LoadPackageFromFile(path);
        m_Preferences.strings[std::string(ABTableReload::INNER_RES_PACKAGE)] = "ui";
        m_Preferences.ints[std::string(ABTableReload::INNER_RES_BUILDTIME)] = low - c.offset;
        EXPECT_EQ(ABTableReload::CheckIsNewInstall(m_Preferences), c.isNew) << c.offset;
    }
    m_Preferences.strings[std::string(ABTableReload::INNER_RES_PACKAGE)] = "unknown";
    EXPECT_TRUE(ABTableReload::CheckIsNewInstall(m_Preferences));
}

// The first reload finds no markers and treats this as a new install. It deletes ui/main, whose
// checksum changed, and keeps ui/fx, whose checksum matches although its build time does not.
TEST_F(InstallCheckTest, AnUpdateDeletesOutdatedDownloadsAndRecordsThePackage) {
    ABTableReload::ReloadABTable(m_Preferences);
    EXPECT_TRUE(m_Log.Has(LogChannel::Info, "Check Is New Install:True"));
    EXPECT_FALSE(std::filesystem::exists(m_UiFile));
    EXPECT_TRUE(std::filesystem::exists(m_FxFile));
    EXPECT_EQ(m_Preferences.strings[std::string(ABTableReload::INNER_RES_PACKAGE)], "ui");
    EXPECT_EQ(m_Preferences.ints[std::string(ABTableReload::INNER_RES_BUILDTIME)], 0x10);
    EXPECT_EQ(m_Preferences.saves, 1);
    // The downloaded index is older than the package's own copy of the key, so it is dropped.
    EXPECT_EQ(AssetDataTable::S().GetAssetData("OnlyDownloaded"), nullptr);
    EXPECT_NE(AssetDataTable::S().GetAssetData("HomePanel"), nullptr);

    m_Log.Clear();
    // Puts the deleted file back. The markers now match the package, so the second reload must
    // leave the file alone and not save again.
    m_Root.Write("data/Res/Assets/ui/main", "downloaded again");
    ABTableReload::ReloadABTable(m_Preferences);
    EXPECT_TRUE(m_Log.Has(LogChannel::Info, "Check Is New Install:False"));
    EXPECT_TRUE(std::filesystem::exists(m_UiFile));
    EXPECT_EQ(m_Preferences.saves, 1);
}

// The markers must be recorded even when there is no download folder to clean up; otherwise the
// next launch would count as a new install again.
TEST_F(InstallCheckTest, FirstLaunchWithoutDownloadsDeletesNothing) {
    std::filesystem::remove_all(m_Root / "data/Res");
    testing_support::UsePlatformFolders(m_Root / "data", m_Root / "streaming", m_Root / "choproad.apk");
    ABTableReload::ReloadABTable(m_Preferences);
    EXPECT_EQ(m_Preferences.strings[std::string(ABTableReload::INNER_RES_PACKAGE)], "ui");
    EXPECT_EQ(m_Preferences.saves, 1);
}

TEST_F(InstallCheckTest, ThePlatformStoreKeepsTheMarkers) {
    PlatformPreferences preferences;
    ABTableReload::ReloadABTable(preferences);
    // Reads through engine::Preferences instead of the adapter, to show that the markers reached
    // the platform store. The file check below shows that they were also written to disk.
    EXPECT_EQ(engine::Preferences::GetString(std::string(ABTableReload::INNER_RES_PACKAGE)), "ui");
    EXPECT_EQ(engine::Preferences::GetInt(std::string(ABTableReload::INNER_RES_BUILDTIME)), 0x10);
    EXPECT_TRUE(std::filesystem::exists(FilePath::persistentDataPath() + engine::Preferences::kFileName));
}

} // namespace
} // namespace QX
