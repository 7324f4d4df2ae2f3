#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/ui/Text.h"
#include "tests/screens/ScreenFixture.h"

namespace QX {
namespace {

class GoldCountersTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }
};

// Every counter of the player's gold has room for every digit of the largest gold a record
// holds, on one line.
TEST_F(GoldCountersTest, EveryCounterShowsEveryDigitOfTheLargestGold) {
    struct Counter {
        UIID screen;
        ObjectArray args;
        const char* text;
    };
    const Counter counters[] = {
        {UIID::HomePanel, {}, "BeforTouch/GoldBar/GoldSum"},
        {UIID::WeaponPanel, {}, "GoldBar/GoldSum"},
        {UIID::FruitPanel, {}, "GoldBar/GoldSum"},
        {UIID::TaskPanel, {}, "GoldSum/Num"},
        {UIID::SigninPanel, {}, "GoldBar/GoldSum"},
        {UIID::TimePanel, {}, "GoldBar/GoldSum"},
        {UIID::DrawPanel, {}, "GoldBar/GoldSum"},
        {UIID::GetPanel, {std::string("Coin_GetPanel"), 150}, "GoldBar/GoldNum"},
        {UIID::SuccessPanel, {}, "GoldBar/GoldNum"},
        {UIID::FalsePanel, {}, "GoldBar/GoldNum"},
    };
    const int most = std::numeric_limits<int>::max();
    SetGold(most);
    for (const Counter& counter : counters) {
        const std::string name = "screen " + std::to_string(static_cast<int>(counter.screen));
        AbstractPanel* screen = counter.screen == UIID::HomePanel ? Find(UIID::HomePanel) : Open<AbstractPanel>(counter.screen, counter.args);
        ASSERT_NE(screen, nullptr) << name;
        m_App.RunFor(1);  // counters that count up come within 30 of the gold at once
        engine::Transform* part = screen->transform().Find(counter.text);
        ASSERT_NE(part, nullptr) << name << " " << counter.text;
        auto* text = part->gameObject().GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->text().size(), std::to_string(most).size()) << name;
        const auto* rect = part->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_LE(text->preferredWidth(), rect->rect().width) << name << " cuts or wraps " << text->text();
        if (counter.screen != UIID::HomePanel) UIMgr::S()->ClosePanelAsUIID(counter.screen);
        m_App.RunFor(0.5);
    }
}

} // namespace
} // namespace QX
