#include "ui/WorldUI.h"

#include "engine/render/Camera.h"
#include "resources/GameObjectPoolMgr.h"
#include "tests/ui/FrameworkPanels.h"

namespace QX::testpanels {
namespace {

// The game's UI root and a main camera at the origin looking along +z, 10 units wide at z 10.
class WorldUITest : public FrameworkPanelTest {
protected:
    void SetUp() override {
        FrameworkPanelTest::SetUp();
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->set_tag("MainCamera");
        m_Eye = eye->AddComponent<engine::Camera>();
        m_Label = engine::GameObject::Create("Label", m_Mgr->uiRoot()->panelRoot());
        m_Label->AddComponent<engine::RectTransform>();
    }
    // A world point at a viewport point of the main camera, 10 units ahead.
    engine::Vector3 AtViewport(float x, float y) const { return m_Eye->ViewportToWorldPoint({x, y, 10}); }
    engine::Vector3 LabelViewport() const {
        return m_Mgr->uiRoot()->uiCamera()->WorldToViewportPoint(m_Label->transform().position());
    }

    engine::Camera* m_Eye = nullptr;
    engine::GameObject* m_Label = nullptr;
};

TEST_F(WorldUITest, AFixedPointIsPlacedOnceWithItsOffsetAndOffScreenPointsStayPut) {
    auto* bind = m_Label->AddComponent<WorldUIBindPos>();
    bind->m_UIOffset = {0, 20, 0};
    bind->m_TargetUI = &m_Label->transform();
    bind->set_followPosition(AtViewport(0.25f, 0.5f));
    m_App.RunFrames(1);
    EXPECT_NEAR(LabelViewport().x, 0.25f, 0.01f);
    const engine::Vector3 placed = m_Label->transform().localPosition();
    m_App.RunFrames(3);
    // The offset counts once per placement, not once per frame.
    EXPECT_EQ(m_Label->transform().localPosition(), placed);

    // A point off screen is placed when it is bound, and again when a new offset marks it.
    bind->set_followPosition(AtViewport(1.3f, 0.5f));
    m_App.RunFrames(1);
    EXPECT_NEAR(LabelViewport().x, 1.3f, 0.01f);
    const engine::Vector3 offScreen = m_Label->transform().localPosition();
    bind->set_uiOffset({0, 40, 0});
    m_App.RunFrames(2);
    EXPECT_NEAR(m_Label->transform().localPosition().y - offScreen.y, 20, 0.01f);
}

TEST_F(WorldUITest, AFollowedObjectCarriesItsLabelAndAMissingOneLeavesTheOldBinding) {
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform().set_position(AtViewport(0.5f, 0.5f));
    auto* bind = m_Label->AddComponent<WorldUIBindTransform>();
    bind->m_TargetUI = &m_Label->transform();
    bind->set_followTransform(&ball->transform());
    m_App.RunFrames(1);
    EXPECT_NEAR(LabelViewport().x, 0.5f, 0.01f);
    ball->transform().set_position(AtViewport(0.7f, 0.3f));
    m_App.RunFrames(1);
    EXPECT_NEAR(LabelViewport().x, 0.7f, 0.01f);
    EXPECT_NEAR(LabelViewport().y, 0.3f, 0.01f);
    // Near the view the label still follows; well off it, it keeps its last place.
    ball->transform().set_position(AtViewport(1.1f, 0.5f));
    m_App.RunFrames(1);
    EXPECT_NEAR(LabelViewport().x, 1.1f, 0.01f);
    ball->transform().set_position(AtViewport(1.3f, 0.5f));
    m_App.RunFrames(1);
    EXPECT_NEAR(LabelViewport().x, 1.1f, 0.01f);

    bind->set_followTransform(nullptr);
    ball->transform().set_position(AtViewport(0.2f, 0.2f));
    m_App.RunFrames(2);
    EXPECT_NEAR(LabelViewport().x, 0.2f, 0.01f);
    ball->transform().set_position(AtViewport(0.9f, 0.9f));
    m_App.RunFrames(2);
    EXPECT_NEAR(LabelViewport().x, 0.2f, 0.01f);

    // A followed object destroyed under a live binding is logged, not followed.
    bind->set_followTransform(&ball->transform());
    engine::Object::Destroy(ball);
    m_App.RunFrames(2);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "WorldUIBinding"));
}

TEST_F(WorldUITest, TheWorldPanelPlaysTheClickEffectAtEveryPress) {
    engine::GameObject* effect = engine::GameObject::Create("Eff_Click");
    effect->SetActive(false);
    GameObjectPoolMgr::S()->AddPool(WorldUIPanel::kClickEffect, PoolPrefab(effect), 4, 1);
    m_Mgr->OpenPanel(UIID::WorldUIPanel);
    m_App.RunFrames(2);
    WorldUIPanel* panel = WorldUIPanel::S();
    ASSERT_NE(panel, nullptr);
    engine::Transform* root = panel->m_EffectRoot.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->childCount(), 0);
    m_App.Tap({100, 100});
    m_App.RunFrames(2);
    m_App.Tap({300, 500});
    m_App.RunFrames(2);
    EXPECT_EQ(root->childCount(), 2);

    m_Log.Clear();
    WorldMgr::S();
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Failed to Find WorldRoot!"));
}

} // namespace
} // namespace QX::testpanels
