/*
 * Turns short JSON texts into materials and meshes and checks both the values that arrive and the
 * handling of wrong ones. The texts go in as bytes with a file name, so no file has to exist on
 * disk. A good text gives a shared pointer inside a std::any, a bad one an empty std::any and an
 * error in the log.
 */
#include "resources/LoadedAsset.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

class LoadedAssetTest : public ::testing::Test {
protected:
    static std::any Load(const char* file, const char* text) { return AssetFromBytes(file, engine::ToBytes(text)); }

    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
};

TEST_F(LoadedAssetTest, MaterialsAndMeshesThatFitLoad) {
    const std::any material =
        Load("road/RoadMat0.mat", R"({"shader": "Unlit", "color": [0.5, 0.25, 1], "floats": {"_Glossiness": 0.3}})");
    // The pointer form of any_cast gives null for another type or an empty value, so a failed load
    // fails the assertion instead of throwing.
    const auto* made = std::any_cast<std::shared_ptr<engine::Material>>(&material);
    ASSERT_TRUE(made && *made);
    // The asset's name is the file name without its folder and extension.
    EXPECT_EQ((*made)->name(), "RoadMat0");
    EXPECT_FLOAT_EQ((*made)->color().b, 1);
    EXPECT_FLOAT_EQ((*made)->color().a, 1) << "a colour without alpha keeps the material's";
    EXPECT_FLOAT_EQ((*made)->GetFloat("_Glossiness"), 0.3f);

    const std::any mesh = Load("AppleMesh.mesh", R"({"shape": "Tapered", "length": 0.6, "outer": [1, 0, 0, 1]})");
    const auto* shaped = std::any_cast<std::shared_ptr<engine::Mesh>>(&mesh);
    ASSERT_TRUE(shaped && *shaped);
    EXPECT_GT((*shaped)->vertexCount(), 0);
}

// Each value of the wrong kind makes its asset missing, with an error naming the file and
// the field, instead of throwing out of the load.
TEST_F(LoadedAssetTest, AValueOfTheWrongKindLoadsAsMissingWithTheFileAndTheField) {
    struct Case {
        const char* file;
        const char* text;
        const char* logged;
    };
    // Each text is valid JSON with one value of the wrong kind. The expected log texts are
    // fragments, some with the file and some with just the field; a nested field is given with its
    // path, as in floats._Glossiness.
    const Case cases[] = {
        {"road/RoadMat0.mat", R"({"shader": "Lit", "color": [1, "x", 0, 1]})",
         "Material road/RoadMat0.mat: \"color\": expected numbers"},
        {"road/RoadMat1.mat", R"({"shader": 5})", "Material road/RoadMat1.mat: \"shader\": expected a text (5)"},
        {"ItemMat.mat", R"({"color": "red"})", "\"color\": expected an array of 4 numbers"},
        {"ItemMat.mat", R"({"floats": {"_Glossiness": "shiny"}})", "\"floats._Glossiness\": expected a number"},
        {"AppleMesh.mesh", R"({"shape": 3})", "Mesh AppleMesh.mesh: \"shape\": expected a text (3)"},
        {"AppleMesh.mesh", R"({"length": "long"})", "\"length\": expected a number"},
        {"AppleMesh.mesh", R"({"inner": [1, 1]})", "\"inner\": expected an array of 4 numbers"},
    };
    for (const Case& c : cases) {
        // An empty std::any is how a missing asset is told.
        EXPECT_FALSE(Load(c.file, c.text).has_value()) << c.text;
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, c.logged)) << c.logged;
    }
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "it loads as missing"));
}

} // namespace
} // namespace QX
