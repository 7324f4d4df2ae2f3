/*
 * Draws two flat colours to the window, saves it with SaveScreenshot and decodes the PNG to
 * compare size and pixels; a second test checks that without a GL context the call fails with a
 * warning and leaves no file.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/DrawList.h"
#include "engine/render/FileBytes.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class ScreenshotTest : public testing::GLTest {};

TEST_F(ScreenshotTest, SavesTheScreenAsPngEvenWhileATextureIsActive) {
    testing_support::TempFolder folder;
    ViewSetup view;
    view.camera.targetWidth = kWidth;
    view.camera.targetHeight = kHeight;
    view.background = Color::black();
    std::vector<DrawItem> none;
    RenderDrawList(view, none);
    view.camera.rect = Rect(0, 0, 0.5f, 1); // then the left half orange
    view.background = Color(1, 0.5f, 0, 1);
    RenderDrawList(view, none);
    auto elsewhere = RenderTexture::GetTemporary(8, 8);
    // Saving must read the window and not this 8 x 8 texture, and must leave the texture active
    // afterwards.
    RenderTexture::set_active(elsewhere.get());

    std::string path = folder / "shots/frame.png";
    ASSERT_TRUE(SaveScreenshot(path));
    EXPECT_EQ(RenderTexture::active(), elsewhere.get());
    Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(ReadFileBytes(path)));
    EXPECT_EQ(picture.width(), kWidth);
    EXPECT_EQ(picture.height(), kHeight);
    // Green 0.5 is 127.5 of 255 and may round either way, hence the tolerance. Black on the right
    // shows the picture isn't mirrored.
    EXPECT_TRUE(testing::NearColour(picture.GetPixel32(10, 10), Color32(255, 128, 0, 255)));
    EXPECT_EQ(picture.GetPixel32(kWidth - 10, 10), Color32(0, 0, 0, 255));
}

TEST(Screenshot, WithoutAContextNothingIsWritten) {
    testing_support::CapturedLog log;
    testing_support::TempFolder folder;
    EXPECT_FALSE(SaveScreenshot(folder / "none.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
    EXPECT_TRUE(log.Has(LogChannel::Warning, "no GL context"));
}

} // namespace
} // namespace engine
