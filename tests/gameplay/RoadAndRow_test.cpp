// The road and the item row of the play scene as the game starts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "framework/EventID.h"
#include "framework/RandomHelper.h"
#include "gameplay/CameraControl.h"
#include "gameplay/EffectControl.h"
#include "gameplay/Fruit.h"
#include "gameplay/FruitManager.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "gameplay/TemplateLoad.h"
#include "resources/GameObjectPoolMgr.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/PlaySceneFixture.h"
#include "ui/ParticleCtrller.h"

namespace QX {
namespace {

// Starts the play scene for each test and works on its road, item row and effects through their
// singletons, either by letting frames run or by calling one step such as AddSpeed, Respawn or
// OneSpawn and reading the managers' state afterwards. Level, mode, speed and hold time are
// written into the shared managers first, because those steps read them from there. Things travel
// towards larger z, so slot 0 of the row is the foremost and later slots lie behind it. One plain
// test at the end needs no scene and covers the rule for which cuts play an effect.
class RoadAndRowTest : public test::PlaySceneTest {
protected:
    RoadAndRowTest() { StartPlay(); }
    RoadManager& Road() { return *RoadManager::S(); }
    FruitManager& Row() { return *FruitManager::S(); }
    // World positions in ascending order, so the first is the rearmost segment and back() the
    // foremost, whatever order the road's list is in.
    std::vector<float> SegmentZ() {
        std::vector<float> z;
        for (const auto& segment : Road().m_RoadList) z.push_back(segment->transform().position().z);
        std::sort(z.begin(), z.end());
        return z;
    }
    static bool IsStone(const std::string& name) { return name.starts_with("Stone"); }
};

TEST_F(RoadAndRowTest, SegmentsJumpBehindTheRearmostOneSoTheRoadNeverShowsAGap) {
    std::vector<float> local;
    for (const auto& segment : Road().m_RoadList) local.push_back(segment->transform().localPosition().z);
    EXPECT_EQ(local, (std::vector<float>{7, -15, -37}));
    // Taken as units a second, the top speed of 3.5 covers 87.5 units in 25 s, just under four
    // segment lengths of 22, hence at least three jumps.
    Road().m_RoadSpeed = Road().m_RoadSpeedList[4];
    int jumps = 0;
    float front = SegmentZ().back();
    for (int frame = 0; frame < 60 * 25; ++frame) {
        m_App.RunFrames(1);
        const std::vector<float> z = SegmentZ();
        // Checked on each frame, since a gap could last for one frame only. The assertions end the
        // test at the first bad frame instead of repeating the failure up to 1500 times.
        ASSERT_NEAR(z[1] - z[0], 22, 1e-3);
        ASSERT_NEAR(z[2] - z[1], 22, 1e-3);
        ASSERT_LT(z[2], 22 + 0.1f) << "a segment past the exit jumps back within the step";
        // The foremost z grows while the road moves. It can only drop when the front segment has
        // gone to the back and the next one, 22 behind, has become the foremost.
        if (z[2] < front) ++jumps;
        front = z[2];
    }
    EXPECT_GE(jumps, 3);
}

TEST_F(RoadAndRowTest, SpeedLevelsFollowTheChopsAndTheReleasedHold) {
    struct Case {
        const char* what;
        int fromLevel;
        bool chop;
        float hold;
        int level;
        int tanTexts;
    };
    // The level is the hold in whole seconds, kept within 0 to 4: 3.7 gives 3, 5.5 and 6.5 give 4,
    // and -0.01 is cut to 0. A chop may only raise the level, so 1.2 leaves level 3 alone, while a
    // release takes the new value even if it is lower, as 0.99 takes level 3 to 0. The text event
    // comes with a chop that raises the level and not with a release.
    const Case cases[] = {
        {"a chop at 3.7 s raises level 2 to 3", 2, true, 3.7f, 3, 1},
        {"a chop at 4.2 s reaches the top level", 3, true, 4.2f, 4, 1},
        {"a chop may rise more than one level", 0, true, 3.1f, 3, 1},
        {"a chop at 5.x s keeps the top level", 4, true, 5.5f, 4, 0},
        {"a shorter hold on a chop never lowers it", 3, true, 1.2f, 3, 0},
        {"a release at 4.99 s gives level 4", 1, false, 4.99f, 4, 0},
        {"a release at 6.5 s gives level 4", 2, false, 6.5f, 4, 0},
        {"a release at 0.99 s gives level 0", 3, false, 0.99f, 0, 0},
        {"a slightly negative hold gives level 0", 3, false, -0.01f, 0, 0},
    };
    int tanTexts = 0;
    EventSystem::S().Register(EventID::TanText, OnEvent([&tanTexts](std::int32_t, const ObjectArray&) { ++tanTexts; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tanTexts = 0;
        Road().m_SpeedLevel = c.fromLevel;
        // Level and speed are set as a pair; a speed left at 0 would make AddSpeed treat the road
        // as stopped.
        Road().m_RoadSpeed = Road().m_RoadSpeedList[c.fromLevel];
        KnifeManager::S()->m_DurCutTime = c.hold;
        // A chop hands over its whole seconds, 3 for a hold of 3.7. A release passes -1, and its
        // level comes from the hold time stored in the knife manager.
        Road().AddSpeed(c.chop ? static_cast<int>(c.hold) : -1, c.chop);
        EXPECT_EQ(Road().m_SpeedLevel, c.level);
        EXPECT_FLOAT_EQ(Road().m_RoadSpeed, Road().m_RoadSpeedList[c.level]);
        EXPECT_EQ(tanTexts, c.tanTexts);
    }
    EXPECT_EQ(Road().m_RoadSpeedList, (std::array<float, 5>{2.3f, 2.6f, 2.9f, 3.2f, 3.5f}));

    // Even level 0 runs at 2.3, so a speed of 0 marks a stopped road. Neither a chop worth level 3
    // nor a release after 4 s may set it moving.
    Road().m_RoadSpeed = 0;
    Road().m_SpeedLevel = 0;
    Road().AddSpeed(3, true);
    KnifeManager::S()->m_DurCutTime = 4;
    Road().AddSpeed(-1, false);
    EXPECT_EQ(Road().m_SpeedLevel, 0) << "a stopped road keeps its level and speed";
    EXPECT_EQ(Road().m_RoadSpeed, 0);
}

TEST_F(RoadAndRowTest, TheTopSpeedLevelShowsSpeedLinesUntilTheLevelFalls) {
    Road().m_SpeedLevel = 3;
    Road().AddSpeed(4, true);
    // Collected after the chop, because the lines have to hang below the effect control by then.
    auto lines = EffectControl::S()->gameObject().GetComponentsInChildren<engine::ParticleSystem>();
    const auto speedLine =
        std::find_if(lines.begin(), lines.end(), [](auto* s) { return s->gameObject().name() == "SpeedLine_01"; });
    ASSERT_NE(speedLine, lines.end());
    // The object is pooled and not destroyed when the lines end, so the reference can still be
    // asked whether it is active.
    engine::GameObject& line = (*speedLine)->gameObject();
    m_App.RunFor(0.5);
    EXPECT_TRUE(line.activeInHierarchy());
    // A release after 2 s takes the level from 4 to 2, which ends the lines.
    KnifeManager::S()->m_DurCutTime = 2;
    Road().AddSpeed(-1, false);
    m_App.RunFor(0.1);
    EXPECT_FALSE(line.activeInHierarchy()) << "back in its pool";
}

TEST_F(RoadAndRowTest, LevelsAndTheModeDressTheRoad) {
    struct Case {
        int level;
        ModeType mode;
        const char* material;
        std::size_t copies;
        float copyLength;
    };
    // Level 13 appears twice to show that the mode alone can decide: normal mode leaves the
    // roadside empty, the other one puts four copies there. The length in the row without copies
    // is never read.
    const Case cases[] = {{10, ModeType::Normal, "RoadMat0", 4, 11},
                          {13, ModeType::Normal, "RoadMat1", 0, 0},
                          {7, ModeType::Normal, "RoadMat1", 4, 14.873f},
                          {13, ModeType::Aggresive, "RoadMat1", 4, 14.696f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Player().SetCurrentLevel(c.level);
        Player().SetModeType(c.mode);
        // Level and mode have to be set before this call, which picks the material and the
        // background from them.
        Road().CreateBg();
        m_App.RunFrames(1);
        for (const auto& segment : Road().m_RoadList)
            EXPECT_EQ(segment->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name(), c.material);
        ASSERT_EQ(Road().m_BackGroundList.size(), c.copies);
        // Starting at 1 gives three distances for four copies and no pass at all for none. The
        // list runs from front to back, so each difference is positive.
        for (std::size_t i = 1; i < c.copies; ++i)
            EXPECT_NEAR(Road().m_BackGroundList[i - 1]->transform().position().z -
                            Road().m_BackGroundList[i]->transform().position().z,
                        c.copyLength, 1e-3);
    }
}

TEST_F(RoadAndRowTest, ANewRowHasTenItemsEachBehindItsNeighbourByTheirHalfLengthsAndAGap) {
    FruitManager& row = Row();
    ASSERT_EQ(row.m_FruitList.size(), 10u);
    EXPECT_FLOAT_EQ(row.m_FruitList[0]->transform().localPosition().z, 0);
    for (std::size_t k = 1; k < 10; ++k) {
        const engine::GameObject& ahead = *row.m_FruitList[k - 1];
        const engine::GameObject& item = *row.m_FruitList[k];
        // The distance between the centres less half of each item leaves the free space. For
        // example, centres 1.5 apart with lengths 1 and 0.8 leave 1.5 - 0.5 - 0.4 = 0.6, the
        // widest gap allowed.
        const float gap = ahead.transform().localPosition().z - item.transform().localPosition().z -
                          ahead.GetComponent<Fruit>()->m_FruitLen / 2 - item.GetComponent<Fruit>()->m_FruitLen / 2;
        EXPECT_GE(gap, 0.5f - 1e-4f);
        EXPECT_LE(gap, 0.6f + 1e-4f);
        EXPECT_FLOAT_EQ(item.transform().localPosition().y, Road().m_RoadHeight);
    }
    const auto* first = row.m_FruitList[0]->GetComponent<FruitItemRootObj>();
    EXPECT_GE(first->m_ChildCount, 5) << "items are made of pieces cut across their length";
    EXPECT_EQ(first->m_ItemChildTransform.size(), static_cast<std::size_t>(first->m_ChildCount));
}

// What the row places over many seeded rows and refills, by level and kind.
struct RowCase {
    const char* name;
    int level;
    ItemType kind;
    std::set<std::string> items;  // the names an item may have (stones aside); empty: owned fruit
    std::set<std::string> stones; // the stones that may appear
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase;
// a failure then shows the name of the case.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class RowRulesTest : public RoadAndRowTest, public ::testing::WithParamInterface<RowCase> {};

// Draws 60 fresh rows and 40 single refills after each, which makes 600 first placements and 2400
// refills. The two are counted apart, since the rules on slot 0 and on neighbouring stones are
// checked for refills only.
TEST_P(RowRulesTest, PlacesTheLevelsItemsAndStonesByTheirRules) {
    const RowCase& c = GetParam();
    Player().SetCurrentLevel(c.level);
    FruitManager& row = Row();
    std::set<std::string> owned;
    for (const auto& info : *Player().m_UsedFruitsInfoList) owned.insert(info->GetFruitName());
    // An empty set in the case stands for the names of the fruit the player owns at this moment.
    const std::set<std::string>& items = c.items.empty() ? owned : c.items;

    std::map<std::string, int> initial, refill;
    int initialCount = 0, refillCount = 0;
    for (int r = 0; r < 60; ++r) {
        row.RecycleAllFruit(0, {});
        row.Respawn(static_cast<int>(c.kind));
        for (const auto& slot : row.m_FruitList) {
            ++initial[slot->name()];
            ++initialCount;
        }
        for (int n = 0; n < 40; ++n) {
            // OneSpawn fills the slot that m_index points to, so the index is set and the old item
            // given back before the call. Over 40 refills each slot is visited four times, from
            // front to back.
            row.m_index = n % 10;
            row.RecycleFruit(row.m_index);
            row.OneSpawn(static_cast<int>(c.kind));
            const std::string name = row.m_FruitList[row.m_index]->name();
            ++refill[name];
            ++refillCount;
            if (!IsStone(name)) continue;
            EXPECT_NE(row.m_index, 0) << "a refill never puts a stone into slot 0";
            // The expectation above does not end the test, so this guard is needed to keep a stone
            // in slot 0 from reading the slot at -1.
            if (row.m_index > 0) {
                EXPECT_FALSE(IsStone(row.m_FruitList[row.m_index - 1]->name())) << "nor behind a stone";
            }
        }
    }
    int initialStones = 0, refillStones = 0;
    // Walking pointers to the maps lets the address tell below which of the two counters a stone
    // belongs to.
    for (const auto* seen : {&initial, &refill}) {
        for (const auto& [name, count] : *seen) {
            if (IsStone(name)) {
                EXPECT_TRUE(c.stones.count(name)) << name;
                (seen == &initial ? initialStones : refillStones) += count;
            } else {
                EXPECT_TRUE(items.count(name)) << name;
            }
        }
    }
    if (c.stones.empty()) {
        EXPECT_EQ(initialStones + refillStones, 0);
    } else {
        // At one in ten, about 240 of the 2400 refills would be stones; the limit of an eighth is
        // 300. For the 600 first placements it is 75 against about 60.
        EXPECT_GT(refillStones, 0);
        EXPECT_LT(refillStones, refillCount / 8) << "about one draw in ten at most becomes a stone";
        EXPECT_LT(initialStones, initialCount / 8);
    }
}

const std::set<std::string> kStones = {"Stone0", "Stone1", "Stone2"};

// In these cases level 1 has no stones, levels 4, 8 and 12 have Stone0 alone, and levels 7 and 9
// have all three. The last case asks for vegetables but expects fruit names, because a kind with
// nothing owned falls back to owned fruit. The case names become parts of the test names, so they
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, RowRulesTest,
    ::testing::Values(RowCase{"FirstLevelHasNoStones", 1, ItemType::FRUIT, {}, {}},
                      RowCase{"GentleLevelOnlyBounces", 4, ItemType::FRUIT, {}, {"Stone0"}},
                      RowCase{"HardLevelHasEveryStone", 7, ItemType::FRUIT, {}, kStones},
                      RowCase{"GoldOnAMultipleOfEightIsChocolate",
                              8,
                              ItemType::GOLD,
                              {"Chocolate1", "Chocolate2", "Chocolate3"},
                              {"Stone0"}},
                      RowCase{
                          "GoldOtherwiseIsSushi", 12, ItemType::GOLD, {"Shousi1", "Shousi2", "Shousi3"}, {"Stone0"}},
                      RowCase{"AKindWithNoneOwnedShowsOwnedFruit", 9, ItemType::Vegetable, {}, kStones}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RoadAndRowTest, AnOrderedGiftTakesTheNextRefillEvenOverAStone) {
    FruitManager& row = Row();
    Player().SetCurrentLevel(7);
    for (int n = 0; n < 20; ++n) {
        // Set again in each pass, because the refill that places the gift also clears the flag.
        Player().m_IsCreatGift = true;
        // Runs through slots 1 to 9 and leaves out slot 0, where a refill puts no stone and the
        // gift would have nothing to override.
        row.m_index = 1 + n % 9;
        row.RecycleFruit(row.m_index);
        row.OneSpawn(static_cast<int>(ItemType::FRUIT));
        EXPECT_EQ(row.m_FruitList[row.m_index]->name(), "Gift");
        EXPECT_FALSE(Player().m_IsCreatGift);
    }
    row.m_index = 3;
    row.RecycleFruit(3);
    row.OneSpawn(static_cast<int>(ItemType::PILLOW));
    EXPECT_EQ(row.m_FruitList[3]->name(), "Pillow") << "the flag stays for the next item after the pillow";
}

TEST_F(RoadAndRowTest, OnceTheAimIsReachedOnePillowClosesTheRowSixBehindTheRearmostItem) {
    FruitManager& row = Row();
    LevelManager::S()->m_AimScore = 5;
    // A score equal to the aim already counts as reached.
    Player().SetScore(5);
    Road().m_RoadSpeed = Road().m_RoadSpeedList[4];
    // Items are told apart by address: what is in a slot now is old, and an unknown pointer in a
    // later frame is a new placement.
    std::set<engine::GameObject*> placed;
    for (const auto& slot : row.m_FruitList) placed.insert(slot.get());
    // The far edge of the last item, its centre less half its length. It is a local position, so
    // it still holds for comparison after the row has moved on.
    float rearmost =
        row.m_FruitList[9]->transform().localPosition().z - row.m_FruitList[9]->GetComponent<Fruit>()->m_FruitLen / 2;
    int pillows = 0, others = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        m_App.RunFrames(1);
        for (const auto& slot : row.m_FruitList) {
            engine::GameObject* item = slot.get();
            // Slots stay empty once their items are given back, since nothing but the pillow is
            // placed any more.
            if (!item || placed.count(item)) continue;
            placed.insert(item);
            if (item->name() != "Pillow") {
                ++others;
                continue;
            }
            ++pillows;
            // The pillow's near edge, its centre plus half its length, so that the 6 is free space
            // and not the distance between centres.
            const float front = item->transform().localPosition().z + item->GetComponent<Fruit>()->m_FruitLen / 2;
            EXPECT_NEAR(rearmost - front, 6, 1e-3);
            EXPECT_EQ(row.m_Pillow.get(), item);
        }
    }
    EXPECT_EQ(pillows, 1);
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(Player().GetIsCreatePillow());
}

TEST_F(RoadAndRowTest, ARowGivenUpLeavesTheTickWithEmptySlotsUntilTheNextRow) {
    FruitManager& row = Row();
    EventSystem::S().Send(EventID::RecyleAllFruit);
    // Three seconds of frames with all slots empty: the tick has to get through them without
    // touching a missing item or filling a slot by itself.
    m_App.RunFor(3);
    for (const auto& slot : row.m_FruitList) EXPECT_FALSE(slot) << "nothing is placed";
    row.Respawn(static_cast<int>(ItemType::FRUIT));
    EXPECT_TRUE(
        std::all_of(row.m_FruitList.begin(), row.m_FruitList.end(), [](const auto& slot) { return bool(slot); }));
}

TEST_F(RoadAndRowTest, ARowWhoseTemplateNeverLoadsIsSetUpAgainOnLaterFramesAFewTimesOnly) {
    // The row alone, without the level flow's own set-up.
    EventSystem::S().UnRegister(EventID::InitEvery, OnEvent(LevelManager::S(), &LevelManager::InitEvery));
    int setUps = 0;
    // Answers each request for a new set-up with the same row that cannot be built, so the
    // attempts would never end without the limit.
    EventSystem::S().Register(EventID::InitEvery, OnEvent([&](std::int32_t, const ObjectArray&) {
                                  ++setUps;
                                  Row().Respawn(static_cast<int>(ItemType::BANK));
                              }));
    Row().Respawn(static_cast<int>(ItemType::BANK));
    EXPECT_EQ(setUps, 0) << "not within the same call";
    // The new attempts come on later frames, so time has to pass before they can be counted. The
    // first Respawn is not one of them, which makes the count exactly kMaxRebuilds.
    m_App.RunFor(1);
    EXPECT_EQ(setUps, FruitManager::kMaxRebuilds);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Item row abandoned"));
}

TEST_F(RoadAndRowTest, AnAbandonedRowReleasesTheItemsItHadAlreadyPlaced) {
    Player().SetCurrentLevel(3);
    // Without this pool one of the three sushi names cannot be placed, while the other two still
    // can, so a row may fail after some of its items are down.
    GameObjectPoolMgr::S()->RemovePool("Shousi3", false);
    // Counts the gold still parented to the row. An item given back to its pool no longer hangs
    // there, whether or not a slot still pointed to it.
    const auto ridingGold = [&] {
        int riding = 0;
        for (int i = 0; i < Row().transform().childCount(); ++i)
            if (Row().transform().GetChild(i)->gameObject().name().starts_with("Shousi")) ++riding;
        return riding;
    };
    // A row may by chance not draw the missing name and succeed. If the three names came up evenly
    // and without stones, that would happen to about 2 rows in 100, so five attempts are ample. An
    // empty front slot shows that the row was abandoned and ends the loop.
    for (int attempt = 0; attempt < 5 && Row().m_FruitList.front(); ++attempt) {
        Row().RecycleAllFruit(0, {});
        Row().Respawn(static_cast<int>(ItemType::GOLD));
    }
    // Ends the test if no row failed, as the checks below would then prove nothing.
    ASSERT_TRUE(m_Log.Has(engine::LogChannel::Error, "Item row abandoned, no template for:Shousi3"));
    EXPECT_EQ(ridingGold(), 0) << "the gold placed before the missing one went back to its pool";
    for (const auto& slot : Row().m_FruitList) EXPECT_FALSE(slot);
}

TEST_F(RoadAndRowTest, APlayedEffectGoesBackToItsPoolAfterItsLifetime) {
    EffectControl& effects = *EffectControl::S();
    effects.PlayEffect(nullptr, {}, "Juice_01", EffectType::Juice);
    std::vector<engine::ParticleSystem*> systems = engine::FindObjectsOfType<engine::ParticleSystem>();
    const auto juice =
        std::find_if(systems.begin(), systems.end(), [](auto* s) { return s->gameObject().name() == "Juice_01"; });
    ASSERT_NE(juice, systems.end());
    // Kept across the run below: the effect is switched off and pooled, not destroyed, so it can
    // still be asked after 2.5 s.
    engine::GameObject& effect = (*juice)->gameObject();
    EXPECT_FLOAT_EQ(effect.transform().localPosition().z, EffectControl::kEffectZ);
    ASSERT_NE(effect.GetComponent<ParticleCtrller>(), nullptr);
    m_App.RunFor(0.5);
    EXPECT_TRUE(effect.activeInHierarchy());
    m_App.RunFor(2);
    EXPECT_FALSE(effect.activeInHierarchy()) << "back in its pool";
    // An effect name without a template leads to an error in the log and not to a crash. The text
    // is matched as it is logged, with the name directly before the message.
    effects.PlayEffect(nullptr, {}, "0", EffectType::Juice);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "0is not Exist"));
}

// Every template the play scene loads by name exists and is what its users expect.
TEST_F(RoadAndRowTest, EveryTemplateTheCodeNamesLoads) {
    struct Named {
        std::string name;
        std::set<std::string> tags; // none: any
    };
    std::vector<Named> names = {{"Road", {}}, {GameplayMgr::kPlayRootName, {}}};
    // An item of the collection is cut as a plain item or as one that starts the special row.
    for (int i = 0; i < Player().GetAllFruitCount(); ++i)
        names.push_back({Player().m_FruitInfoList->at(i)->GetFruitName(), {"Fruit", "Special"}});
    for (const auto& pool : FruitManager::FixedPools()) {
        const std::string name = pool.name;
        // Stones share one tag, chocolate and sushi are cut like fruit and carry its tag, and any
        // other fixed item must have its own name as its tag.
        names.push_back({name,
                         {name.starts_with("Stone")                                     ? "Stone"
                          : name.starts_with("Chocolate") || name.starts_with("Shousi") ? "Fruit"
                                                                                        : name}});
    }
    EffectControl& effects = *EffectControl::S();
    for (const auto* list : {&effects.m_EFJuiceNames, &effects.m_EFSpargingNames, &effects.m_EFClasticNames})
        for (const auto& name : *list) names.push_back({name, {}});
    for (const auto& pool : EffectControl::FixedPools()) names.push_back({pool.name, {}});
    for (const char* played : {"Clastic_01", "Clastic_02", "Juice_08", "Eff_Click"}) names.push_back({played, {}});
    // Held until all names have been tried and given back only after the last copy is destroyed.
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("every template");
    for (const Named& n : names) {
        SCOPED_TRACE(n.name);
        std::shared_ptr<const engine::Template> form = LoadTemplate(*loader, n.name);
        ASSERT_NE(form, nullptr);
        engine::GameObject* copy = form->Instantiate();
        ASSERT_NE(copy, nullptr);
        // Only items are listed with tags, and they need both components to be cut. The road, the
        // play root and the effects just have to load and instantiate.
        if (!n.tags.empty()) {
            EXPECT_TRUE(n.tags.contains(copy->tag())) << copy->tag();
            EXPECT_NE(copy->GetComponent<Fruit>(), nullptr);
            EXPECT_NE(copy->GetComponent<FruitItemRootObj>(), nullptr);
        }
        engine::Object::Destroy(copy);
    }
    loader->Recycle2Cache();
}

// A frame of the road with its row, drawn as the window would show it.
TEST_F(RoadAndRowTest, AScreenshotShowsTheRoadUnderTheRowAndColouredItemsOnIt) {
    auto renderer = engine::RenderSystem::Start(m_App.engine(), nullptr, 90, 160);
    // Start gives nothing back where no GL context can be made; the test is then skipped and does
    // not count as failed.
    if (!renderer) GTEST_SKIP() << "no GL context on this machine";
    // The raised knife stands in front of the first items.
    KnifeManager::S()->m_Knife->SetActive(false);
    m_App.RunFrames(2);
    engine::RenderPipeline::RenderFrame();
    const engine::Camera& camera = *CameraControl::S()->gameObject().GetComponent<engine::Camera>();
    // Projects a world point through the play camera and reads the pixel it falls on, so the
    // checks can name places on the road instead of screen coordinates.
    auto seen = [&camera](engine::Vector3 world) {
        const engine::Vector3 s = camera.WorldToScreenPoint(world);
        return engine::testing::GLTest::PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The spread between the strongest and the weakest channel: 0 for a grey of 120, 120, 120 and
    // 160 for a red of 200, 40, 40.
    auto saturation = [](engine::Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
    // Nearer the knife than the fog's start.
    for (float z : {-1.5f, -2.f}) {
        const engine::Color32 road = seen({0.8f, 0.01f, z});
        EXPECT_LT(saturation(road), 30) << "grey road beside the row at z " << z;
        // Grey alone would also fit a black or a white picture, so the brightness is bounded on
        // both sides.
        EXPECT_GT(road.r, 90);
        EXPECT_LT(road.r, 200);
    }
    int coloured = 0;
    for (int k = 0; k < 4; ++k) {
        const engine::GameObject& item = *Row().m_FruitList[static_cast<std::size_t>(k)];
        // Reads just above the item's centre. Three of the four have to be colourful, which leaves
        // room for one dull item.
        if (saturation(seen(item.transform().position() + engine::Vector3{0, 0.05f, 0})) > 80) ++coloured;
    }
    EXPECT_GE(coloured, 3) << "the items in front show their own colours";
}

} // namespace
} // namespace QX

namespace QX {
namespace {

// Counting starts at the first cut, so a period of 3 plays at cuts 1, 4 and 7 and a period of 2 at
// each odd cut. Two values are special: 0 plays on the first cut alone, and 1 does not play at
// all.
TEST(ItemEffects, PlayOnTheFirstCutAndEveryPeriodAfterIt) {
    struct Case {
        int times;
        std::vector<int> due; // of cuts 1 to 8
    };
    for (const Case& c : {Case{3, {1, 4, 7}}, Case{2, {1, 3, 5, 7}}, Case{0, {1}}, Case{1, {}}}) {
        std::vector<int> due;
        for (int cut = 1; cut <= 8; ++cut)
            if (FruitItemRootObj::EffectDue(cut, c.times)) due.push_back(cut);
        EXPECT_EQ(due, c.due) << "times " << c.times;
    }
}

} // namespace
} // namespace QX
