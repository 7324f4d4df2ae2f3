/*
 * Tests the helpers for scene objects, GameExtensions and Helper, on a small tree inside a
 * headless engine. The fixture builds the same six objects for every scene test, and Walk and
 * Layers read the tree back in breadth-first order, so the expected lists depend on the order of
 * creation. The handler and enum tests rely on types registered with the engine before the tests
 * run. Color parsing, enum parsing and array merging need no scene and stand apart from the
 * fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/types/TypeRegistry.h"
#include "framework/GameExtensions.h"
#include "framework/LayerDefine.h"
#include "framework/SceneHelper.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace QX::scene_extensions_test {

class GoodHandler : public BasicHandler {};
class OtherHandler : public BasicHandler {};
// Fails in its constructor, to show that CreateHandler turns the exception into a null result and
// an Error line.
class ThrowingHandler : public BasicHandler {
public:
    ThrowingHandler() { throw std::runtime_error("handler cannot start"); }
};
// Registered but not derived from BasicHandler, so its name is known and still yields no handler.
class NotAHandler {};

enum class Fruit { Apple, Pear };

} // namespace QX::scene_extensions_test

// Registration names the types in full from global scope, while the tests look them up by short
// name, such as "GoodHandler".
ENGINE_CLASS(QX::scene_extensions_test::GoodHandler, QX::BasicHandler) {}
ENGINE_CLASS(QX::scene_extensions_test::OtherHandler, QX::BasicHandler) {}
ENGINE_CLASS(QX::scene_extensions_test::ThrowingHandler, QX::BasicHandler) {}
ENGINE_CLASS(QX::scene_extensions_test::NotAHandler, void) {}
// Lists the values by name, which is what lets GetStringEnum turn "Pear" into Fruit::Pear.
ENGINE_ENUM(QX::scene_extensions_test::Fruit, ENGINE_ENUM_VALUE(QX::scene_extensions_test::Fruit, Apple),
            ENGINE_ENUM_VALUE(QX::scene_extensions_test::Fruit, Pear));

namespace QX::scene_extensions_test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Compares with a tolerance, because positions and angles pass through float transforms and rarely
// land on exact values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(HexToColorTest, PairsAreBytesOverTwoFiftyFive) {
    struct Case {
        std::string hex;
        bool alpha;
        engine::Color color;
    };
    // A pair that is missing or not hexadecimal counts as 0, so "GG0010" keeps just its blue, 16 /
    // 255. Without the alpha flag a fourth pair is ignored and alpha is 1; with the flag a missing
    // pair makes it 0.
    const std::vector<Case> cases = {
        {"FF8000", false, {1, 128 / 255.f, 0, 1}},
        {"ff8000", false, {1, 128 / 255.f, 0, 1}},
        {"00FF0080", true, {0, 1, 0, 128 / 255.f}},
        {"00FF0080", false, {0, 1, 0, 1}},
        {"GG0010", false, {0, 0, 16 / 255.f, 1}},
        {"FF", false, {1, 0, 0, 1}},
        {"", true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Color color = GameExtensions::HexToColor(c.hex, c.alpha);
        EXPECT_NEAR(color.r, c.color.r, 1e-5f) << c.hex;
        EXPECT_NEAR(color.g, c.color.g, 1e-5f) << c.hex;
        EXPECT_NEAR(color.b, c.color.b, 1e-5f) << c.hex;
        EXPECT_NEAR(color.a, c.color.a, 1e-5f) << c.hex;
    }
    EXPECT_NEAR(GameExtensions::HexToColor("FF8000", false).g, 0.50196f, 1e-5f);
}

TEST(GetStringEnumTest, NamesParseAndOthersDoNot) {
    EXPECT_EQ(GameExtensions::GetStringEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(GameExtensions::GetStringEnum<Fruit>("Plum"), std::nullopt);
}

class SceneExtensionsTest : public ::testing::Test {
protected:
    // root
    //   A (layer 3)
    //     X
    //     C (layer 3)
    //   X
    //   B
    void SetUp() override {
        // Siblings keep their order of creation, and the expected walks and child lists below rely
        // on it.
        m_Root = GameObject::Create("root");
        m_A = GameObject::Create("A", &m_Root->transform());
        m_DeepX = GameObject::Create("X", &m_A->transform());
        m_C = GameObject::Create("C", &m_A->transform());
        m_X = GameObject::Create("X", &m_Root->transform());
        m_B = GameObject::Create("B", &m_Root->transform());
        m_A->set_layer(3);
        m_C->set_layer(3);
    }
    std::vector<std::string> Walk() {
        std::vector<std::string> names;
        GameExtensions::IterateGameObject(*m_Root, [&](GameObject& o) { names.push_back(o.name()); });
        return names;
    }
    // Layers in walk order: root, A, X, B, then A's children X and C. The tree starts as 0, 3, 0,
    // 0, 0, 3.
    std::vector<int> Layers() {
        std::vector<int> layers;
        GameExtensions::IterateGameObject(*m_Root, [&](GameObject& o) { layers.push_back(o.layer()); });
        return layers;
    }

    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
    // The fixture just remembers these and deletes nothing itself; m_DeepX is the X below A, m_X
    // the one directly below root.
    GameObject *m_Root = nullptr, *m_A = nullptr, *m_DeepX = nullptr, *m_C = nullptr, *m_X = nullptr, *m_B = nullptr;
};

TEST_F(SceneExtensionsTest, WalksAreBreadthFirstAndSearchesDepthFirst) {
    EXPECT_EQ(Walk(), (std::vector<std::string>{"root", "A", "X", "B", "X", "C"}));
    GameExtensions::IterateGameObject(*m_Root, nullptr);
    // A is searched before the later sibling X is compared.
    EXPECT_EQ(Helper::FindChildRecursively(&m_Root->transform(), "X"), &m_DeepX->transform());
    // The single search leaves out the object it starts from, while the search for all matches
    // further down includes it and finds one "root".
    EXPECT_EQ(Helper::FindChildRecursively(&m_Root->transform(), "root"), nullptr);
    EXPECT_EQ(Helper::FindChildRecursively(nullptr, "X"), nullptr);
    EXPECT_EQ(Helper::FindChildrenRecursively(&m_Root->transform(), "X").size(), 2u);
    EXPECT_EQ(Helper::FindChildrenRecursively(&m_Root->transform(), "root").size(), 1u);
    EXPECT_EQ(Helper::FindChildrenRecursively<Transform>(&m_Root->transform(), "C"),
              std::vector<Transform*>{&m_C->transform()});
    EXPECT_EQ(Helper::FindChildComponent<Transform>(&m_Root->transform(), "A/C"), &m_C->transform());
    // An empty path finds nothing rather than the starting object.
    EXPECT_EQ(Helper::FindChildComponent<Transform>(&m_Root->transform(), ""), nullptr);
    EXPECT_EQ(GameExtensions::GetChildTrsList(m_Root->transform()),
              (std::vector<Transform*>{&m_A->transform(), &m_X->transform(), &m_B->transform()}));
}

TEST_F(SceneExtensionsTest, LayersAreSetPassedAndSwitched) {
    // The second argument is the new layer and the third the one to replace, so just A and C, both
    // in layer 3, move to 10.
    Helper::SwitchLayerRecursively(m_Root, LayerDefine::LAYER_HIDE_UI, 3);
    EXPECT_EQ(Layers(), (std::vector<int>{0, 10, 0, 0, 0, 10}));
    Helper::SwitchLayerRecursively(m_Root, 0, 0);
    EXPECT_EQ(Layers(), (std::vector<int>{0, 10, 0, 0, 0, 10}));
    // Copies A's layer, 10 by now, to root and everything below it.
    Helper::PassLayer(m_A, m_Root);
    EXPECT_EQ(Layers(), std::vector<int>(6, 10));
    GameExtensions::SetAllLayer(*m_Root, LayerDefine::LAYER_UI);
    EXPECT_EQ(Layers(), std::vector<int>(6, 5));
    Helper::SetLayerRecursively(nullptr, 1);
}

TEST_F(SceneExtensionsTest, ParentingAndAncestry) {
    EXPECT_TRUE(Helper::IsMyChild(&m_Root->transform(), &m_C->transform()));
    EXPECT_TRUE(Helper::IsMyChild(&m_A->transform(), &m_C->transform()));
    // A grandchild counts as a child above, but an object is not its own child.
    EXPECT_FALSE(Helper::IsMyChild(&m_C->transform(), &m_C->transform()));
    EXPECT_FALSE(Helper::IsMyChild(&m_B->transform(), &m_C->transform()));

    m_B->transform().set_localPosition({5, 5, 5});
    m_B->transform().set_localScale({2, 2, 2});
    // This form also clears the local placement, so B ends at A's origin with scale 1 whatever it
    // had before.
    Helper::SetParent(m_B, m_A);
    EXPECT_EQ(m_B->transform().parent(), &m_A->transform());
    EXPECT_EQ(m_B->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(m_B->transform().localScale(), Vector3::one());
    Helper::SetParent(&m_B->transform(), nullptr, false);
    EXPECT_EQ(m_B->transform().parent(), nullptr);
    // The cast gives the null a type, so that the GameObject form is called. B has no parent at
    // this point and keeps none.
    Helper::SetParent(m_B, static_cast<GameObject*>(nullptr));
    EXPECT_EQ(m_B->transform().parent(), nullptr);

    Helper::DestroyChildren(&m_A->transform());
    // No frame has run since the call, so the children must leave their parent at once and not at
    // the end of the frame.
    EXPECT_EQ(m_A->transform().childCount(), 0);
    EXPECT_EQ(Helper::FindChildRecursively(&m_Root->transform(), "C"), nullptr);
}

TEST_F(SceneExtensionsTest, PlacementSettersChangeOnlyWhatTheyName) {
    Transform& a = m_A->transform();
    // Moves the parent so that world and local x differ by 10, which tells a world setter from a
    // local one.
    m_Root->transform().set_localPosition({10, 0, 0});
    a.set_localPosition({1, 2, 3});
    // World x becomes 0, which is -10 relative to the parent at 10; y and z stay.
    GameExtensions::SetX(a, 0);
    ExpectNear(a.localPosition(), {-10, 2, 3});
    GameExtensions::SetLocalZ(a, 7);
    ExpectNear(a.position(), {0, 2, 7});
    GameExtensions::SetAngle(*m_A, {0, 90, 0});
    ExpectNear(a.localEulerAngles(), {0, 90, 0});

    m_X->transform().set_position({0, 5, 0});
    // Height is ignored: from (0, 5, 0) the target lies 95 up and 10 along z, yet forward stays
    // level at (0, 0, 1).
    GameExtensions::LookAtXZ(m_X->transform(), {0, 100, 10});
    ExpectNear(m_X->transform().forward(), {0, 0, 1});
    GameExtensions::LookAtXZ(m_X->transform(), {-10, -3, 0});
    ExpectNear(m_X->transform().forward(), {-1, 0, 0});

    GameExtensions::Reset(*m_A);
    ExpectNear(a.localPosition(), Vector3::zero());
    ExpectNear(a.localEulerAngles(), Vector3::zero());
    // A component that is already there is returned instead of a second one being added.
    EXPECT_EQ(Helper::AddComponent<Transform>(m_A), &a);
}

TEST_F(SceneExtensionsTest, HandlersAreMadeByClassName) {
    EXPECT_NE(dynamic_cast<GoodHandler*>(GameExtensions::CreateHandler("GoodHandler").get()), nullptr);
    EXPECT_NE(GameExtensions::CreateHandler<GoodHandler>("GoodHandler"), nullptr);
    EXPECT_EQ(GameExtensions::CreateHandler("NotAHandler"), nullptr);
    EXPECT_EQ(GameExtensions::CreateHandler(""), nullptr);
    // A class of the wrong kind and an empty name are refused silently, whereas the unknown name
    // and the failing constructor below each leave an Error line.
    EXPECT_TRUE(m_Log.Entries().empty());

    EXPECT_EQ(GameExtensions::CreateHandler("Nope"), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Not Find Handler Class:Nope"));
    EXPECT_EQ(GameExtensions::CreateHandler("ThrowingHandler"), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "handler cannot start"));
    // The typed form throws when the class exists but is of another type, so null is not the sole
    // sign of failure.
    EXPECT_THROW(GameExtensions::CreateHandler<GoodHandler>("OtherHandler"), std::bad_cast);
}

TEST_F(SceneExtensionsTest, DelayedCallsCountRealTimeAndStopWithTheirOwner) {
    class Owner : public engine::MonoBehaviour {};
    Owner* owner = m_A->AddComponent<Owner>();
    Owner* doomed = m_B->AddComponent<Owner>();
    std::vector<std::string> calls;
    // Scaled time stands still from here on, so a delayed call that runs at all must be counting
    // real time.
    engine::Time::set_timeScale(0);
    GameExtensions::CallWithDelay(
        *owner, [&] { calls.push_back("half"); }, 0.5f);
    GameExtensions::CallWithDelay(
        *owner, [&] { calls.push_back("next"); }, 0);
    GameExtensions::CallWithDelay(
        *doomed, [&] { calls.push_back("doomed"); }, 0.2f);
    // Even a delay of 0 waits for the next frame and does not run inside CallWithDelay.
    EXPECT_TRUE(calls.empty());
    m_App.RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
    // Its call is due at 0.2 s, well inside the next run, so its absence shows that it ended with
    // its owner.
    engine::Object::Destroy(m_B);
    m_App.RunFor(0.4);
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
    // The runs now add up to more than 0.6 s, past the 0.5 s that the first 0.4 s had not reached.
    m_App.RunFor(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "half"}));
}

TEST(MergerArrayTest, JoinsInOrderOrGivesNothing) {
    const std::vector<int> first{1, 2}, second{3};
    EXPECT_EQ(Helper::MergerArray(&first, &second), (std::vector<int>{1, 2, 3}));
    // One missing array empties the whole result; the elements of the other are not kept.
    EXPECT_TRUE(Helper::MergerArray<int>(&first, nullptr).empty());
}

} // namespace
} // namespace QX::scene_extensions_test
