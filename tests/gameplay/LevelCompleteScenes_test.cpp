// The level-complete displays as the effect service switches them on after a win.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "gameplay/EffectControl.h"
#include "gameplay/Fruit.h"
#include "gameplay/LevelCompleteScenes.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

// Play is started in the constructor, so the player record and the effect service exist before a
// test body runs. The tests set the record first and switch a display on afterwards, because a
// display chooses what to show when it is activated.
class LevelCompleteScenesTest : public test::PlaySceneTest {
protected:
    LevelCompleteScenesTest() { StartPlay(); }
    engine::GameObject& Display(const char* name) {
        return EffectControl::S()->m_CompleteEffect->transform().Find(name)->gameObject();
    }
    // The `true` extends the search to inactive objects, so a scene can be fetched before its
    // display is switched on, as the gift box tests do.
    template <typename T>
    T& Scene(const char* display) {
        return *Display(display).GetComponentInChildren<T>(true);
    }
    // Counts by activeInHierarchy, so an item whose display is off counts as hidden even if its
    // own flag is on.
    static int Shown(const std::vector<engine::Ref<engine::GameObject>>& items) {
        return static_cast<int>(
            std::count_if(items.begin(), items.end(), [](const auto& item) { return item->activeInHierarchy(); }));
    }
    // The index is a position in m_FruitInfoList, and `at` throws when it is out of range.
    void Own(int index) { Player().AddUsedFruitInfo(Player().m_FruitInfoList->at(index)); }
};

TEST_F(LevelCompleteScenesTest, TheJuicerShowsOwnedFruitAndTakesTheNextColoursInTurn) {
    // Must be stored before the activation, which reads it as the first colour. Four items take 3,
    // 4, 0 and 1, wrapping after 4; the last one stays on the mesh and 2 is stored for the next
    // showing.
    engine::Preferences::SetInt(Juicer::kColourKey, 3);
    Display("Juicer").SetActive(true);
    Juicer& juicer = Scene<Juicer>("Juicer");
    ASSERT_EQ(juicer.m_Item.size(), 4u);
    EXPECT_EQ(Shown(juicer.m_Item), 4);
    for (const auto& item : juicer.m_Item) {
        const std::string material = item->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name();
        EXPECT_TRUE(material == "AppleMat" || material == "OrangeMat" || material == "BananaMat") << material;
        EXPECT_NE(item->GetComponent<engine::MeshCollider>(), nullptr);
    }
    EXPECT_EQ(juicer.m_JuicerMesh->sharedMaterial()->name(), "JuicerMat1") << "colours 3, 4, 0, 1 for four items";
    EXPECT_EQ(engine::Preferences::GetInt(Juicer::kColourKey, 0), 2);
    m_App.RunFor(3.3);
    EXPECT_EQ(Shown(juicer.m_Item), 0);
    // The colliders are checked one frame after the items are seen hidden, which leaves time for a
    // removal that takes effect at the end of a frame.
    m_App.RunFrames(1);
    for (const auto& item : juicer.m_Item) EXPECT_EQ(item->GetComponent<engine::MeshCollider>(), nullptr);
}

TEST_F(LevelCompleteScenesTest, TheSeasoningBottleKeepsItsItemsAndAKindOwnedByNoneShowsNothing) {
    Display("The seasoning bottle").SetActive(true);
    Juicer& bottle = Scene<Juicer>("The seasoning bottle");
    EXPECT_EQ(Shown(bottle.m_Item), 0) << "no vegetable owned";
    // Switched off and on again around the change of ownership, since the items are chosen on
    // activation.
    Display("The seasoning bottle").SetActive(false);
    Own(12);
    Display("The seasoning bottle").SetActive(true);
    EXPECT_EQ(Shown(bottle.m_Item), 4);
    // Meshes for this kind are counted from item 9, so item 12 uses mesh 3.
    EXPECT_EQ(bottle.m_Item[0]->GetComponent<engine::MeshFilter>()->sharedMesh(), bottle.m_Mesh[12 - 9]);
    m_App.RunFor(5);
    EXPECT_EQ(Shown(bottle.m_Item), 4);
}

