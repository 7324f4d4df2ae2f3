/*
 * Checks the helpers that attach, tint and sort objects inside a canvas, and the one that tells
 * whether a touch is over the interface. Tests build a small tree with the UIScene functions, call
 * one helper and read the resulting parent, colour or sorting order. Inactive children are
 * included on purpose, since the helpers must reach them too.
 */
#include "ui/UIHelper.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "tests/support/UIScene.h"

namespace QX {
namespace {

class UIHelperTest : public engine::testing::UIScene {};

TEST_F(UIHelperTest, AnAttachedObjectKeepsItsLayoutUnderAParentOfAnotherScale) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Image* icon = MakeImage(*canvas, "Icon", {40, -12}, {64, 32});
    engine::Image* holder = MakeImage(*canvas, "Holder", {100, 100}, {300, 300});
    // The layout numbers must survive the move as they are. Keeping the size on screen instead
    // would turn the local scale into 1 / 2 = 0.5, and the last check would fail.
    holder->transform().set_localScale({2, 2, 1});
    UIHelper::AttachUI(&icon->gameObject(), &holder->transform());
    auto* rect = icon->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(icon->transform().parent(), &holder->transform());
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{40, -12}));
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{64, 32}));
    EXPECT_EQ(icon->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(UIHelperTest, GreyingTintsTheWholeSubtreeAndNormalMakesItWhite) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    // Starts orange so the end of the test shows that returning to normal sets white and does not
    // bring the first colour back.
    engine::Image* button = MakeImage(*canvas, "Button", {0, 0}, {200, 80}, engine::Color(1, 0.5f, 0, 1));
    engine::GameObject* label = engine::GameObject::Create("Label", &button->transform());
    Place(*label, {0, 0}, {200, 80});
    label->AddComponent<engine::Text>();
    // Sits two levels below the button and is switched off next, so a walk over direct children or
    // active objects alone would miss it.
    engine::Image* icon = MakeImage(*label->GetComponent<engine::Text>(), "Icon", {0, 0}, {20, 20});
    icon->gameObject().SetActive(false);
    UIHelper::SetUINodeGrey(&button->gameObject());
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(button->color(), grey);
    EXPECT_EQ(label->GetComponent<engine::Text>()->color(), grey);
    EXPECT_EQ(icon->color(), grey);
    UIHelper::SetUINodeNormal(&button->gameObject());
    EXPECT_EQ(button->color(), engine::Color::white());
    EXPECT_EQ(icon->color(), engine::Color::white());
}

TEST_F(UIHelperTest, OnlyATouchCountsAsOverTheInterface) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    AddEventSystem();
    int clicks = 0;
    MakeButton(*canvas, "Button", {0, 0}, {300, 300}, clicks);
    // A pointer resting over the button is no touch; the held button (the finger) is.
    Release(engine::testing::ScreenOf({0, 0}));
    EXPECT_FALSE(UIHelper::IsPointOverGameObject());
    Press(engine::testing::ScreenOf({0, 0}));
    EXPECT_TRUE(UIHelper::IsPointOverGameObject());
    // The button reaches 150 units from its centre, so a press 600 units up is clear of it
    // although the finger is still down.
    Press(engine::testing::ScreenOf({300, 600}));
    EXPECT_FALSE(UIHelper::IsPointOverGameObject());
}

TEST_F(UIHelperTest, AnEffectUnderAPanelDrawsAtThePanelsOrderPlusItsOffset) {
    engine::Canvas* canvas = MakeCanvas("Panel", 30);
    engine::Image* slot = MakeImage(*canvas, "Slot", {0, 0}, {100, 100});
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    effect->AddComponent<engine::MeshRenderer>();
    engine::GameObject* spark = engine::GameObject::Create("Spark", &effect->transform());
    spark->AddComponent<engine::MeshRenderer>();
    // An inactive renderer needs its order as well, or it would draw at the wrong depth once
    // switched on.
    spark->SetActive(false);
    UIEffectHelper::AddUIEffect(&slot->transform(), effect, 2);
    EXPECT_EQ(effect->transform().parent(), &slot->transform());
    // The canvas order 30 plus the offset 2.
    EXPECT_EQ(effect->GetComponent<engine::MeshRenderer>()->sortingOrder(), 32);
    EXPECT_EQ(spark->GetComponent<engine::MeshRenderer>()->sortingOrder(), 32);

    // With no canvas above it there is no order to add to, so the effect gets the bare offset of
    // 2. A null transform is answered the same way, with the offset 5.
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    engine::GameObject* glow = engine::GameObject::Create("Glow");
    glow->AddComponent<engine::MeshRenderer>();
    UIEffectHelper::AddUIEffect(&loose->transform(), glow, 2);
    EXPECT_EQ(glow->GetComponent<engine::MeshRenderer>()->sortingOrder(), 2);
    EXPECT_EQ(UIEffectHelper::GetLayerOffset(nullptr, 5), 5);
}

} // namespace
} // namespace QX
