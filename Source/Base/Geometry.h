/*
 * Generic two-component vectors and left/top/width/height rectangles with member-wise arithmetic
 * and equality, plus a four-channel float colour, each usable in constant expressions.
 */
#pragma once
// The value types shared by the whole engine: points, rectangles and colours.

template <typename T> struct Vector2
{
    // Both components start at zero, so a default Vector2 is the origin.
    T x{};
    T y{};

    constexpr Vector2() = default;
    constexpr Vector2(T x, T y) : x(x), y(y) {}

    constexpr Vector2 operator+(const Vector2& other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(const Vector2& other) const { return {x - other.x, y - other.y}; }
    // Only the vector-times-factor order is defined; factor * vector does not compile.
    constexpr Vector2 operator*(T factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vector2&) const = default;
};

// Left, top, width and height.
template <typename T> struct Rect
{
    T x{};
    T y{};
    T width{};
    T height{};

    constexpr Rect() = default;
    constexpr Rect(T x, T y, T width, T height) : x(x), y(y), width(width), height(height) {}

    constexpr T Right() const { return x + width; }
    constexpr T Bottom() const { return y + height; }
    // Half-open test: the left and top edges are inside, the right and bottom edges are not;
    // Rect(0, 0, 10, 5) contains (9, 4) but not (10, 0), and a zero or negative width contains
    // nothing.
    constexpr bool Contains(T px, T py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// Components are fractions: 1.0 is full intensity and full opacity.
struct ColorF
{
    // A default-constructed colour is opaque white.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr ColorF() = default;
    constexpr ColorF(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr bool operator==(const ColorF&) const = default;
};

using Vector2f = Vector2<float>;
using Rectf = Rect<float>;
using Recti = Rect<int>;
