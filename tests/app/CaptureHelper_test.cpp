/*
 * Takes pictures of a small known scene and checks the files, sizes, colours, events and callbacks
 * that result. The fixture draws a blue cube on orange into a hidden window, seen by a main camera
 * and a UI camera of different scale, so a few pixels tell what was captured and by which camera.
 * Captures are coroutines run on a host object: each test starts one, runs two frames so that it
 * can finish, and then looks at what the callback stored. The last test runs without a renderer
 * and checks the failure path.
 */
#include "app/CaptureHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/FileBytes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "app/CaptureHelperTester.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "resources/TypeNameHash.h"
#include "ui/UIRoot.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using engine::Color32;
using engine::GameObject;

// The height of 160 over a 10-unit orthographic view gives the 16 pixels per unit that the UI
// camera tests count on.
constexpr int kWidth = 90, kHeight = 160;
const Color32 kOrange(255, 128, 0, 255);
const Color32 kBlue(0, 0, 255, 255);

// JPEG is lossy, so each colour channel may be off by up to 12: 128 matches 140 but not 141. Alpha
// is not compared.
bool Near(Color32 a, Color32 b) {
    auto close = [](int x, int y) { return x - y <= 12 && y - x <= 12; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Something to run the capture routines on.
class Host : public engine::MonoBehaviour {};

// A headless engine drawing into a hidden window of the screen's size: an orange background
// with a blue cube in the middle, seen by the main camera.
class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Renderer = engine::RenderSystem::Start(m_App.engine(), nullptr, kWidth, kHeight);
        // GTEST_SKIP returns from SetUp and the test body is not run, so the tests need no null
        // check of their own for the renderer or the cameras.
        if (!m_Renderer) GTEST_SKIP() << "no GL context on this machine";
        GameObject* eye = GameObject::Create("Eye");
        eye->set_tag("MainCamera");
        eye->transform().set_position({0, 0, -5});
        m_Camera = eye->AddComponent<engine::Camera>();
        m_Camera->clearFlags = engine::CameraClearFlags::SolidColor;
        // The same colour as kOrange, written as fractions: 128 / 255 for green.
        m_Camera->backgroundColor = engine::Color(1, 128 / 255.f, 0, 1);
        GameObject* cube = GameObject::Create("Cube");
        cube->AddComponent<engine::MeshFilter>()->set_sharedMesh(
            std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1})));
        auto blue = std::make_shared<engine::Material>(engine::shaders::kUnlit);
        blue->set_color(engine::Color(0, 0, 1, 1));
        cube->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(blue);
        // The UI root's camera: orthographic, 16 pixels to a unit, drawn before the main one.
        GameObject* root = GameObject::Create("UIRoot");
        GameObject* uiEye = GameObject::Create("UICamera", &root->transform());
        uiEye->transform().set_position({0, 0, -10});
        m_UICamera = uiEye->AddComponent<engine::Camera>();
        m_UICamera->orthographic = true;
        m_UICamera->depth = -1;
        m_UICamera->clearFlags = engine::CameraClearFlags::SolidColor;
        // Both cameras clear to the same orange, so the background checks hold for either view.
        m_UICamera->backgroundColor = m_Camera->backgroundColor;
        root->AddComponent<UIRoot>()->m_UICamera = m_UICamera;
        // The rectangle and tester tests rely on the helper finding this camera; a different one
        // would make their pixel counts meaningless.
        ASSERT_EQ(CaptureHelper::UICamera(), m_UICamera);
    }

    static engine::Texture2D Decoded(const std::string& path) {
        // The 1 x 1 size is only a start; the tests read the real size after LoadImage.
        engine::Texture2D picture(1, 1);
        // EXPECT is used because ASSERT cannot return from a function that has a result; the path
        // is printed on failure.
        EXPECT_TRUE(picture.LoadImage(engine::ReadFileBytes(path))) << path;
        return picture;
    }

    // Members are built in this order and destroyed in reverse: the engine exists before m_Host's
    // initialiser creates an object, and the renderer goes before the engine it was started on.
    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
    std::unique_ptr<engine::RenderSystem> m_Renderer;
    engine::Camera* m_Camera = nullptr;
    engine::Camera* m_UICamera = nullptr;
    Host* m_Host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(CaptureTest, ScreenRectangleIsWrittenAsJpegBetweenTheShareEvents) {
    std::vector<std::string> steps;
    // Worked out before the capture, so the event listeners can test whether the file is there
    // yet.
    const std::string expected = CaptureHelper::GetTextureSavePath("share");
    auto note = [&](const std::string& name) {
        return OnEvent([&steps, &expected, name](std::int32_t, const ObjectArray&) {
            // The suffix records whether the file already existed when the event arrived.
            steps.push_back(name + (std::filesystem::exists(expected) ? " with file" : ""));
        });
    };
    EventSystem::S().Register(EngineEventID::OnShareCaptureBegin, note("begin"));
    EventSystem::S().Register(EngineEventID::OnShareCaptureEnd, note("end"));
    std::string written;
    bool succeeded = false;
    engine::StartCoroutine(*m_Host, CaptureHelper::CaptureScreenTexture(
                                        "share", 0, 0, kWidth, kHeight,
                                        [&](bool success, std::string path) {
                                            succeeded = success;
                                            written = path;
                                            steps.push_back("done");
                                        },
                                        true));
    // Starting the coroutine sends nothing by itself; the capture waits for a frame.
    EXPECT_EQ(steps, std::vector<std::string>{});
    m_App.RunFrames(2);

    // The begin listener stays silent, since this entry point does not send that event;
    // CaptureAsUITransform does. The plain "end" shows that the end event goes out before the file
    // exists, and the callback comes last.
    EXPECT_EQ(steps, (std::vector<std::string>{"end", "done"}));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(written, expected);
    // The file name depends on the prefix and the application id alone, so the same prefix leads
    // to the same file on each capture.
    EXPECT_EQ(expected, CaptureHelper::persistentDataPath4Capture() +
                            TypeNameHash("share" + engine::Paths::applicationId()) + ".jpg");
    EXPECT_NE(expected.find("/Capture/"), std::string::npos);
    const std::vector<std::uint8_t> bytes = engine::ReadFileBytes(written);
    ASSERT_GE(bytes.size(), 2u);
    // A JPEG stream begins with the bytes FF D8, which shows that the content, not just the
    // extension, is JPEG.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    engine::Texture2D picture = Decoded(written);
    EXPECT_EQ(picture.width(), kWidth);
    EXPECT_EQ(picture.height(), kHeight);
    // One pixel near the corner must show background and the centre pixel the cube, so an empty or
    // one-coloured picture fails.
    EXPECT_TRUE(Near(picture.GetPixel32(5, 5), kOrange));
    EXPECT_TRUE(Near(picture.GetPixel32(kWidth / 2, kHeight / 2), kBlue));
}

