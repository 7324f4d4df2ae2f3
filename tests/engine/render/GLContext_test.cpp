#include "engine/render/GLContext.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

// The GL driver and SDL keep some allocations to the end of the process, which the leak
// checker of sanitizer builds would report as ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\n"
           "leak:libglapi\nleak:libdbus\n";
}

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
    unsigned generation = GLContext::Generation();
    first.reset();
    EXPECT_EQ(GLContext::Current(), nullptr);
    EXPECT_EQ(texture.Bind(), 0u);  // nothing to bind to without a context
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
