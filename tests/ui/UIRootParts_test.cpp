/*
 * Checks the small parts the UI root leans on: sorting indices, parking positions, lookups by
 * path, sprite collections and the observer that copies a canvas order to a renderer. The fixture
 * is built anew for each test, with a headless app and a log capture, so the finder test can count
 * errors exactly. The two allocator tests drive open and release calls in a fixed order, because
 * what a release gives back depends on what was handed out last.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "ui/SortingOrderObserver.h"
#include "ui/SpritesData.h"
#include "ui/UIFinder.h"
#include "ui/UIRoot.h"

namespace QX {
namespace {

using testing_support::CapturedLog;

class UIRootPartsTest : public ::testing::Test {
protected:
    // Members go in reverse order of declaration, so the log capture ends while the app still
    // exists.
    testsupport::HeadlessApp m_App;
    CapturedLog m_Log;
};

// Each band steps by 10 from its own start, and a release moves the counter back just when it
// names the newest index. With 20 and 30 out, giving back 30 makes the next open return 30 again;
// giving back 20 changes nothing, so the next is 40.
TEST_F(UIRootPartsTest, BandCountersGiveBackOnlyTheIndexHandedOutLast) {
    struct Step {
        char op; // 'o' open, 'c' close
        // For a close this is a label for the reader: the release call gets the index alone.
        PanelType band;
        std::int32_t index; // expected for opens, given back for closes
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::int32_t top = UIRoot::TOP_PANEL_INDEX;
    const std::vector<Case> cases = {
        {"close the last, reopen",
         {{'o', PanelType::Auto, 20},
          {'o', PanelType::Auto, 30},
          {'c', PanelType::Auto, 30},
          {'o', PanelType::Auto, 30}}},
        {"close an earlier one",
         {{'o', PanelType::Auto, 20},
          {'o', PanelType::Auto, 30},
          {'c', PanelType::Auto, 20},
          {'o', PanelType::Auto, 40}}},
        {"bottom never counts",
         {{'o', PanelType::Bottom, 0},
          {'o', PanelType::Bottom, 0},
          {'c', PanelType::Bottom, 0},
          {'o', PanelType::Auto, 20}}},
        {"top band",
         {{'o', PanelType::Top, top + 10},
          {'o', PanelType::Auto, 20},
          {'c', PanelType::Top, top + 10},
          {'o', PanelType::Top, top + 10}}},
    };
    // A new root per case restarts the counters, which is why the Auto band begins at 20 each
    // time.
    for (const Case& c : cases) {
        auto* root = engine::GameObject::Create(c.name)->AddComponent<UIRoot>();
        for (const Step& step : c.steps) {
            if (step.op == 'o') EXPECT_EQ(root->RequireNextPanelSortingOrder(step.band), step.index) << c.name;
            else root->ReleasePanelSortingOrder(step.index);
        }
    }
}

// Positions step by 1000 in y and come back in last-out, first-in order. Releasing 6000 while 7000
// is the newest has no effect, so the next is 8000. Releasing 8000 and then 7000 unwinds two
// steps, and 7000 is handed out again.
TEST_F(UIRootPartsTest, ParkingPositionsStepUpAndOnlyTheLastComesBack) {
    auto* root = engine::GameObject::Create("Root")->AddComponent<UIRoot>();
    const engine::Vector3 first = root->RequireNextFreePos();
    const engine::Vector3 second = root->RequireNextFreePos();
    EXPECT_EQ(first, (engine::Vector3{5000, 6000, 0}));
    EXPECT_EQ(second, (engine::Vector3{5000, 7000, 0}));
    root->ReleaseFreePos(first);
    EXPECT_EQ(root->RequireNextFreePos(), (engine::Vector3{5000, 8000, 0}));
    root->ReleaseFreePos({5000, 8000, 0});
    root->ReleaseFreePos(second);
    EXPECT_EQ(root->RequireNextFreePos(), (engine::Vector3{5000, 7000, 0}));
}

TEST_F(UIRootPartsTest, TheFinderNamesWhatItCannotFind) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child", &root->transform());
    engine::GameObject* label = engine::GameObject::Create("Label", &child->transform());
    auto* text = label->AddComponent<engine::Text>();
    // The inactive label shows which lookups see hidden objects: both path lookups do, while the
    // search through children does so just when its last argument is true.
    label->SetActive(false);

    EXPECT_EQ(UIFinder::Find<engine::Text>(root, "Child/Label"), text);
    EXPECT_EQ(UIFinder::FindInChild<engine::Text>(root, "Child", "Label"), text);
    EXPECT_EQ(UIFinder::FindInChildChildren<engine::Text>(&root->transform(), "Child", true), text);
    EXPECT_EQ(UIFinder::FindInChildChildren<engine::Text>(&root->transform(), "Child", false), nullptr);
    EXPECT_EQ(m_Log.Count(engine::LogChannel::Error), 0u);

    // A missing child costs two log entries from one call, one for the object and one for the
    // component, hence the exact count of 2 below.
    EXPECT_EQ(UIFinder::FindInChildChildren<engine::Text>(&root->transform(), "Nope", true), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Error Not Find Obj:Nope"));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Error Not Find:Nope"));
    EXPECT_EQ(m_Log.Count(engine::LogChannel::Error), 2u);
    EXPECT_EQ(UIFinder::Find<engine::Text>(root, "Child/Gone"), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Error Not Find Compoment:Child/Gone"));
    // The message carries the last name here, not the whole path as the lookup above does.
    EXPECT_EQ(UIFinder::FindInChild<engine::Text>(root, "Child", "Other"), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Error Not Find Compoment:Other"));
}

// Each call makes a separate object, so comparing pointers tells two sprites of the same name
// apart.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

TEST_F(UIRootPartsTest, SpriteCollectionsAnswerLaterCollectionsFirstAndKeepWhatTheyList) {
    auto early = std::make_shared<SpritesData>();
    auto late = std::make_shared<SpritesData>();
    auto earlyX = MakeSprite("x");
    auto lateX = MakeSprite("x");
    early->set_spritesList({earlyX, MakeSprite("only-early"), nullptr});
    late->set_spritesList({lateX});
    SpritesHandler handler;
    EXPECT_EQ(handler.FindSprite("x"), nullptr);
    // The null collection in the middle must be skipped, as must the null sprite in the early
    // list. The later collection wins for "x", and names it lacks fall through to the earlier one.
    handler.SetData({early, nullptr, late});
    EXPECT_EQ(handler.FindSprite("x"), lateX);
    EXPECT_NE(handler.FindSprite("only-early"), nullptr);
    EXPECT_EQ(handler.FindSprite("none"), nullptr);

    // Adding to a collection that was never searched keeps its listed sprites.
    auto fresh = std::make_shared<SpritesData>();
    fresh->set_spritesList({MakeSprite("listed")});
    fresh->AddSprite(MakeSprite("added"));
    // A second sprite of the same name does not lengthen the list, and neither does null: one
    // listed plus one added gives the size of 2.
    fresh->AddSprite(MakeSprite("added"));
    fresh->AddSprite(nullptr);
    EXPECT_NE(fresh->Find("listed"), nullptr);
    EXPECT_NE(fresh->Find("added"), nullptr);
    EXPECT_EQ(fresh->spritesList().size(), 2u);
    fresh->ClearAllSprites();
    EXPECT_EQ(fresh->Find("listed"), nullptr);
}

TEST_F(UIRootPartsTest, TheSortingObserverKeepsItsRendererAboveItsCanvas) {
    engine::GameObject* object = engine::GameObject::Create("Effect");
    auto* canvas = object->AddComponent<engine::Canvas>();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* observer = object->AddComponent<SortingOrderObserver>();
    canvas->set_sortingOrder(40);
    // With no canvas or renderer assigned the update leaves the order at 0, even though both sit
    // on the same object.
    observer->OnSortingOrderUpdate();
    EXPECT_EQ(renderer->sortingOrder(), 0); // not wired yet
    observer->m_TargetCanvas = canvas;
    observer->m_Renderer = renderer;
    observer->m_OrderOffset = 3;
    observer->OnSortingOrderUpdate();
    // The canvas order of 40 plus the offset of 3.
    EXPECT_EQ(renderer->sortingOrder(), 43);
}

} // namespace
} // namespace QX