TEST_F(CaptureTest, TheSamePrefixOverwritesOneFileAndAPartOfTheScreenIsJustThatPart) {
    std::vector<std::string> paths;
    auto keep = [&](bool success, std::string path) {
        EXPECT_TRUE(success);
        paths.push_back(path);
    };
    engine::StartCoroutine(*m_Host, CaptureHelper::CaptureScreenTexture("same", 0, 0, kWidth, kHeight, keep, false));
    m_App.RunFrames(2);
    // The lower left corner: background only.
    engine::StartCoroutine(*m_Host, CaptureHelper::CaptureScreenTexture("same", 0, 0, 20, 10, keep, false));
    m_App.RunFrames(2);
    // Stops the test here if a callback was missed, since the next lines index both entries.
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], paths[1]);
    engine::Texture2D picture = Decoded(paths[1]);
    // The first capture was 90 x 160, so a size of 20 x 10 proves that the second one replaced the
    // file.
    EXPECT_EQ(picture.width(), 20);
    EXPECT_EQ(picture.height(), 10);
    EXPECT_TRUE(Near(picture.GetPixel32(10, 5), kOrange));

    // An empty rectangle holds no picture: a failure, and the last file stays.
    bool succeeded = true;
    // The width is 0. The flag starts as true, so a callback that never comes also fails the test.
    engine::StartCoroutine(*m_Host,
                           CaptureHelper::CaptureScreenTexture(
                               "same", 5, 5, 0, 10, [&](bool success, std::string) { succeeded = success; }, false));
    m_App.RunFrames(2);
    EXPECT_FALSE(succeeded);
    // Still 20 wide: the failed capture neither removed nor emptied the earlier file.
    EXPECT_EQ(Decoded(paths[1]).width(), 20);
}

