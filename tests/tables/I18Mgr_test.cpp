/*
 * Checks how a language number is chosen, from a stored value first and the device second, and how
 * the choice steers the file name TDLanguageTable picks. Most tests put a FakeLanguageSettings in
 * place before ResetInstance and Init, because Init is what takes the number from the settings.
 * The last test works through the engine's preference store and a device locale override instead.
 */
#include "tables/I18Mgr.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/Language.h"
#include "engine/platform/Preferences.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "tables/TDLanguageTable.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"

namespace QX {
namespace {

// The constructor installs the object and the destructor takes it out again, so it has to outlive
// the manager calls of a test and two must not overlap. Declaring it first in a test makes it go
// last.
class FakeLanguageSettings final : public ILanguageSettings {
public:
    explicit FakeLanguageSettings(int device) : m_Device(device) { I18Mgr::SetSettings(this); }
    ~FakeLanguageSettings() override { I18Mgr::SetSettings(nullptr); }

    int GetInt(const std::string& key, int defaultValue) override {
        auto found = m_Values.find(key);
        return found == m_Values.end() ? defaultValue : found->second;
    }
    void SetInt(const std::string& key, int value) override { m_Values[key] = value; }
    int SystemLanguage() override { return m_Device; }

    // Public so that a test can seed a choice before Init and look at what SwitchLanguage wrote. A
    // key not in the map yields the caller's default.
    std::map<std::string, int> m_Values;

private:
    int m_Device;
};

TEST(I18MgrTest, StoredChoiceWinsOverTheDevice) {
    FakeLanguageSettings settings(10);
    settings.m_Values["lan_key"] = 0;
    testing_support::CapturedLog log;
    I18Mgr& mgr = I18Mgr::ResetInstance();
    EXPECT_EQ(mgr.language(), 42) << "unknown until Init";
    mgr.Init();
    EXPECT_EQ(mgr.language(), 0);
    EXPECT_EQ(mgr.langugePrefix(), "af");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Init[I18Mgr]"}));
}

TEST(I18MgrTest, DeviceLanguageChoosesTheLanguageFile) {
    FakeLanguageSettings settings(14);
    test::MemoryTableFiles files;
    files.Add("config/language.txt", "k\tv\nstring\tstring\nk\tv\n");
    I18Mgr& mgr = I18Mgr::ResetInstance();
    mgr.Init();
    EXPECT_EQ(mgr.langugePrefix(), "fr");
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName, "language") << "no French file: the fallback";
    // The file is looked for at each call, so adding it changes the answer without a second Init.
    files.Add("config/language_fr.txt", "k\tv\nstring\tstring\nk\tv\n");
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName, "language_fr");
}

TEST(I18MgrTest, NumberPastTheTableKeepsNoPrefix) {
    FakeLanguageSettings settings(10);
    settings.m_Values["lan_key"] = 50;
    test::MemoryTableFiles files;
    // With no prefix the name is language_ with nothing after it; this file has to exist or the
    // lookup would not settle on that name.
    files.Add("config/language_.txt", "k\tv\nstring\tstring\nk\tv\n");
    I18Mgr& mgr = I18Mgr::ResetInstance();
    mgr.Init();
    EXPECT_EQ(mgr.language(), 50);
    EXPECT_FALSE(mgr.langugePrefix().has_value());
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName, "language_");
}

TEST(I18MgrTest, SwitchStoresAnnouncesAndIgnoresTheSameLanguage) {
    FakeLanguageSettings settings(10);
    I18Mgr& mgr = I18Mgr::ResetInstance();
    mgr.Init();
    int changes = 0;
    OnEvent listener([&changes](std::int32_t, const ObjectArray&) { ++changes; });
    EventSystem::S().Register(EngineEventID::OnLanguageChange, listener);
    // Init already took 10 from the device, so this is no change and no event goes out.
    mgr.SwitchLanguage(10);
    EXPECT_EQ(changes, 0);
    mgr.SwitchLanguage(15);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(settings.m_Values["lan_key"], 15);
    EXPECT_EQ(mgr.langugePrefix(), "de");
    // The listener holds changes by reference, so it must leave the event system before both go
    // out of scope.
    EventSystem::S().UnRegister(EngineEventID::OnLanguageChange, listener);
}

} // namespace
} // namespace QX

namespace QX {
namespace {

TEST(I18MgrPlatformTest, PreferenceStoreAndDeviceLocale) {
    testsupport::HeadlessApp app;
    const std::vector<std::pair<std::string, int>> locales = {
        {"fr_FR.UTF-8", 14}, {"zh_TW", 41}, {"hi_IN", 10}, {"xx_YY", 10}};
    for (const auto& [locale, language] : locales) {
        engine::Language::Override(locale);
        I18Mgr& mgr = I18Mgr::ResetInstance();
        mgr.Init();
        EXPECT_EQ(mgr.language(), language) << locale;
    }
    // Stored only after the loop: a value here earlier would have beaten each locale tried above.
    engine::Preferences::SetInt(I18Mgr::LAN_KEY, 0);
    I18Mgr& mgr = I18Mgr::ResetInstance();
    mgr.Init();
    EXPECT_EQ(mgr.langugePrefix(), "af") << "the stored choice wins over the device";
    mgr.SwitchLanguage(15);
    EXPECT_EQ(engine::Preferences::GetInt(I18Mgr::LAN_KEY, -1), 15);
    engine::Language::Override("");
}

} // namespace
} // namespace QX
