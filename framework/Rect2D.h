/*
 * Answers point-in-rectangle tests from four stored bounds. The constructor and the setters all
 * end in UpdateValue, so the bounds match the centre and size whenever they are read.
 */
#pragma once
// A rectangle kept as its centre and size, with its bounds recomputed on every change.

namespace QX {

class Rect2D {
public:
    Rect2D() = default;
    Rect2D(float x, float y, float width, float height) : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
        UpdateValue();
    }

    float x() const { return m_X; }
    float y() const { return m_Y; }
    float width() const { return m_Width; }
    float height() const { return m_Height; }
    void SetX(float x) {
        m_X = x;
        UpdateValue();
    }
    void SetY(float y) {
        m_Y = y;
        UpdateValue();
    }
    void SetWidth(float width) {
        m_Width = width;
        UpdateValue();
    }
    void SetHeight(float height) {
        m_Height = height;
        UpdateValue();
    }

    float xMin() const { return m_MinX; }
    float xMax() const { return m_MaxX; }
    float yMin() const { return m_MinY; }
    float yMax() const { return m_MaxY; }

    // Half the size goes to each side of the centre: x 10 with width 4 spans 8 to 12. A negative
    // size puts the minimum above the maximum, and IsInRect then accepts no point.
    void UpdateValue() {
        m_MinX = m_X - m_Width / 2;
        m_MaxX = m_X + m_Width / 2;
        m_MinY = m_Y - m_Height / 2;
        m_MaxY = m_Y + m_Height / 2;
    }

    // The edges count as inside.
    bool IsInRect(float x, float y) const { return x >= m_MinX && x <= m_MaxX && y >= m_MinY && y <= m_MaxY; }

private:
    float m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0;
    // Derived from the four fields above, so code that writes those must call UpdateValue. A
    // default rectangle contains just the point (0, 0).
    float m_MinX = 0, m_MinY = 0, m_MaxX = 0, m_MaxY = 0;
};

} // namespace QX
