/*
 * Checks that built-in shaders compile on the real driver, that lookups and broken sources fail
 * quietly, and how materials hold their values. Compiling needs a GL context, while the material
 * tests run without one: they deal with property values, copies and the choice of shader.
 */
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

class BuiltinShaders : public testing::GLTest {};

TEST_F(BuiltinShaders, EveryOneBuildsOnTheDriver) {
    for (const ShaderDefinition& d : BuiltinShaderDefinitions()) {
        // Shaders are looked up by name, so this covers the registration as well as the build.
        auto shader = Shader::Find(d.name);
        ASSERT_TRUE(shader) << d.name;
        EXPECT_TRUE(shader->isSupported()) << d.name;
    }
}

TEST(Shader, UnknownNameIsMissing) {
    testsupport::BareEngine running;
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
}

TEST(Shader, BrokenSourceIsUnsupportedWithoutAContextOrWithOne) {
    testsupport::BareEngine running;
    ShaderDefinition broken;
    broken.name = "Test/Broken";
    broken.vertexSource = "#version 330 core\nvoid main() { not glsl }";
    broken.fragmentSource = "#version 330 core\nvoid main() {}";
    auto shader = Shader::Register(broken);
    // Asked twice on purpose: first with no context to compile in, then with one, where the driver
    // rejects the source. Use() reports the failure by returning false.
    EXPECT_FALSE(shader->isSupported());
    auto context = GLContext::CreateHidden(8, 8);
    if (!context) GTEST_SKIP() << "no GL context on this machine";
    EXPECT_FALSE(shader->isSupported());
    EXPECT_FALSE(shader->Use());
}

TEST(Material, ReadsGiveTheShaderDefaultUntilSet) {
    testsupport::BareEngine running;
    Material flow(shaders::kFlowlight);
    // No value has been set yet, so this comes from the shader's definition. SetFloat then
    // overrides it for this material.
    EXPECT_FLOAT_EQ(flow.GetFloat("_Power"), 0.55f);
    EXPECT_EQ(flow.GetColor("_FlowlightColor"), Color::yellow());
    flow.SetFloat("_Power", 0.9f);
    flow.SetColor("_FlowlightColor", Color::red());
    EXPECT_FLOAT_EQ(flow.GetFloat("_Power"), 0.9f);
    EXPECT_EQ(flow.GetColor("_FlowlightColor"), Color::red());
    EXPECT_TRUE(flow.HasProperty("_MoveTime"));
    EXPECT_FALSE(flow.HasProperty("_Radium"));
}

TEST(Material, CopiesAreIndependentInstances) {
    testsupport::BareEngine running;
    Material shared(shaders::kLit);
    shared.set_color(Color::green());
    // Copying takes over the values set so far; changes to the copy then leave the original alone.
    Material instance = shared;
    instance.set_color(Color::blue());
    instance.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(shared.color(), Color::green());
    EXPECT_EQ(shared.mainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(instance.mainTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(instance.GetTextureScale("_MainTex"), Vector2(1, 1));
}

TEST(Material, KeepsItsShaderWhenGivenNone) {
    testsupport::BareEngine running;
    Material m(shaders::kUnlit);
    // A null shader is ignored and the old one stays. A material constructed from null has no old
    // one and falls back to the lit shader.
    m.set_shader(nullptr);
    ASSERT_TRUE(m.shader());
    EXPECT_EQ(m.shader()->name(), shaders::kUnlit);
    Material fallback(std::shared_ptr<Shader>{});
    EXPECT_EQ(fallback.shader()->name(), shaders::kLit);
}

} // namespace
} // namespace engine