TEST_F(CaptureTest, AFailedCaptureStillEndsTheShareItBegan) {
    std::vector<std::string> steps;
    EventSystem::S().Register(EngineEventID::OnShareCaptureBegin,
                              OnEvent([&](std::int32_t, const ObjectArray&) { steps.push_back("begin"); }));
    EventSystem::S().Register(EngineEventID::OnShareCaptureEnd,
                              OnEvent([&](std::int32_t, const ObjectArray&) { steps.push_back("end"); }));
    // Both corners in one place: no pixels between them.
    GameObject* corner = GameObject::Create("Corner");
    // The same transform serves as both corners, so the rectangle between them is 0 x 0.
    engine::StartCoroutine(*m_Host,
                           CaptureHelper::CaptureAsUITransform(
                               "empty", corner->transform(), corner->transform(),
                               [&](bool success, std::string) { steps.push_back(success ? "done" : "failed"); }, true));
    m_App.RunFrames(2);
    // The end event precedes the callback here too, so a listener that hid something at the begin
    // can restore it even when the capture fails.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end", "failed"}));
}

TEST_F(CaptureTest, RectangleBetweenTwoTransformsSeenByTheUICamera) {
    // Orthographic size 5: the view is 10 high, so a unit is 16 pixels; these corners span
    // the middle 32 x 32 pixels, where the cube is.
    GameObject* low = GameObject::Create("LeftBottom");
    // From -1 to 1 is 2 units, or 32 pixels. Around the screen centre (45, 80) that covers x from
    // 29 to 61 and y from 64 to 96.
    low->transform().set_position({-1, -1, 0});
    GameObject* high = GameObject::Create("TopRight");
    high->transform().set_position({1, 1, 0});
    std::vector<std::string> steps;
    EventSystem::S().Register(EngineEventID::OnShareCaptureBegin,
                              OnEvent([&](std::int32_t, const ObjectArray&) { steps.push_back("begin"); }));
    std::string written;
    engine::StartCoroutine(*m_Host, CaptureHelper::CaptureAsUITransform(
                                        "corners", low->transform(), high->transform(),
                                        [&](bool success, std::string path) {
                                            EXPECT_TRUE(success);
                                            written = path;
                                        },
                                        true));
    // The begin event goes out at once, before the frame is drawn.
    EXPECT_EQ(steps, std::vector<std::string>{"begin"});
    m_App.RunFrames(2);
    // The path is set only by the callback, so this stops the test before it tries to decode a
    // file that was never reported.
    ASSERT_FALSE(written.empty());
    engine::Texture2D picture = Decoded(written);
    EXPECT_EQ(picture.width(), 32);
    EXPECT_EQ(picture.height(), 32);
    EXPECT_TRUE(Near(picture.GetPixel32(16, 16), kBlue));
}

