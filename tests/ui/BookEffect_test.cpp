#include "ui/BookEffect.h"

#include <cmath>

#include "tests/ui/EffectScreen.h"

namespace QX::testeffects {
namespace {

using engine::Color32;
using engine::Vector3;

// A 600 x 400 book in the middle of the canvas: a beige spread, an invisible clipping plane
// and a blue right-hand page pivoted at its lower left.
class BookEffectTest : public EffectScreen {
protected:
    void SetUp() override {
        EffectScreen::SetUp();
        if (IsSkipped()) return;
        m_Canvas = MakeCanvas("Canvas");
        engine::Image* spread = MakeImage(*m_Canvas, "Book", {0, 0}, {600, 400}, engine::Color(0.96f, 0.9f, 0.75f, 1));
        engine::Image* clip = MakeImage(*spread, "Clip", {0, 0}, {10, 10}, engine::Color(1, 1, 1, 0));
        engine::Image* page = MakeImage(*clip, "Right", {0, 0}, {300, 400}, engine::Color(0, 0, 1, 1));
        page->gameObject().GetComponent<engine::RectTransform>()->set_pivot({0, 0});
        m_Book = spread->gameObject().AddComponent<BookEffect>();
        m_Book->canvas = m_Canvas;
        m_Book->BookPanel = spread->gameObject().GetComponent<engine::RectTransform>();
        m_Book->ClippingPlane = clip;
        m_Book->Right = page;
        app.RunFrames(1);
    }
    // The screen pixel of a point of the book (the screen shows the canvas at a quarter).
    static engine::Vector2 ScreenOfBook(Vector3 p) { return {90 + p.x * 0.25f, 160 + p.y * 0.25f}; }

    engine::Canvas* m_Canvas = nullptr;
    BookEffect* m_Book = nullptr;
};

TEST_F(BookEffectTest, TheCornerStaysWithinBothCirclesAndTheFoldNeverCrossesTheSpine) {
    const float s = m_Canvas->scaleFactor();
    const float w = (600 * s - 1) / 2 / s;
    EXPECT_EQ(m_Book->ebr, (Vector3{w, -200, 0}));
    EXPECT_FLOAT_EQ(m_Book->radius1, w);
    EXPECT_FLOAT_EQ(m_Book->radius2, std::sqrt(w * w + 400 * 400));

    // Resting on its corner: no turn.
    Vector3 t1;
    m_Book->UpdateBookRTLToPoint(m_Book->ebr);
    EXPECT_NEAR(m_Book->c.x, m_Book->ebr.x, 1e-3);
    Vector3 c = m_Book->Calc_C_Position(m_Book->ebr);
    m_Book->Calc_T0_T1_Angle(c, m_Book->ebr, t1);
    EXPECT_NEAR(t1.x, m_Book->ebr.x, 1e-3);
    EXPECT_NEAR(m_Book->Right->transform().eulerAngles().z, 0, 1e-3);

    // Far to the right: on the circle about the spine's foot.
    c = m_Book->Calc_C_Position({2000, -200, 0});
    EXPECT_NEAR(std::hypot(c.x - m_Book->sb.x, c.y - m_Book->sb.y), m_Book->radius1, 1e-2);
    // Far below: on the circle about the spine's top.
    c = m_Book->Calc_C_Position({100, -3000, 0});
    EXPECT_NEAR(std::hypot(c.x - m_Book->st.x, c.y - m_Book->st.y), m_Book->radius2, 1e-2);
    // Past the spine the fold's foot stays on it.
    c = m_Book->Calc_C_Position({-250, -150, 0});
    m_Book->Calc_T0_T1_Angle(c, m_Book->ebr, t1);
    EXPECT_GE(t1.x, m_Book->sb.x);
    EXPECT_FLOAT_EQ(m_Book->normalizeT1X(-40, m_Book->ebr, m_Book->sb), 0);
    EXPECT_FLOAT_EQ(m_Book->normalizeT1X(40, m_Book->ebr, m_Book->sb), 40);
}

TEST_F(BookEffectTest, ADraggedCornerCarriesThePageOverTheSpread) {
    const Vector3 inside{30, -79, 0};
    m_Book->UpdateBookRTLToPoint(m_Book->ebr);
    app.RunFrames(1);
    // At rest the page lies off the spread's right edge: the spread shows there.
    EXPECT_GT(Mean(static_cast<int>(ScreenOfBook(inside).x) - 2, static_cast<int>(ScreenOfBook(inside).y) - 2, 4, 4).r,
              200);

    const engine::Vector2 pointer = ScreenOfBook({-50, -100, 0});
    engine::Input::QueueMouseMove(pointer);
    m_Book->pageDragging = true;
    app.RunFor(1.5);
    EXPECT_NEAR(m_Book->c.x, -50, 2);
    EXPECT_NEAR(m_Book->c.y, -100, 2);
    EXPECT_NEAR(m_Book->Right->transform().eulerAngles().z, 360 - 32, 2);
    const Color32 page =
        Mean(static_cast<int>(ScreenOfBook(inside).x) - 2, static_cast<int>(ScreenOfBook(inside).y) - 2, 4, 4);
    EXPECT_GT(page.b, 200);
    EXPECT_LT(page.r, 60);

    // Let go: the page stays where it was left.
    m_Book->pageDragging = false;
    engine::Input::QueueMouseMove(ScreenOfBook(m_Book->ebr));
    app.RunFor(0.5);
    EXPECT_NEAR(m_Book->c.x, -50, 2);
}

TEST_F(BookEffectTest, LeftToRightOnlyEasesTheFollowPoint) {
    m_Book->mode = FlipMode::LeftToRight;
    m_Book->pageDragging = true;
    const Vector3 before = m_Book->Right->transform().position();
    engine::Input::QueueMouseMove(ScreenOfBook({-100, 0, 0}));
    app.RunFor(1);
    EXPECT_NEAR(m_Book->f.x, -100, 2);
    EXPECT_EQ(m_Book->Right->transform().position(), before);
}

} // namespace
} // namespace QX::testeffects
