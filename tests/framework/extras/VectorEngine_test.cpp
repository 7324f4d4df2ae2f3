/*
 * Checks a nearest-point search: an engine holds vectors, scores them against a target by weighted
 * squared distance, and gives back the one with the lowest score. A vector can adjust its own
 * score and stores the result, so tests read scores from the points after a query. The query also
 * leaves the engine's data in ascending order of score. Further tests cover ratio-based scoring,
 * component bounds and the tester component that logs the closest names.
 */
#include "framework/extras/VectorEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/extras/VectorEngineTester.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

std::shared_ptr<VectorData> Point(std::vector<float> components) {
    auto data = std::make_shared<VectorData>(static_cast<int>(components.size()));
    data->setVectorRawData(std::move(components));
    return data;
}

std::string NameAt(const VectorEngine& engine, int index) {
    // Valid only for an engine filled with VectorDataTester points and an index in range, because
    // GetData gives null outside it.
    return static_cast<const VectorDataTester&>(*engine.GetData(index)).name;
}

TEST(VectorEngineTest, QueryGivesTheClosestAndSortOrdersTheRest) {
    VectorEngine engine(3);
    AddDemonstrationPoints(engine);
    const VectorDataTester target("Target", 4.2f, 0.1f, 0);
    auto best = engine.Query(target);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(static_cast<const VectorDataTester&>(*best).name, "X4");
    EXPECT_EQ(NameAt(engine, 1), "X5");
    EXPECT_EQ(NameAt(engine, 2), "X3");
    EXPECT_EQ(NameAt(engine, 3), "X2");
    // The target is 0.2 and 0.1 away from (4, 0, 0) on two axes: 0.04 + 0.01 = 0.05.
    EXPECT_NEAR(best->vectorScore(), 0.05f, 1e-5f);
    for (int i = 1; i < 15; ++i) EXPECT_LE(engine.GetData(i - 1)->vectorScore(), engine.GetData(i)->vectorScore());
    EXPECT_EQ(engine.GetData(-1), nullptr);
    EXPECT_EQ(engine.GetData(15), nullptr);
}

TEST(VectorEngineTest, EmptyEngineGivesNothing) {
    VectorEngine engine(2);
    const VectorData target;
    EXPECT_EQ(engine.Query(target), nullptr);
    engine.SortData(target);
    EXPECT_EQ(engine.GetData(0), nullptr);
}

TEST(VectorEngineTest, WeightsScaleEachDimension) {
    struct Case {
        std::vector<float> weight;
        float expected;
    };
    // The squared differences are 1 and 4, and a weight multiplies the square: {2, 1} gives 2 x 1
    // + 1 x 4 = 6. No weights at all count as 1 for each dimension.
    const std::vector<Case> cases = {
        {{}, 5},
        {{1, 1}, 5},
        {{2, 1}, 6},
        {{0, 1}, 4},
        {{1, 0}, 1},
        // Weights shorter than the target stop the sum where they end.
        {{3}, 3},
    };
    const auto target = Point({1, 2});
    const auto origin = Point({0, 0});
    for (const Case& c : cases) {
        VectorEngine engine(2, c.weight);
        EXPECT_FLOAT_EQ(engine.SqrMagnitude(*target, *origin), c.expected) << ::testing::PrintToString(c.weight);
    }
}

TEST(VectorEngineTest, ZeroWeightMakesADimensionIrrelevantToTheChoice) {
    VectorEngine engine(2, {1, 0});
    // Unweighted, the first point would win with 100 against 2501. With the second dimension at
    // weight 0 the scores are 100 and 1.
    engine.AddSourceData(std::vector<std::shared_ptr<VectorData>>{Point({10, 0}), Point({1, 50})});
    auto best = engine.Query(*Point({0, 0}));
    EXPECT_EQ(best->vectorRawData(), (std::vector<float>{1, 50}));
}