TEST_F(CaptureTest, CameraViewIsRenderedSavedAndHandedOver) {
    std::shared_ptr<engine::Texture2D> received;
    // A marker that differs from both a real path and the empty string, so a missed callback can
    // be told from a capture without saving.
    std::string savedTo = "not called";
    engine::StartCoroutine(
        *m_Host,
        CaptureHelper::Capture(m_Camera, true, [&](std::shared_ptr<engine::Texture2D> texture, std::string path) {
            received = std::move(texture);
            savedTo = path;
        }));
    m_App.RunFrames(2);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->width(), kWidth);
    EXPECT_EQ(received->height(), kHeight);
    EXPECT_TRUE(Near(received->GetPixel32(kWidth / 2, kHeight / 2), kBlue));
    EXPECT_TRUE(Near(received->GetPixel32(2, 2), kOrange));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Info, "Success Save Capture to:" + savedTo));
    EXPECT_TRUE(std::filesystem::exists(savedTo));
    // The capture must leave no render target behind on the camera or as the active one; later
    // drawing would otherwise miss the screen.
    EXPECT_EQ(m_Camera->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);

    // Without saving, the listener gets no path; a camera gone before the frame ends gets
    // no call at all.
    engine::StartCoroutine(
        *m_Host, CaptureHelper::Capture(m_Camera, false,
                                        [&](std::shared_ptr<engine::Texture2D>, std::string path) { savedTo = path; }));
    m_App.RunFrames(2);
    // savedTo still held the first capture's path, so the empty string proves that the second
    // callback ran.
    EXPECT_EQ(savedTo, "");
    bool called = false;
    engine::StartCoroutine(
        *m_Host, CaptureHelper::Capture(m_Camera, true,
                                        [&](std::shared_ptr<engine::Texture2D>, std::string) { called = true; }));
    // Destroyed after the coroutine has started but before a frame has run, so the capture finds
    // its camera gone when it resumes.
    engine::Object::Destroy(&m_Camera->gameObject());
    m_App.RunFrames(2);
    EXPECT_FALSE(called);
}

TEST_F(CaptureTest, TesterShowsWhatTheUICameraSeesAndLetsGoOfIt) {
    GameObject* holder = GameObject::Create("Tester");
    // Kept inactive while it is put together, so m_Image is set before the tester becomes active.
    holder->SetActive(false);
    engine::RawImage* image = holder->AddComponent<engine::RawImage>();
    CaptureHelperTester* tester = holder->AddComponent<CaptureHelperTester>();
    tester->m_Image = image;
    holder->SetActive(true);
    m_App.RunFrames(2);
    ASSERT_TRUE(tester->texture());
    // The image must show the very texture the tester holds, not a copy of it.
    EXPECT_EQ(image->texture(), tester->texture());
    EXPECT_TRUE(Near(tester->texture()->GetPixel32(kWidth / 2, kHeight / 2), kBlue));
    // The UI camera's cube is 16 pixels wide; the main camera's is near twice that.
    EXPECT_TRUE(Near(tester->texture()->GetPixel32(kWidth / 2 + 12, kHeight / 2), kOrange));
    // A weak pointer does not keep the texture alive, so it expires only when the tester, the
    // image and any other holder have let go.
    std::weak_ptr<engine::Texture2D> picture = tester->texture();
    engine::Object::Destroy(holder);
    // One frame is run so that the destruction takes effect before the check.
    m_App.RunFrames(1);
    EXPECT_TRUE(picture.expired());
}

// Uses no fixture, so no renderer is started and there is no GL context to read pixels from. The
// failure must still reach the callback exactly once, end the share, be logged as an exception and
// leave no file behind.
TEST(CaptureWithoutContext, NothingIsReadAndTheCallbackHearsOfTheFailure) {
    testsupport::HeadlessApp app;
    testing_support::CapturedLog log;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    // Counted rather than flagged, so a callback or end event that came twice would fail as well.
    int calls = 0, ends = 0;
    bool succeeded = true;
    EventSystem::S().Register(EngineEventID::OnShareCaptureEnd,
                              OnEvent([&](std::int32_t, const ObjectArray&) { ++ends; }));
    engine::StartCoroutine(*host, CaptureHelper::CaptureScreenTexture(
                                      "none", 0, 0, 10, 10,
                                      [&](bool success, std::string) {
                                          ++calls;
                                          succeeded = success;
                                      },
                                      true));
    app.RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(ends, 1) << "the share ends, failure or not";
    EXPECT_TRUE(log.Has(engine::LogChannel::Exception, "no GL context"));
    EXPECT_FALSE(std::filesystem::exists(CaptureHelper::GetTextureSavePath("none")));
}

} // namespace
} // namespace QX
