/*
 * Loads sprites by name into an Image through AsyncSpriteRenderer, and checks along the way how
 * many users each resource has. A load takes hold of the new resource and lets the previous one
 * go, and destroying the object releases the last. SpriteFromAsset decides which loaded assets can
 * be shown, and ShaderFinder looks shaders up among the resources, the holder and the engine.
 * Known image sizes from the fixture tell which picture was loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "resources/AsyncSpriteRenderer.h"
#include "resources/ResHolder.h"
#include "resources/ResMgr.h"
#include "resources/ShaderFinder.h"
#include "resources/SpriteAsset.h"
#include "tests/resources/SceneSpriteBundles.h"

namespace QX {
namespace {

using SpriteLoadingTest = SceneSpriteBundlesTest;

// An image with the sprite loader beside it, made before the loader so that it finds it.
AsyncSpriteRenderer& MakeRenderer(bool async) {
    engine::GameObject* object = engine::GameObject::Create("Picture");
    engine::EnsureRectTransform(*object);
    object->AddComponent<engine::Image>();
    auto* renderer = object->AddComponent<AsyncSpriteRenderer>();
    // Set before the caller's first Load, so that load already runs in the chosen mode.
    renderer->m_IsAsync = async;
    return *renderer;
}

int RefCountOf(const std::string& name) {
    // Looks up without creating, so asking does not change what is measured. An unknown resource
    // counts as 0, the same as a released one. The count is the resource's own, so the shared_ptr
    // held here does not add to it.
    std::shared_ptr<AbstractRes> res = ResMgr::S()->GetRes(name, false);
    return res ? res->refCount() : 0;
}

TEST_F(SpriteLoadingTest, SpritesLoadByNameFromBundlesAndBuiltInImages) {
    struct Case {
        std::string name;
        int width; // 0: no sprite
    };
    AsyncSpriteRenderer& renderer = MakeRenderer(false);
    ASSERT_EQ(renderer.spriteRenderer(), renderer.gameObject().GetComponent<engine::Image>());
    // The widths are those the fixture draws. "Notes" is a text asset: it loads and is held like
    // the others, but yields no sprite, so the image must be cleared and not go on showing the
    // star.
    for (const Case& c : {Case{"Coin", 8}, Case{"Gem", 2}, Case{"Resources/Sprites/Star.png", 5}, Case{"Notes", 0}}) {
        renderer.Load(c.name);
        const std::shared_ptr<engine::Sprite>& sprite = renderer.spriteRenderer()->sprite();
        EXPECT_EQ(sprite ? static_cast<int>(sprite->rect.width) : 0, c.width) << c.name;
        EXPECT_EQ(renderer.spriteName(), c.name);
        EXPECT_EQ(RefCountOf(c.name), 1) << c.name;
    }
    // Each load let the previous sprite go.
    for (const char* earlier : {"Coin", "Gem", "Resources/Sprites/Star.png"})
        EXPECT_EQ(RefCountOf(earlier), 0) << earlier;
    // An empty name is ignored: the current name stays and its resource remains held until the
    // object is destroyed.
    renderer.Load("");
    EXPECT_EQ(renderer.spriteName(), "Notes");
    engine::Object::Destroy(&renderer.gameObject());
    // The release happens when the destroyed object is really removed, which takes a frame.
    m_App.RunFrames(1);
    EXPECT_EQ(RefCountOf("Notes"), 0);
}

TEST_F(SpriteLoadingTest, AnAsynchronousLoadShowsTheSpriteOnceTheQueueHasLoadedIt) {
    AsyncSpriteRenderer& renderer = MakeRenderer(true);
    renderer.Load("Gem");
    // Nothing is shown yet, as the queue needs frames to work. Height 6 below identifies Gem.png.
    EXPECT_EQ(renderer.spriteRenderer()->sprite(), nullptr);
    m_App.RunFrames(5);
    ASSERT_TRUE(renderer.spriteRenderer()->sprite());
    EXPECT_EQ(renderer.spriteRenderer()->sprite()->rect.height, 6);
    EXPECT_EQ(renderer.spriteRenderer()->sprite()->pivot, (engine::Vector2{0.5f, 0.5f}));
}

TEST_F(SpriteLoadingTest, ObjectsWithoutAnImageLoadNothing) {
    engine::GameObject* object = engine::GameObject::Create("Bare");
    auto* renderer = object->AddComponent<AsyncSpriteRenderer>();
    renderer->Load("Coin");
    EXPECT_EQ(renderer->spriteName(), "");
    // Without an Image the load stops before a resource is even created, not merely before it is
    // shown.
    EXPECT_EQ(ResMgr::S()->GetRes("Coin", false), nullptr);
}

TEST(SpriteFromAsset, KeepsSpritesWrapsTexturesAndRefusesTheRest) {
    auto sprite = std::make_shared<engine::Sprite>();
    // The same sprite object comes back, not a copy, so its own rect and pivot are kept.
    EXPECT_EQ(SpriteFromAsset(sprite), sprite);
    auto texture = std::make_shared<engine::Texture2D>(3, 7);
    std::shared_ptr<engine::Sprite> whole = SpriteFromAsset(texture);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->texture, texture);
    EXPECT_EQ(whole->rect, (engine::Rect{0, 0, 3, 7}));
    EXPECT_EQ(SpriteFromAsset(std::make_shared<std::string>("text")), nullptr);
    EXPECT_EQ(SpriteFromAsset(std::any()), nullptr);
    // The asset is not empty here: it holds a texture pointer that is null, which has to be
    // checked apart from the type.
    EXPECT_EQ(SpriteFromAsset(std::shared_ptr<engine::Texture2D>()), nullptr);
}

TEST_F(SpriteLoadingTest, ShadersAreFoundByTheResourceHoldingThemOrByTheEngine) {
    ResMgr* mgr = ResMgr::S();
    engine::ShaderDefinition definition;
    definition.name = "Test/Broken";
    definition.vertexSource = "not glsl";
    definition.fragmentSource = "not glsl";
    auto broken = std::make_shared<engine::Shader>(definition);
    // Creates the resources and sets their assets by hand, so nothing is read from disk.
    mgr->GetRes("Resources/Shaders/Broken", true)->SetAsset(broken);
    mgr->GetRes("Resources/Sprites/Star.png", true)->SetAsset(std::make_shared<engine::Texture2D>(2, 2));

    // A shader that cannot compile is still returned, with an error logged. A resource holding
    // something else, here a texture, gives null.
    EXPECT_EQ(ShaderFinder::FindShaderByFileName("Resources/Shaders/Broken"), broken);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Shader Not Support:Resources/Shaders/Broken"));
    EXPECT_EQ(ShaderFinder::FindShaderByFileName("Resources/Sprites/Star.png"), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Not Find Shader:Resources/Sprites/Star.png"));
    EXPECT_EQ(ShaderFinder::FindShaderByFileName("Unregistered"), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Not Find Shader:Unregistered"));
    EXPECT_EQ(mgr->GetRes("Unregistered", false), nullptr) << "a lookup never creates a resource";

    engine::ShaderDefinition held = definition;
    // Takes an engine shader's name but keeps the sources that cannot compile, so the pointer
    // tells which of the two same-named shaders was found.
    held.name = engine::shaders::kUnlit;
    auto heldUnlit = std::make_shared<engine::Shader>(held);
    ResHolder::S().AddShader(heldUnlit);
    EXPECT_EQ(ShaderFinder::FindShader(engine::shaders::kUnlit), heldUnlit) << "the holder's shader comes first";
    // The holder has no shader of this name, so the search goes on to the engine's own.
    ASSERT_TRUE(ShaderFinder::FindShader(engine::shaders::kUnlitTransparent));
    EXPECT_NE(ShaderFinder::FindShader(engine::shaders::kUnlitTransparent), heldUnlit);
    EXPECT_EQ(ShaderFinder::FindShader("No/Such/Shader"), nullptr);
}

} // namespace
} // namespace QX
