#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace sevenfold {

/// A cell of the battle board (column, row), with `Undefined` for "no cell". Compared by value; a default point
/// is (0, 0), a real cell.
class Point {
public:
    static const Point Undefined;

    constexpr Point() = default;
    constexpr Point(int32_t px, int32_t py) : m_x(px), m_y(py) {}

    constexpr int32_t X() const { return m_x; }
    constexpr void X(int32_t x) { m_x = x; }
    constexpr int32_t Y() const { return m_y; }
    constexpr void Y(int32_t y) { m_y = y; }
    constexpr void Set(int32_t px, int32_t py) {
        m_x = px;
        m_y = py;
    }

    /// True only when both coordinates are the smallest integer.
    constexpr bool isUndefined() const { return m_x == UNDEFINED && m_y == UNDEFINED; }
    constexpr bool IsEquals(int32_t px, int32_t py) const { return m_x == px && m_y == py; }

    /// Steps between two cells along rows and columns.
    static constexpr int GridDistance(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }
    static constexpr void Swap(Point& a, Point& b) {
        const Point t = a;
        a = b;
        b = t;
    }

    constexpr bool operator==(const Point&) const = default;

private:
    static constexpr int32_t UNDEFINED = std::numeric_limits<int32_t>::min();

    int32_t m_x = 0;
    int32_t m_y = 0;
};

inline constexpr Point Point::Undefined{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};

}  // namespace sevenfold