TEST(VectorEngineTest, TargetDimensionBoundsTheDistance) {
    VectorEngine engine(3);
    VectorData target(1);
    // Three raw components do not widen a target made with dimension 1, so the two 100s are
    // ignored.
    target.setVectorRawData({1, 100, 100});
    EXPECT_FLOAT_EQ(engine.SqrMagnitude(target, *Point({0, 0, 0})), 1);
    EXPECT_FLOAT_EQ(engine.SqrMagnitude(VectorData(0), *Point({5, 5, 5})), 0);
}

TEST(VectorEngineTest, ScoresPassThroughTheSubclassAdjustment) {
    struct Penalised : VectorData {
        using VectorData::VectorData;
        float AdjustValue(float value) const override { return value + 100; }
    };
    VectorEngine engine(1);
    auto penalised = std::make_shared<Penalised>(1);
    penalised->Set(0, 1);
    engine.AddSourceData(penalised);
    engine.AddSourceData(Point({5}));
    auto best = engine.Query(*Point({1}));
    // The penalised point matches the target exactly but scores 0 + 100, so the other wins with (5
    // - 1) squared = 16.
    EXPECT_EQ(best->vectorRawData(), (std::vector<float>{5}));
    EXPECT_FLOAT_EQ(penalised->vectorScore(), 100);
}

TEST(VectorEngineTest, RatioScoresFollowTheirBands) {
    struct Case {
        float target;
        float source;
        float sqrMagnitude2;
        float singleAxis;
    };
    // r is target / source. The third column is written as the band's score plus the squared
    // distance: for 3 against 1, (3 - 1.5) x -50 + 200 = 125, plus 4.
    const std::vector<Case> cases = {
        {0.5f, 1, 0, 0},             // below 0.8: nothing, not even the distance
        {0.9f, 1, 90 + 0.01f, 90},   // r x 100
        {1.1f, 1, 200 + 0.01f, 200}, // (r - 1) x 1000 + 100
        {1.5f, 1, 200 + 0.25f, 0},   // (r - 1.5) x -50 + 200; single axis (r - 1.2) x -1000 + 300
        {3, 1, 125 + 4, 100},        // single axis flat from 2 on
        {1, 0, 0, 0},                // no ratio to a zero component
    };
    VectorEngine engine(1);
    for (const Case& c : cases) {
        EXPECT_NEAR(engine.SqrMagnitude2(*Point({c.target}), *Point({c.source})), c.sqrMagnitude2, 1e-3f) << c.target;
        EXPECT_NEAR(VectorEngine::CalculateSingleAxis(c.target, c.source), c.singleAxis, 1e-3f) << c.target;
    }
}

TEST(VectorDataTest, ComponentCountFollowsTheMostDerivedDimension) {
    EXPECT_EQ(VectorData().vectorRawData().size(), 2u);
    EXPECT_EQ(VectorData(4).vectorRawData().size(), 4u);
    const VectorDataTester tester("t", 1, 2, 3);
    EXPECT_EQ(tester.vectorRawData(), (std::vector<float>{1, 2, 3}));

    testing_support::CapturedLog log;
    VectorData data;
    // Index 2 is the first past the end of the default two components: the write is dropped and
    // logged, and a bad read gives 0.
    data.Set(2, 1);
    EXPECT_EQ(data[-1], 0);
    EXPECT_EQ(data.vectorRawData(), (std::vector<float>{0, 0}));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"VectorData Index Out Of Range:2", "VectorData Index Out Of Range:-1"}));
}

TEST(VectorEngineTesterTest, EditedTargetLogsTheThreeClosestOnceWhenTicked) {
    testsupport::HeadlessApp app;
    testing_support::CapturedLog log;
    auto* tester = engine::GameObject::Create("Tester")->AddComponent<VectorEngineTester>();
    tester->m_TargetValue = {4.2f, 0.1f, 0};
    tester->OnValidate();
    EXPECT_TRUE(log.Lines().empty());
    // The flag works as a one-shot button: a validation that finds it set logs the result and
    // clears it, so the next one stays quiet.
    tester->m_Debug = true;
    tester->OnValidate();
    EXPECT_FALSE(tester->m_Debug);
    tester->OnValidate();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Result:X4,X5,X3"}));
}

} // namespace
} // namespace QX
