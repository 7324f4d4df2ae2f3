/*
 * Loads mesh holders from packed bundles and checks which mesh a MeshUpdater puts on the filter of
 * its object, and how many holders it keeps meanwhile. The setup writes two holders as JSON, packs
 * and indexes them into the app's data folder and only then creates the updater, so that names
 * given to SetMesh can be found. The last test needs none of this and works on a holder parsed
 * from a string.
 */
#include "ui/MeshHolder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "tests/support/PackedBundles.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

// Two holders: "Shapes" with a triangle and a quad, "Others" with a larger triangle.
class MeshHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root.Write("Bundles/meshes/Shapes.json", R"({"m_MeshList": [
            {"name": "Tri", "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2]},
            {"name": "Quad", "vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]], "triangles": [0, 1, 2, 0, 2, 3]}]})");
        // This Tri carries a fourth vertex that no triangle uses, so the vertex count tells it
        // from the Tri of Shapes: 4 against 3. Bad refers to vertices 1 and 2 but has only vertex
        // 0, which makes it unreadable.
        m_Root.Write("Bundles/meshes/Others.json", R"({"m_MeshList": [
            {"name": "Tri", "vertices": [[0, 0, 0], [5, 0, 0], [0, 5, 0], [9, 9, 9]], "triangles": [0, 1, 2]},
            {"name": "Bad", "vertices": [[0, 0, 0]], "triangles": [0, 1, 2]}]})");
        testing_support::PackAndIndexBundles(m_Root.Path(), m_App.dataDir());
        engine::GameObject* object = engine::GameObject::Create("Shape");
        m_Filter = object->AddComponent<engine::MeshFilter>();
        m_Updater = object->AddComponent<MeshUpdater>();
    }
    // 0 stands for a filter without a mesh.
    int Shown() const { return m_Filter->sharedMesh() ? m_Filter->sharedMesh()->vertexCount() : 0; }

    // Members are destroyed in reverse order: the app goes before the log and the folder declared
    // above it.
    testing_support::TempFolder m_Root;
    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    engine::MeshFilter* m_Filter = nullptr;
    MeshUpdater* m_Updater = nullptr;
};

TEST_F(MeshHolderTest, MeshesOfOneHolderNeedOneLoadAndAMissingNameClearsTheFilter) {
    m_Updater->SetMesh("Shapes", "Tri");
    EXPECT_EQ(Shown(), 3);
    MeshHolder* shapes = m_Updater->meshHolder();
    m_Updater->SetMesh("Shapes", "Quad");
    EXPECT_EQ(Shown(), 4);
    // The same pointer as before shows that the second mesh came from the holder already held.
    EXPECT_EQ(m_Updater->meshHolder(), shapes);
    m_Updater->SetMesh("Shapes", "Circle");
    // The filter is emptied rather than left with Quad, while the holder stays held for the next
    // request.
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(m_Updater->holdersHeld(), 1);
}

TEST_F(MeshHolderTest, AnotherHolderLoadedInTheBackgroundReplacesThePreviousOnlyOnceShown) {
    m_Updater->SetMesh("Shapes", "Tri");
    m_Updater->m_AsyncLoad = true;
    m_Updater->SetMesh("Others", "Tri");
    // Until the new holder arrives both are held and the old mesh stays up, so the object is never
    // blank in between.
    EXPECT_EQ(m_Updater->holdersHeld(), 2);
    EXPECT_EQ(Shown(), 3);
    // Ends as soon as the old holder is let go; the limit of 30 frames makes a load that never
    // finishes fail the test instead of hanging it.
    for (int frame = 0; frame < 30 && m_Updater->holdersHeld() > 1; ++frame) m_App.RunFrames(1);
    EXPECT_EQ(m_Updater->holdersHeld(), 1);
    EXPECT_EQ(Shown(), 4);
    // The unreadable mesh is left out with a line naming its holder.
    EXPECT_EQ(m_Updater->meshHolder()->meshList().size(), 1u);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "A mesh of Others is not readable"));

    // Asked for one holder and then, before it came, for another: only the last one shows.
    m_Updater->SetMesh("Shapes", "Quad");
    m_Updater->SetMesh("Others", "Tri");
    for (int frame = 0; frame < 30; ++frame) m_App.RunFrames(1);
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(m_Updater->holdersHeld(), 1);
}

TEST(MeshHolderAsset, AddingKeepsTheListedMeshesAndRefusesARepeatedName) {
    std::shared_ptr<MeshHolder> holder = MeshHolder::Parse(
        R"({"m_MeshList": [{"name": "Tri", "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2]}]})",
        "test");
    ASSERT_NE(holder, nullptr);
    auto other = std::make_shared<engine::Mesh>();
    other->set_name("Tri");
    holder->AddMesh(other);
    EXPECT_EQ(holder->meshList().size(), 1u);
    // A count of 1 could also mean that the new mesh had replaced the old one; this shows that the
    // parsed mesh stayed.
    EXPECT_NE(holder->Find("Tri"), other);
    auto quad = std::make_shared<engine::Mesh>();
    quad->set_name("Quad");
    holder->AddMesh(quad);
    EXPECT_EQ(holder->Find("Quad"), quad);
    ASSERT_NE(holder->Find("Tri"), nullptr);
    holder->ClearAllMesh();
    EXPECT_TRUE(holder->isEmpty());
    // Valid JSON, but a list where an object is expected: parsing answers with null.
    EXPECT_EQ(MeshHolder::Parse("[1, 2]", "broken"), nullptr);
}

} // namespace
} // namespace QX
