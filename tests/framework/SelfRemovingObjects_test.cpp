/*
 * Runs two self-timing components in a headless app: one sends its object back to a pool, the
 * other deactivates its object. The objects come from JSON templates, so the type and field names
 * in that text are exercised along with the behaviour. Tests move time with RunFor and bracket an
 * expiry with one run that stops shortly before it and another that ends shortly after. Setting
 * the time scale to 0 shows that the countdowns follow game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/AutoDisableBehaviour.h"
#include "framework/AutoRecycleGameObject.h"
#include "resources/GameObjectPool.h"
#include "resources/GameObjectPoolMgr.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

using engine::GameObject;

// When the JSON does not parse, the failure is recorded with the text and null is returned; the
// test is not stopped here.
std::shared_ptr<const engine::Template> TemplateOf(const std::string& json) {
    std::shared_ptr<const engine::Template> parsed = engine::Template::Parse(json, "test");
    EXPECT_TRUE(parsed) << json;
    return parsed;
}

// A pool of sparks that recycle themselves, taken onto an active stage.
class AutoRecycleTest : public ::testing::Test {
protected:
    AutoRecycleTest() {
        GameObjectPoolMgr::S()->AddPool("Spark", TemplateOf(R"({"name": "Spark",
            "components": [{"type": "AutoRecycleGameObject"}]})"),
                                        0, 0);
        // Held so that tests can read currentCount, which tells whether the spark has come back.
        m_Pool = GameObjectPoolMgr::S()->group().GetPool("Spark");
    }

    // Parenting to the stage is what OnStage later looks for, so a spark has to come from here for
    // that check to mean anything.
    GameObject* Take() {
        GameObject* spark = GameObjectPoolMgr::S()->Allocate("Spark");
        spark->transform().SetParent(&m_Stage->transform(), false);
        return spark;
    }
    // Both halves are needed: a spark that is inactive but still under the stage counts as gone,
    // and so does an active one under another parent.
    bool OnStage(GameObject* spark) const {
        return spark->activeInHierarchy() && spark->transform().parent() == &m_Stage->transform();
    }

    // Declared first, so the app exists before the stage is created in it and outlives the pool
    // pointer.
    testsupport::HeadlessApp m_App;
    GameObject* m_Stage = GameObject::Create("Stage");
    std::shared_ptr<GameObjectPool> m_Pool;
};

TEST_F(AutoRecycleTest, ReturnsToItsPoolOneSecondAfterActivation) {
    GameObject* spark = Take();
    AutoRecycleGameObject* recycler = spark->GetComponent<AutoRecycleGameObject>();
    EXPECT_GT(recycler->timer(), 0);
    m_App.RunFor(0.9);
    EXPECT_TRUE(OnStage(spark));
    // 0.9 + 0.15 = 1.05 seconds, just past the one-second delay.
    m_App.RunFor(0.15);
    EXPECT_FALSE(OnStage(spark));
    EXPECT_EQ(m_Pool->currentCount(), 1);
    // -1 marks that no countdown is running; a running one has a timer above 0.
    EXPECT_EQ(recycler->timer(), -1);
    // Taken again, it counts afresh.
    EXPECT_EQ(Take(), spark);
    m_App.RunFor(0.9);
    EXPECT_TRUE(OnStage(spark));
    m_App.RunFor(0.15);
    EXPECT_EQ(m_Pool->currentCount(), 1);
}

TEST_F(AutoRecycleTest, DeactivationDropsTheCountdownAndReactivationStartsANewOne) {
    GameObject* spark = Take();
    m_App.RunFor(0.5);
    spark->SetActive(false);
    EXPECT_EQ(spark->GetComponent<AutoRecycleGameObject>()->timer(), -1);
    spark->SetActive(true);
    // The first countdown would have ended here.
    m_App.RunFor(0.6);
    EXPECT_TRUE(OnStage(spark));
    // 0.6 + 0.5 = 1.1 seconds since the reactivation, so the second countdown is over.
    m_App.RunFor(0.5);
    EXPECT_FALSE(OnStage(spark));
    EXPECT_EQ(m_Pool->currentCount(), 1);
    // Running on shows that nothing left from either countdown changes the pool again.
    m_App.RunFor(2);
    EXPECT_EQ(m_Pool->currentCount(), 1);
}

TEST_F(AutoRecycleTest, StoppedGameTimeHoldsTheCountdown) {
    GameObject* spark = Take();
    engine::Time::set_timeScale(0);
    m_App.RunFor(3);
    EXPECT_TRUE(OnStage(spark));
    engine::Time::set_timeScale(1);
    // The three seconds at scale 0 counted for nothing, so more than a full second is still
    // needed.
    m_App.RunFor(1.05);
    EXPECT_FALSE(OnStage(spark));
}

class AutoDisableTest : public ::testing::Test {
protected:
    // The fields text is spliced in unchanged and must itself be a JSON object; "{}" sets no
    // field.
    GameObject* Make(const std::string& fields) {
        return TemplateOf(R"({"name": "Flash", "components": [{"type": "AutoDisableBehaviour", "fields": )" + fields +
                          "}]}")
            ->Instantiate();
    }

    testsupport::HeadlessApp m_App;
};

TEST_F(AutoDisableTest, DelayFromTheTemplateDeactivatesOnGameTimeOnly) {
    GameObject* flash = Make(R"({"m_DelayTime": 0.5})");
    AutoDisableBehaviour* disabler = flash->GetComponent<AutoDisableBehaviour>();
    EXPECT_FLOAT_EQ(disabler->delayTime(), 0.5f);
    // The timer is already registered right after Instantiate; an ID of 0 means there is none.
    EXPECT_GT(disabler->timeItemID(), 0);
    engine::Time::set_timeScale(0);
    m_App.RunFor(2);
    EXPECT_TRUE(flash->activeSelf());
    engine::Time::set_timeScale(1);
    m_App.RunFor(0.4);
    EXPECT_TRUE(flash->activeSelf());
    // 0.4 + 0.15 = 0.55 seconds of game time, past the 0.5 delay; the two seconds at scale 0 do
    // not count.
    m_App.RunFor(0.15);
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_EQ(disabler->timeItemID(), 0);
}

TEST_F(AutoDisableTest, EarlyDeactivationLeavesNoTimerAndEachActivationCountsAnew) {
    GameObject* flash = Make(R"({"m_DelayTime": 0.5})");
    AutoDisableBehaviour* disabler = flash->GetComponent<AutoDisableBehaviour>();
    m_App.RunFor(0.3);
    flash->SetActive(false);
    EXPECT_EQ(disabler->timeItemID(), 0);
    flash->SetActive(true);
    // 0.3 + 0.3 = 0.6 seconds since the first activation: a timer surviving the deactivation would
    // have fired by now.
    m_App.RunFor(0.3);
    EXPECT_TRUE(flash->activeSelf());
    m_App.RunFor(0.25);
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(AutoDisableTest, NoDelayNeverDeactivates) {
    // A missing field and an explicit 0 must act alike: no timer is registered at all.
    for (const std::string& fields : {std::string("{}"), std::string(R"({"m_DelayTime": 0})")}) {
        GameObject* flash = Make(fields);
        EXPECT_EQ(flash->GetComponent<AutoDisableBehaviour>()->timeItemID(), 0) << fields;
        m_App.RunFor(3);
        EXPECT_TRUE(flash->activeSelf()) << fields;
    }
}

} // namespace
} // namespace QX
