#include "ui/Widgets.h"

#include <chrono>
#include <thread>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/ui/WidgetsFixture.h"

namespace QX::testpanels {
namespace {

std::string Png(int width, int height) {
    engine::Texture2D image(width, height);
    std::vector<std::uint8_t> png = image.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

class NetImageViewTest : public WidgetsTest {
protected:
    // Frames until the condition holds (downloads run on their own threads).
    bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 400; ++frame) {
            if (done()) return true;
            m_App.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    int ShownWidth() const {
        const auto& texture = m_Image->texture();
        return texture ? texture->width() : 0;
    }

    testing_support::LocalHttpServer m_Server{{{"/a.png", Png(4, 4)}, {"/b.png", Png(8, 8)}}};
    NetImageView* m_View = nullptr;
    engine::RawImage* m_Image = nullptr;
};

TEST_F(NetImageViewTest, TheOldPictureStaysUntilTheNewOneIsInAndNothingIsHeldAfterwards) {
    m_View = Widget<NetImageView>("Picture");
    m_Image = Widget<engine::RawImage>("Picture");
    EXPECT_FALSE(m_Image->enabled());
    int shown = 0;
    m_View->RegisterShowCallback([&] { ++shown; });
    m_View->set_imageUrl(m_Server.Url("/a.png"));
    ASSERT_TRUE(RunUntil([&] { return shown == 1; }));
    EXPECT_TRUE(m_Image->enabled());
    EXPECT_EQ(ShownWidth(), 4);

    // Hiding off: the old picture stays on show while the new one loads.
    m_View->set_imageUrl(m_Server.Url("/b.png"));
    EXPECT_TRUE(m_Image->enabled());
    EXPECT_EQ(ShownWidth(), 4);
    EXPECT_TRUE(m_View->holdsPrevious());
    ASSERT_TRUE(RunUntil([&] { return shown == 2; }));
    EXPECT_EQ(ShownWidth(), 8);
    EXPECT_FALSE(m_View->holdsPrevious());

    // A failed load lets the previous resource go and keeps showing its picture, which the
    // image still owns.
    m_View->set_imageUrl(m_Server.Url("/missing.png"));
    ASSERT_TRUE(RunUntil([&] { return !m_View->holdsPrevious(); }));
    m_App.RunFrames(5);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(ShownWidth(), 8);

    // Hiding on: the image goes off at once.
    m_View->m_HideWhenLoading = true;
    m_View->set_imageUrl(m_Server.Url("/a.png"));
    EXPECT_FALSE(m_Image->enabled());
    EXPECT_FALSE(m_View->holdsPrevious());
    ASSERT_TRUE(RunUntil([&] { return shown == 3; }));
    EXPECT_TRUE(m_Image->enabled());
    EXPECT_EQ(ShownWidth(), 4);
}

} // namespace
} // namespace QX::testpanels
