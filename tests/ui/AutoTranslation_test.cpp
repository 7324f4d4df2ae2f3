/*
 * Drives the translating text component and its language tables through a running panel. Table
 * text is parsed straight into the language table, or loaded from in-memory files by a table
 * module, and the words are then read back from the Text component beside the translation. Parsing
 * a table does not touch texts already on screen: they change on a request to one component, on a
 * retranslation of the whole root, or when a language switch has finished loading.
 */
#include "ui/AutoTranslation.h"

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/AbstractActor.h"
#include "framework/EngineEventID.h"
#include "tables/AbstractTableModule.h"
#include "tables/I18Mgr.h"
#include "tables/TDLanguageTable.h"
#include "tests/support/TableTestSupport.h"
#include "tests/ui/PanelFixture.h"

namespace QX::testpanels {
namespace {

void UseLanguage(const std::string& rows) {
    // These three header rows stand before the data, so the argument holds only data rows: key,
    // tab, text and a closing newline.
    const std::string text = "key\ttext\nstring\tstring\nkey\ttext\n" + rows;
    const TableBytes bytes(text.begin(), text.end());
    TDLanguageTable::Parse(&bytes);
}

std::string TextOf(const AbstractPanel* panel, const std::string& child) {
    return panel->transform().Find(child)->gameObject().GetComponent<engine::Text>()->text();
}

AutoTranslation* TranslationOf(const AbstractPanel* panel, const std::string& child) {
    return panel->transform().Find(child)->gameObject().GetComponent<AutoTranslation>();
}

TEST_F(PanelTest, TextsTranslateThemselvesAtCreationAndOnRequest) {
    UseLanguage("Title\tHello\nLevel\tLevel {0}\n");
    RecordingPanel* words = Open(Words);
    EXPECT_EQ(TextOf(words, "Title"), "Hello");
    EXPECT_EQ(TextOf(words, "Level"), "Level {0}");
    // The child "Bare" has a translation but no Text to write to. Opening the panel must get past
    // it with an error in the log, and the other texts are still translated.
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Not Find Text Componment On:Bare"));

    // The value fills the placeholder of the translated row: "Level {0}" with 5 gives "Level 5".
    // At creation there were no values, so the placeholder was shown as it stands.
    TranslationOf(words, "Level")->SetKeyValue("Level", {5});
    EXPECT_EQ(TextOf(words, "Level"), "Level 5");
    // The text is overwritten behind the component's back, so setting the key it already has must
    // still write the translation again.
    words->transform().Find("Title")->gameObject().GetComponent<engine::Text>()->set_text("changed");
    TranslationOf(words, "Title")->SetKey("Title");
    EXPECT_EQ(TextOf(words, "Title"), "Hello");
    // A key without a row is shown as the text itself, and the component keeps it as its key.
    TranslationOf(words, "Title")->SetKey("Absent");
    EXPECT_EQ(TextOf(words, "Title"), "Absent");
    EXPECT_EQ(TranslationOf(words, "Title")->sKey(), "Absent");
}

TEST_F(PanelTest, ALanguageSwitchRetranslatesEveryActiveTextUnderTheRoot) {
    UseLanguage("Title\tHello\nLevel\tLevel {0}\n");
    RecordingPanel* words = Open(Words);
    // The value must outlive the switch: the retranslation below combines the new row "Niveau {0}"
    // with the remembered 7.
    TranslationOf(words, "Level")->SetKeyValue("Level", {7});
    UseLanguage("Title\tBonjour\nLevel\tNiveau {0}\n");
    EXPECT_EQ(TextOf(words, "Title"), "Hello");
    AutoTranslation::ReTranslationAll();
    EXPECT_EQ(TextOf(words, "Title"), "Bonjour");
    EXPECT_EQ(TextOf(words, "Level"), "Niveau 7");
    // An inactive text is left alone.
    EXPECT_EQ(TextOf(words, "Hidden"), "stale");
}

// A table module built on the base the way a game would: its start-up list is the language.
class LanguageTableModule : public AbstractTableModule {
protected:
    void InitPreLoadTableMetaData() override {
        TableConfig::preLoadTableArray = TableList{TDLanguageTable::GetLanguageMetaData()};
    }
};

class TableRoot : public AbstractActor {};

TEST_F(PanelTest, SettingTheLanguageReloadsItsTableAndRetranslatesTheTextsOnScreen) {
    test::MemoryTableFiles files;
    files.Add("config/language.txt", "key\ttext\nstring\tstring\nkey\ttext\nTitle\tHello\n");
    files.Add("config/language_de.txt", "key\ttext\nstring\tstring\nkey\ttext\nTitle\tHallo\n");
    I18Mgr::ResetInstance().Init();
    auto* root = engine::GameObject::Create("Tables")->AddComponent<TableRoot>();
    LanguageTableModule* module = root->AddCom<LanguageTableModule>();
    auto runUntilLoaded = [&] {
        // Loading needs both frames and real time, hence the short sleep after each frame. The
        // limit of 600 frames turns a load that never ends into a failed assertion instead of a
        // hang.
        for (int frame = 0; frame < 600 && !module->isTableLoadFinish(); ++frame) {
            m_App.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return module->isTableLoadFinish();
    };
    ASSERT_TRUE(runUntilLoaded());
    RecordingPanel* words = Open(Words);
    ASSERT_EQ(TextOf(words, "Title"), "Hello");
    int finished = 0;
    OnEvent listener([&finished](std::int32_t, const ObjectArray&) { ++finished; });
    // Registered only after the first load, so the count covers the switch alone.
    EventSystem::S().Register(EngineEventID::OnLanguageTableSwitchFinish, listener);

    I18Mgr::S().SwitchLanguage(15); // German
    // The switch must clear the finished state at once, or the wait below would return before the
    // new table is in.
    EXPECT_FALSE(module->isTableLoadFinish());
    ASSERT_TRUE(runUntilLoaded());
    EXPECT_EQ(TextOf(words, "Title"), "Hallo");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Info, "OnLanguageSwitchLoadFinish."));

    // Gone with its actor, the module no longer follows the language.
    engine::Object::DestroyImmediate(&root->gameObject());
    I18Mgr::S().SwitchLanguage(10);
    EXPECT_EQ(TextOf(words, "Title"), "Hallo");
    // The listener refers to the local counter, so it has to leave the event system before this
    // function returns.
    EventSystem::S().UnRegister(EngineEventID::OnLanguageTableSwitchFinish, listener);
}

} // namespace
} // namespace QX::testpanels