TEST_F(LevelCompleteScenesTest, TheGiftBoxShowsChocolatesGoldOrSweetsByTheWonLevel) {
    GiftBox& box = Scene<GiftBox>("Gift box");
    Own(30);
    struct Case {
        int currentLevel;
        int chocolates, gold, sweets, sweetsLater;
    };
    // The current level is already one past the level won: 17 stands for a win of level 16, 13 for
    // 12 and 14 for 13.
    for (const Case& c : {Case{17, 4, 0, 0, 0}, Case{13, 0, 4, 0, 0}, Case{14, 0, 0, 4, 0}}) {
        SCOPED_TRACE(c.currentLevel);
        Player().SetCurrentLevel(c.currentLevel);
        Display("Gift box").SetActive(true);
        EXPECT_EQ(Shown(box.m_ChocolateItem), c.chocolates);
        EXPECT_EQ(Shown(box.m_Item), c.gold);
        EXPECT_EQ(Shown(box.m_SweetItem), c.sweets);
        if (c.gold) {
            EXPECT_EQ(box.m_Item[0]->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name(), "shousiMat");
        }
        if (c.sweets) {
            // Sweet meshes are counted from item 27, so item 30 uses mesh 3.
            EXPECT_EQ(box.m_SweetItem[0]->GetComponent<engine::MeshFilter>()->sharedMesh(), box.m_SweetMesh[30 - 27]);
        }
        m_App.RunFor(3.1);
        EXPECT_EQ(Shown(box.m_SweetItem), c.sweetsLater);
        EXPECT_EQ(Shown(box.m_ChocolateItem), c.chocolates) << "chocolates and gold stay";
        // Without this the next row's SetActive(true) would change nothing and the box would keep
        // the previous row's contents.
        Display("Gift box").SetActive(false);
    }
}

TEST_F(LevelCompleteScenesTest, TheCartonDropsPizzaHalfASecondInAndClearsItTwoSecondsLater) {
    Own(20);
    Display("SnackBox").SetActive(true);
    Carton& carton = Scene<Carton>("SnackBox");
    EXPECT_EQ(Shown(carton.m_Item), 0);
    m_App.RunFor(0.6);
    EXPECT_EQ(Shown(carton.m_Item), 2);
    EXPECT_EQ(carton.m_Item[1]->GetComponent<engine::MeshFilter>()->sharedMesh(), carton.m_Mesh[20 - 18]);
    // 2.7 s after the activation, just past the 2.5 s at which the pizza is cleared.
    m_App.RunFor(2.1);
    EXPECT_EQ(Shown(carton.m_Item), 0);
}

TEST_F(LevelCompleteScenesTest, TheDessertPlateShownTwiceHoldsOnlyTheSecondSweets) {
    Own(28);
    Own(31);
    engine::GameObject& display = Display("Gift box");
    DessertPlate& plate = Scene<DessertPlate>("Gift box");
    display.SetActive(true);
    m_App.RunFor(1.5);
    ASSERT_EQ(plate.m_Sweet.size(), 3u);
    // Read only before the display is switched off, because the second showing destroys this
    // object.
    const engine::GameObject* first = plate.m_Sweet[0].get();
    EXPECT_NEAR(first->transform().localPosition().z, plate.m_Item[0]->localPosition().z, 1e-4) << "landed on its slot";
    display.SetActive(false);
    display.SetActive(true);
    m_App.RunFor(1.5);
    EXPECT_EQ(plate.m_Sweet.size(), 3u);
    // The size of m_Sweet alone would not reveal sweets left behind, so the plate's children are
    // counted as well: leftovers from the first showing would make six.
    int onPlate = 0;
    for (int i = 0; i < plate.transform().childCount(); ++i)
        onPlate += plate.transform().GetChild(i)->gameObject().GetComponent<Fruit>() != nullptr;
    EXPECT_EQ(onPlate, 3) << "the first sweets were destroyed";
}

} // namespace
} // namespace QX
