/*
 * Checks that a texture and a mesh outlive the GL context they were first bound in. Binding fails
 * while there is no context, then succeeds in the next one by making new GL objects from the data
 * kept on the CPU side.
 */
#include "engine/render/GLContext.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(GLContext, ObjectsOfAnEndedContextAreMadeAgainInTheNextOne) {
    auto first = GLContext::CreateHidden(16, 16);
    if (!first) GTEST_SKIP() << "no GL context on this machine";
    EXPECT_FALSE(first->renderer().empty());
    EXPECT_EQ(GLContext::Current(), first.get());
    Texture2D texture(4, 4);
    Mesh mesh = MeshBuilder::Box({1, 1, 1});
    ASSERT_NE(texture.Bind(), 0u);
    ASSERT_TRUE(mesh.BindForDrawing());
    // The generation number has to grow with the next context, which tells names from the ended
    // context apart from current ones.
    unsigned generation = GLContext::Generation();
    first.reset();
    EXPECT_EQ(GLContext::Current(), nullptr);
    EXPECT_EQ(texture.Bind(), 0u); // nothing to bind to without a context
    EXPECT_FALSE(mesh.BindForDrawing());

    auto second = GLContext::CreateHidden(16, 16);
    ASSERT_TRUE(second);
    EXPECT_GT(GLContext::Generation(), generation);
    unsigned name = texture.Bind();
    ASSERT_NE(name, 0u);
    EXPECT_TRUE(glIsTexture(name));
    EXPECT_TRUE(mesh.BindForDrawing());
}

} // namespace
} // namespace engine
