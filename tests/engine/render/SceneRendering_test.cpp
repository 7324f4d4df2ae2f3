/*
 * Puts cameras, cubes, particles and callbacks into a live scene, draws it through OpenGL and
 * reads pixels back to see what reached the screen. The fixture owns the engine, the render system
 * and one shared cube mesh; its helpers build objects, and Seen turns a world point into the pixel
 * to check. Most tests call RenderPipeline::RenderFrame directly, while those about screenshots
 * and frame counts let the app's own frames do the drawing. The render system has to start before
 * anything is drawn, and tests are skipped where it can't. The last test runs without the fixture
 * because it needs a window of another shape.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/FileBytes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Used both as a layer index for objects and as a bit position in culling masks, so masks are
// built with 1 << kLayerAvatar. It has to differ from 0, the layer AddCube uses by default.
constexpr int kLayerAvatar = 9;
// The same colour AddCamera clears to, so reading it back means that nothing was drawn at that
// pixel.
const Color32 kBackground(0, 0, 0, 255);

// Makes a new material on every call, so a test that wants two renderers to share one has to keep
// the pointer and pass it twice.
std::shared_ptr<Material> Coloured(Color c, const char* shader = shaders::kUnlit) {
    auto m = std::make_shared<Material>(shader);
    m->set_color(c);
    return m;
}

// A headless engine drawing through the render system on a hidden window of the screen's
// own shape (9:16), so screen and window pixels are the same.
constexpr int kScreenWidth = 90, kScreenHeight = 160;

// Members are destroyed in reverse order of declaration, so renderer_ goes before app_, whose
// engine it was started with. Keep app_ declared first.
class SceneRendering : public ::testing::Test {
protected:
    void SetUp() override {
        // Start gives null where no GL context can be had. Skipping in SetUp also keeps the test
        // body from running, so the tests use renderer_ without checking it.
        renderer_ = RenderSystem::Start(app_.engine(), nullptr, kScreenWidth, kScreenHeight);
        if (!renderer_) GTEST_SKIP() << "no GL context on this machine";
    }

    // Clears to solid black whatever the defaults are, which is what lets tests compare empty
    // pixels with kBackground. The camera is left untagged, so it doesn't become Camera::main() by
    // itself.
    Camera* AddCamera(const char* name, Vector3 position, float depth = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().set_position(position);
        Camera* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
        return camera;
    }

    // All cubes use the one mesh in cube_ and differ by position, layer and material. The returned
    // renderer is owned by its game object, so the pointer is good only while that object lives.
    MeshRenderer* AddCube(const char* name, Vector3 position, std::shared_ptr<Material> material, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().set_position(position);
        object->set_layer(layer);
        object->AddComponent<MeshFilter>()->set_sharedMesh(cube_);
        MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
        renderer->set_sharedMaterial(std::move(material));
        return renderer;
    }

    // The screen pixel where a camera sees a world point.
    Color32 Seen(const Camera& camera, Vector3 world) const {
        // The fraction is cut off to pick a pixel, and s.z is ignored: the answer is whatever was
        // drawn last at that spot, not necessarily the thing at `world`.
        Vector3 s = camera.WorldToScreenPoint(world);
        return testing::GLTest::PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    testsupport::HeadlessApp app_;
    std::unique_ptr<RenderSystem> renderer_;
    std::shared_ptr<Mesh> cube_ = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
};

TEST_F(SceneRendering, CullingMaskHidesALayer) {
    Camera* camera = AddCamera("Main Camera", {0, 0, -5});
    Vector3 left{-1.2f, 0, 0}, right{1.2f, 0, 0};
    AddCube("Plain", left, Coloured(Color::red()));
    AddCube("Avatar", right, Coloured(Color::blue()), kLayerAvatar);
    // Clears bit 9 and leaves the other bits set, so the red cube on layer 0 stays visible while
    // the blue one vanishes.
    camera->cullingMask = ~(1 << kLayerAvatar);
    app_.RunFrames(1);
    // The GL calls that follow come from the test itself instead of from an app frame, so the
    // context must be current on this thread.
    renderer_->context().MakeCurrent();
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Seen(*camera, left), Color32(255, 0, 0, 255));
    EXPECT_EQ(Seen(*camera, right), kBackground);
    // The exact complement of the first mask: now bit 9 alone is set, and the two cubes swap
    // roles. No app frame is needed in between, as RenderFrame reads the mask anew.
    camera->cullingMask = 1 << kLayerAvatar;
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Seen(*camera, left), kBackground);
    EXPECT_EQ(Seen(*camera, right), Color32(0, 0, 255, 255));
}

TEST_F(SceneRendering, CamerasDrawByDepthSoTheDeepestDrawsLast) {
    Camera* world = AddCamera("World", {0, 0, -5}, 0);
    Camera* overlay = AddCamera("Overlay", {0, 0, -5}, 1);
    // Clearing depth alone keeps the colours the world camera has drawn and lets the overlay paint
    // over them.
    overlay->clearFlags = CameraClearFlags::Depth;
    // Mask 1 is bit 0, the default layer, so this camera sees the red cube and the overlay sees
    // the blue one.
    world->cullingMask = 1;
    overlay->cullingMask = 1 << kLayerAvatar;
    // From z = -5 the blue cube's centre is 7 units away and the red one's 5. With a shared depth
    // buffer red would win, so blue on top proves that depth was cleared between the cameras.
    AddCube("Behind", {0, 0, 2}, Coloured(Color::blue()), kLayerAvatar);
    AddCube("Front", {0, 0, 0}, Coloured(Color::red()));
    RenderPipeline::RenderFrame();
    // The overlay camera cleared depth, so its far cube still covers the world's near one.
    EXPECT_EQ(Seen(*world, {0, 0, 0}), Color32(0, 0, 255, 255));
    // With -1 below 0 the overlay now draws first. The world camera then clears to solid black,
    // wiping the blue cube, and draws the red one.
    overlay->depth = -1;
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Seen(*world, {0, 0, 0}), Color32(255, 0, 0, 255));
    // The list is sorted by ascending depth, which is also the drawing order.
    EXPECT_EQ(Camera::allCameras().front(), overlay);
}

TEST_F(SceneRendering, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    Camera* camera = AddCamera("Main Camera", {0, 0, -5});
    MeshRenderer* cube = AddCube("Cube", {0, 0, 0}, Coloured(Color::green()));
    // One state of the two switches and the colour it should give. The last step repeats the
    // first, to show that a cube switched off comes back once both are on again.
    struct Step {
        bool rendererOn, objectOn;
        Color32 expected;
    };
    const Step steps[] = {{true, true, {0, 255, 0, 255}},
                          {false, true, kBackground},
                          {true, false, kBackground},
                          {true, true, {0, 255, 0, 255}}};
    for (const Step& step : steps) {
        cube->set_enabled(step.rendererOn);
        cube->gameObject().SetActive(step.objectOn);
        RenderPipeline::RenderFrame();
        EXPECT_EQ(Seen(*camera, {0, 0, 0}), step.expected) << step.rendererOn << step.objectOn;
    }
    // Takes effect at once, without waiting for the end of a frame, so the next RenderFrame must
    // not find the cube. `cube` must not be used after this.
    Object::DestroyImmediate(&cube->gameObject());
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Seen(*camera, {0, 0, 0}), kBackground);
}

TEST_F(SceneRendering, OwnMaterialChangesReachOnlyThatRenderer) {
    Camera* camera = AddCamera("Main Camera", {0, 0, -5});
    auto shared = Coloured(Color::red());
    MeshRenderer* a = AddCube("A", {-1.2f, 0, 0}, shared);
    MeshRenderer* b = AddCube("B", {1.2f, 0, 0}, shared);
    // Asking for material() gives `a` a copy of its own, and the colour goes to that copy. Setting
    // it through sharedMaterial() would have turned both cubes green.
    a->material()->set_color(Color::green());
    // The copy is made once: later calls return the same object, so changes made through them add
    // up.
    EXPECT_EQ(a->material(), a->material());
    // Coloured sets no name, so the suffix added to the copy stands alone.
    EXPECT_EQ(a->material()->name(), " (Instance)");
    EXPECT_EQ(b->sharedMaterial(), shared);
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Seen(*camera, {-1.2f, 0, 0}), Color32(0, 255, 0, 255));
    EXPECT_EQ(Seen(*camera, {1.2f, 0, 0}), Color32(255, 0, 0, 255));
}

TEST_F(SceneRendering, MainCameraIsTheEnabledOneTaggedSo) {
    Camera* other = AddCamera("Other", {0, 0, 0});
    // An enabled camera without the tag doesn't count, even when it is the only one.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = AddCamera("Main", {0, 0, 0});
    main->gameObject().set_tag("MainCamera");
    EXPECT_EQ(Camera::main(), main);
    // Disabling takes the camera out of both lookups: main() falls back to null instead of to
    // `other`, and allCameras() lists just the enabled one.
    main->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST_F(SceneRendering, CameraRendersOnDemandIntoItsTargetTexture) {
    Camera* camera = AddCamera("Model Camera", {0, 0, -3});
    camera->set_enabled(false); // drawn only when asked
    AddCube("Model", {0, 0, 0}, Coloured(Color::yellow()));
    auto target = RenderTexture::GetTemporary(32, 16, 24, RenderTextureFormat::ARGB32);
    camera->set_targetTexture(target);
    // The aspect comes from the target, 32 / 16 = 2, and no longer from the 90 x 160 screen.
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
    camera->Render();
    // PixelAt reads from the active target, so the texture has to be active before its pixels can
    // be checked. (16, 8) is its centre, where the cube is, and (1, 1) a corner the cube doesn't
    // reach.
    RenderTexture::set_active(target.get());
    EXPECT_TRUE(testing::NearColour(testing::GLTest::PixelAt(16, 8), Color32::From(Color::yellow())));
    EXPECT_EQ(testing::GLTest::PixelAt(1, 1), kBackground);
    // Go back to the screen before the release, so that a texture handed back isn't left as the
    // active target.
    RenderTexture::set_active(nullptr);
    RenderTexture::ReleaseTemporary(target);
}

// Swaps red and blue of what its camera drew, by reading the picture back.
class ChannelSwap : public ImageEffect {
public:
    int calls = 0;
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override {
        ++calls;
        // ReadPixels copies from the active render texture, so the camera's picture must be made
        // active first.
        RenderTexture::set_active(source.get());
        auto picture = std::make_shared<Texture2D>(source->width(), source->height());
        picture->ReadPixels(Rect(0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())), 0,
                            0);
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x) {
                Color32 c = picture->GetPixel32(x, y);
                picture->SetPixel32(x, y, Color32(c.b, c.g, c.r, c.a));
            }
        }
        // SetPixel32 changes the pixels in memory; Apply sends them to the GPU. Without it Blit
        // wouldn't draw the swapped colours.
        picture->Apply(false);
        Blit(picture, destination);
    }
};

TEST_F(SceneRendering, ImageEffectsTurnWhatTheCameraDrewIntoTheScreen) {
    Camera* camera = AddCamera("Main Camera", {0, 0, -5});
    AddCube("Cube", {0, 0, 0}, Coloured(Color::red()));
    ChannelSwap* effect = camera->gameObject().AddComponent<ChannelSwap>();
    RenderPipeline::RenderFrame();
    EXPECT_EQ(effect->calls, 1);
    // The cube is drawn as (255, 0, 0) and reaches the screen as (0, 0, 255), so the effect's
    // output has replaced the camera's picture.
    EXPECT_EQ(Seen(*camera, {0, 0, 0}), Color32(0, 0, 255, 255));
    effect->set_enabled(false);
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Seen(*camera, {0, 0, 0}), Color32(255, 0, 0, 255));
}

TEST_F(SceneRendering, DrawSourcesAddToEveryCameraAndOverlaysDrawLast) {
    Camera* camera = AddCamera("Main Camera", {0, 0, -5});
    auto quad = std::make_shared<Mesh>(MeshBuilder::Quad(1, 1));
    auto green = Coloured(Color::green(), shaders::kUIDefault);
    // The source adds items to the camera's draw list without any game object. Items hold raw
    // pointers, so `quad` and `green` must outlive the drawing, and the captured locals must
    // outlive the registration.
    int source = RenderPipeline::AddDrawSource([&](const Camera& seen, std::vector<DrawItem>& out) {
        out.push_back({quad.get(), 0, green.get(), Matrix4x4::Translate({1, 0, 0})});
        EXPECT_EQ(&seen, camera);
    });
    int overlays = 0;
    int overlay = RenderPipeline::AddOverlay([&] { ++overlays; });
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Seen(*camera, {1, 0, 0}), Color32(0, 255, 0, 255));
    EXPECT_EQ(overlays, 1);
    // Sources and overlays are both removed by the number they were added under. After that the
    // quad is gone and the overlay count stays at 1.
    RenderPipeline::Remove(source);
    RenderPipeline::Remove(overlay);
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Seen(*camera, {1, 0, 0}), kBackground);
    EXPECT_EQ(overlays, 1);
}

TEST_F(SceneRendering, ParticleSystemsPlayOnTheirOwnAndShowTheirParticles) {
    Camera* camera = AddCamera("Main Camera", {0, 0, -5});
    GameObject* effect = GameObject::Create("Sparks");
    ParticleSystem* system = effect->AddComponent<ParticleSystem>();
    // With no speed, no shape and no steady emission, the single particle of the burst at time 0
    // stays at the origin. Its size of 3 reaches 1.5 to either side.
    system->main().startSpeed = 0;
    system->main().startSize = 3;
    system->main().startLifetime = 2;
    system->shape().enabled = false;
    system->emission().rateOverTime = 0;
    system->emission().bursts = {{0, 1}};
    ParticleSystemRenderer* look = effect->AddComponent<ParticleSystemRenderer>();
    look->set_sharedMaterial(Coloured(Color::white(), shaders::kParticlesAdditive));
    // Nothing called Play: the system starts by itself when added.
    EXPECT_TRUE(system->isPlaying());
    app_.RunFrames(2);
    EXPECT_EQ(system->particleCount(), 1);
    RenderPipeline::RenderFrame();
    // Untextured particles are soft round dots: bright in the middle, faint near the rim.
    EXPECT_TRUE(testing::NearColour(Seen(*camera, {0, 0, 0}), Color32(255, 255, 255, 255)));
    // 1.3 is still inside the radius of 1.5 but close to the rim, where the dot has faded to less
    // than 60 of 255.
    EXPECT_LT(Seen(*camera, {1.3f, 0, 0}).r, 60);
    EXPECT_EQ(Seen(*camera, {2.5f, 2.5f, 0}), kBackground);
    // 2.1 seconds is just past the lifetime of 2. The check accepts a system that still plays, as
    // long as no particle is left.
    app_.RunFor(2.1);
    EXPECT_FALSE(system->isPlaying() && system->particleCount() > 0);
}

TEST_F(SceneRendering, TheRenderSystemDrawsEachFrameAndSavesTheScreenshotAskedFor) {
    testing_support::TempFolder folder;
    AddCamera("Main Camera", {0, 0, -5})->backgroundColor = Color(0, 0, 1, 1);
    // Asked for before the frame runs. RunFrames both draws and saves it, with no call to
    // RenderFrame.
    renderer_->RequestScreenshot(folder / "frame.png");
    app_.RunFrames(1);
    ASSERT_TRUE(renderer_->screenshotSaved());
    // The starting size doesn't matter, since LoadImage takes on the size of the file.
    Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(ReadFileBytes(folder / "frame.png")));
    EXPECT_EQ(picture.width(), kScreenWidth);
    EXPECT_EQ(picture.height(), kScreenHeight);
    EXPECT_EQ(picture.GetPixel32(5, 5), Color32(0, 0, 255, 255));
}

// Paints its camera's background blue by the frame number (ten steps a frame), so a picture
// tells which frame it shows.
class FramePainter : public MonoBehaviour {
protected:
    void Update() override {
        // Frame 10 gives 10 * 10 / 255, which is saved as blue 100, and frame 12 gives 120. The
        // steps stay distinct up to frame 25, at 250. The component must sit on the same object as
        // the camera.
        gameObject().GetComponent<Camera>()->backgroundColor =
            Color(0, 0, static_cast<float>(Time::frameCount()) * 10 / 255.f, 1);
    }
};

// One pixel speaks for the whole picture, because the scenes saved this way hold nothing but a
// background.
Color32 SavedPixel(const std::filesystem::path& file) {
    Texture2D picture(1, 1);
    EXPECT_TRUE(picture.LoadImage(ReadFileBytes(file)));
    return picture.GetPixel32(5, 5);
}

TEST_F(SceneRendering, OnlyTheFramesLookedAtAreDrawnWhenEveryFrameIsNotAskedFor) {
    testing_support::TempFolder folder;
    AddCamera("Main Camera", {0, 0, -5})->gameObject().AddComponent<FramePainter>();
    // Set before the first frame runs, or frames 1 to 8 would be drawn and counted as well.
    renderer_->set_drawEveryFrame(false);
    renderer_->RequestScreenshot(folder / "tenth.png", 10);
    app_.RunFrames(12);
    ASSERT_TRUE(renderer_->screenshotSaved());
    EXPECT_EQ(renderer_->framesDrawn(), 2) << "the screenshot's frame and the one before";
    EXPECT_TRUE(testing::NearColour(SavedPixel(folder / "tenth.png"), Color32(0, 0, 100, 255)));

    // Asked between frames, after an undrawn one: drawn now, as the last frame left the scene.
    ASSERT_TRUE(TakeScreenshot(folder / "between.png"));
    // The picture between frames cost two more draws, 2 + 2 = 4. Its blue of 120 belongs to frame
    // 12, so the scene was drawn again without being updated.
    EXPECT_EQ(renderer_->framesDrawn(), 4);
    EXPECT_TRUE(testing::NearColour(SavedPixel(folder / "between.png"), Color32(0, 0, 120, 255)));

    renderer_->set_drawEveryFrame(true);
    app_.RunFrames(3);
    // Three frames, all drawn: 4 + 3 = 7.
    EXPECT_EQ(renderer_->framesDrawn(), 7);
}

TEST(SceneRenderingWindow, AWideWindowShowsTheScreenBetweenBlackBars) {
    testsupport::HeadlessApp app;
    // A 160 x 160 window. The 9:16 screen fills its height and is 160 * 9 / 16 = 90 wide, leaving
    // (160 - 90) / 2 = 35 columns of bar on either side. Column 2 is therefore bar and column 80
    // screen.
    auto renderer = RenderSystem::Start(app.engine(), nullptr, kScreenHeight, kScreenHeight);
    if (!renderer) GTEST_SKIP() << "no GL context on this machine";
    testing_support::TempFolder folder;
    GameObject* object = GameObject::Create("Main Camera");
    Camera* camera = object->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 1, 0, 1);
    EXPECT_EQ(camera->pixelWidth(), 90);
    app.RunFrames(1);
    EXPECT_EQ(testing::GLTest::PixelAt(2, 80), kBackground);
    EXPECT_EQ(testing::GLTest::PixelAt(80, 80), Color32(0, 255, 0, 255));
    // A screenshot between frames holds only the screen.
    ASSERT_TRUE(TakeScreenshot(folder / "between.png"));
    Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(ReadFileBytes(folder / "between.png")));
    EXPECT_EQ(picture.width(), 90);
    // The corner would be black if the bars had been saved too.
    EXPECT_EQ(picture.GetPixel32(1, 1), Color32(0, 255, 0, 255));
}

} // namespace
} // namespace engine
