#include "ui/AutoTranslation.h"

#include "engine/ui/Text.h"
#include "tables/TDLanguageTable.h"
#include "tests/ui/PanelFixture.h"

namespace QX::testpanels {
namespace {

void UseLanguage(const std::string& rows) {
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
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Not Find Text Componment On:Bare"));

    TranslationOf(words, "Level")->SetKeyValue("Level", {5});
    EXPECT_EQ(TextOf(words, "Level"), "Level 5");
    words->transform().Find("Title")->gameObject().GetComponent<engine::Text>()->set_text("changed");
    TranslationOf(words, "Title")->SetKey("Title");
    EXPECT_EQ(TextOf(words, "Title"), "Hello");
    TranslationOf(words, "Title")->SetKey("Absent");
    EXPECT_EQ(TextOf(words, "Title"), "Absent");
    EXPECT_EQ(TranslationOf(words, "Title")->sKey(), "Absent");
}

TEST_F(PanelTest, ALanguageSwitchRetranslatesEveryActiveTextUnderTheRoot) {
    UseLanguage("Title\tHello\nLevel\tLevel {0}\n");
    RecordingPanel* words = Open(Words);
    TranslationOf(words, "Level")->SetKeyValue("Level", {7});
    UseLanguage("Title\tBonjour\nLevel\tNiveau {0}\n");
    EXPECT_EQ(TextOf(words, "Title"), "Hello");
    AutoTranslation::ReTranslationAll();
    EXPECT_EQ(TextOf(words, "Title"), "Bonjour");
    EXPECT_EQ(TextOf(words, "Level"), "Niveau 7");
    // An inactive text is left alone.
    EXPECT_EQ(TextOf(words, "Hidden"), "stale");
}

} // namespace
} // namespace QX::testpanels
