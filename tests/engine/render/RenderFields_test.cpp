/*
 * Checks that the settings of render components survive cloning and can be read from JSON
 * templates. Cloning goes through Instantiate, and template values go through
 * TypeRegistry::WriteFields or, for a single value, through FieldCodec. Assets are shared and not
 * copied: a clone points to the same mesh and material, and a template names an asset that a
 * finder or Shader::Find looks up. Values that cannot be read make the write fail, and the tests
 * check that the old settings stay.
 */
#include "engine/render/RenderFields.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/types/Instantiate.h"
#include "engine/types/TypeRegistry.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/BareEngine.h"
#include "tests/support/HeadlessApp.h"

namespace engine {
namespace {

TEST(RenderFields, ClonesShareTheTemplatesAssetsAndKeepItsSettings) {
    testsupport::HeadlessApp app;
    GameObject* original = GameObject::Create("Juice");
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
    auto material = std::make_shared<Material>(shaders::kLit);
    original->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    MeshRenderer* renderer = original->AddComponent<MeshRenderer>();
    // The empty second slot is deliberate: a clone has to keep the list's length and the null
    // entry, since the position in the list matters.
    renderer->set_sharedMaterials({material, nullptr});
    renderer->set_sortingOrder(7);
    ParticleSystem* particles = original->AddComponent<ParticleSystem>();
    particles->main().duration = 1.5f;
    particles->main().startSpeed = MinMaxCurve(2, 4);
    particles->main().simulationSpace = ParticleSimulationSpace::World;
    particles->emission().bursts = {{0.25f, 12}};
    particles->shape().shapeType = ParticleShapeType::Sphere;
    ParticleSystemRenderer* look = original->AddComponent<ParticleSystemRenderer>();
    look->style.renderMode = ParticleRenderMode::Stretch;

    GameObject* copy = Instantiate(original);
    ASSERT_TRUE(copy);
    // Comparing the pointers shows that the clone uses the very same mesh; an equal copy would
    // fail here.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), mesh);
    MeshRenderer* copiedRenderer = copy->GetComponent<MeshRenderer>();
    ASSERT_EQ(copiedRenderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(copiedRenderer->sharedMaterials()[0], material);
    EXPECT_EQ(copiedRenderer->sharedMaterials()[1], nullptr);
    EXPECT_EQ(copiedRenderer->sortingOrder(), 7);
    ParticleSystem* copiedParticles = copy->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(copiedParticles->main().duration, 1.5f);
    // The range and the burst list are nested inside the modules, so these checks show that the
    // clone gets the inner values and not the defaults.
    EXPECT_FLOAT_EQ(copiedParticles->main().startSpeed.constantMin, 2);
    EXPECT_FLOAT_EQ(copiedParticles->main().startSpeed.constantMax, 4);
    EXPECT_EQ(copiedParticles->main().simulationSpace, ParticleSimulationSpace::World);
    ASSERT_EQ(copiedParticles->emission().bursts.size(), 1u);
    EXPECT_EQ(copiedParticles->emission().bursts[0].count, 12);
    EXPECT_EQ(copiedParticles->shape().shapeType, ParticleShapeType::Sphere);
    EXPECT_EQ(copy->GetComponent<ParticleSystemRenderer>()->style.renderMode, ParticleRenderMode::Stretch);
}

TEST(RenderFields, TemplatesNameAssetsThatTheFinderResolves) {
    testsupport::HeadlessApp app;
    testing_support::CapturedLog log;
    auto road = std::make_shared<Material>(shaders::kLit);
    // The finder is set on the class and not on one object. It holds its own reference to the
    // material and answers null for other names, which the second write relies on.
    AssetLinks<Material>::SetFinder([road](const std::string& name) { return name == "RoadMat" ? road : nullptr; });
    MeshRenderer* renderer = GameObject::Create("Road")->AddComponent<MeshRenderer>();
    ReferenceContext context;
    EXPECT_TRUE(
        TypeRegistry::WriteFields(*renderer, Json::parse(R"({"sharedMaterials": ["RoadMat"]})"), context, "Road"));
    EXPECT_EQ(renderer->sharedMaterial(), road);
    EXPECT_FALSE(
        TypeRegistry::WriteFields(*renderer, Json::parse(R"({"sharedMaterials": ["Missing"]})"), context, "Road"));
    // The failed write has not emptied or replaced the list; the material from the first write is
    // still there.
    EXPECT_EQ(renderer->sharedMaterial(), road);
    EXPECT_TRUE(log.Has("no asset named 'Missing'"));
    // The finder would otherwise stay set for tests that run later in the same process.
    AssetLinks<Material>::SetFinder(nullptr);
}

TEST(RenderFields, ShadersAreWrittenByName) {
    testsupport::BareEngine running;
    testing_support::CapturedLog log;
    ReferenceContext context;
    std::shared_ptr<Shader> shader;
    std::string error;
    ASSERT_TRUE(FieldCodec<std::shared_ptr<Shader>>::FromJson(Json("Custom/UI/Flowlight"), shader, context, error));
    // Reading the name gives the same shared object that Shader::Find returns, and writing it back
    // gives the same name.
    EXPECT_EQ(shader, Shader::Find(shaders::kFlowlight));
    EXPECT_EQ(FieldCodec<std::shared_ptr<Shader>>::ToJson(shader, context), Json("Custom/UI/Flowlight"));
    EXPECT_FALSE(FieldCodec<std::shared_ptr<Shader>>::FromJson(Json("Nope"), shader, context, error));
    // The codec reports failure through its return value and puts the reason, with the unknown
    // name, into error.
    EXPECT_EQ(error, "no shader named 'Nope'");
}

TEST(RenderFields, ParticleSettingsReadFromTemplatesAllOrNothing) {
    testsupport::HeadlessApp app;
    testing_support::CapturedLog log;
    ParticleSystem* particles = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ReferenceContext context;
    // A pair such as [1, 3] is read as a range from 1 to 3, and a pair of colours as a colour
    // range. Enum values are given by name, and bursts as a list of objects.
    EXPECT_TRUE(TypeRegistry::WriteFields(*particles, Json::parse(R"({
        "main": {"duration": 2, "loop": false, "startSpeed": [1, 3], "startColor": [[1, 0, 0], [1, 1, 0]],
                 "simulationSpace": "World"},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]}})"),
                                          context, "Sparks"));
    EXPECT_FLOAT_EQ(particles->main().duration, 2);
    EXPECT_FALSE(particles->main().loop);
    EXPECT_FLOAT_EQ(particles->main().startSpeed.constantMax, 3);
    // The template gives three numbers for the colour, so alpha becomes 1.
    EXPECT_EQ(particles->main().startColor.colorMax, Color(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(particles->main().startLifetime.constantMax, 5); // not given: the default stays
    EXPECT_EQ(particles->emission().bursts.size(), 1u);

    EXPECT_FALSE(TypeRegistry::WriteFields(
        *particles, Json::parse(R"({"main": {"duration": 9, "startSpeed": "fast"}})"), context, "Sparks"));
    // The duration of 9 was valid by itself and stood before the bad speed, yet it was not kept:
    // one unreadable value rejects the whole module.
    EXPECT_FLOAT_EQ(particles->main().duration, 2);
    EXPECT_TRUE(log.Has("startSpeed"));
}

} // namespace
} // namespace engine
