#pragma once

// The value types of the pie's geometry: whole-pixel sizes, points and rectangles, and points and
// lines in fractions of a pixel. They follow the arithmetic of the window toolkit's own types
// (a rectangle's right and bottom edges are its last pixels, inside it), so that the window can
// take every result over unchanged.

namespace pie_geometry {

struct Size {
    int Width = 0;
    int Height = 0;

    // The larger width and the larger height of the two.
    constexpr Size ExpandedTo(Size other) const {
        return {Width > other.Width ? Width : other.Width,
                Height > other.Height ? Height : other.Height};
    }
    friend constexpr Size operator+(Size a, Size b) {
        return {a.Width + b.Width, a.Height + b.Height};
    }
    friend constexpr bool operator==(Size, Size) = default;
};

// A whole pixel.
struct Pixel {
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

// A point in fractions of a pixel.
struct Point {
    double X = 0;
    double Y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Point operator*(double factor, Point p) {
        return {p.X * factor, p.Y * factor};
    }
    friend constexpr bool operator==(Point, Point) = default;
};

// A straight line from P1 to P2.
struct Line {
    Point P1;
    Point P2;

    constexpr double Dx() const { return P2.X - P1.X; }
    constexpr double Dy() const { return P2.Y - P1.Y; }
    friend constexpr bool operator==(const Line&, const Line&) = default;
};

// A rectangle of whole pixels: Left to Right and Top to Bottom, both edges included, so its width
// is Right - Left + 1. An empty one has Right = Left - 1 or Bottom = Top - 1.
class Rect {
public:
    constexpr Rect() = default;  // empty, at the origin
    constexpr Rect(Pixel topLeft, Size size)
        : left_(topLeft.X),
          top_(topLeft.Y),
          right_(topLeft.X + size.Width - 1),
          bottom_(topLeft.Y + size.Height - 1) {}
    // From its first and its last pixel.
    static constexpr Rect FromEdges(int left, int top, int right, int bottom) {
        Rect r;
        r.left_ = left;
        r.top_ = top;
        r.right_ = right;
        r.bottom_ = bottom;
        return r;
    }

    constexpr int Left() const { return left_; }
    constexpr int Top() const { return top_; }
    constexpr int Right() const { return right_; }
    constexpr int Bottom() const { return bottom_; }
    constexpr int Width() const { return right_ - left_ + 1; }
    constexpr int Height() const { return bottom_ - top_ + 1; }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr bool IsEmpty() const { return left_ > right_ || top_ > bottom_; }

    // The middle pixel, rounded towards zero.
    constexpr Pixel Center() const {
        return {static_cast<int>((static_cast<long long>(left_) + right_) / 2),
                static_cast<int>((static_cast<long long>(top_) + bottom_) / 2)};
    }
    // The exact middle of the area the pixels cover, their edges taken as whole coordinates.
    constexpr Point ExactCenter() const {
        return {left_ + static_cast<double>(Width()) / 2, top_ + static_cast<double>(Height()) / 2};
    }

    // Each edge moved by its own amount (the right and bottom ones inwards for a negative one).
    constexpr Rect Adjusted(int left, int top, int right, int bottom) const {
        return FromEdges(left_ + left, top_ + top, right_ + right, bottom_ + bottom);
    }
    constexpr void SetTop(int top) { top_ = top; }
    constexpr void SetWidth(int width) { right_ = left_ + width - 1; }
    constexpr void SetHeight(int height) { bottom_ = top_ + height - 1; }
    constexpr void Translate(int dx, int dy) {
        left_ += dx;
        right_ += dx;
        top_ += dy;
        bottom_ += dy;
    }
    constexpr Rect Translated(int dx, int dy) const {
        Rect r = *this;
        r.Translate(dx, dy);
        return r;
    }

    // Whether the two share a pixel; an empty rectangle shares none.
    bool Intersects(const Rect& other) const;
    // The pixels the two share; an empty rectangle when they share none.
    Rect Intersected(const Rect& other) const;
    // Whether every pixel of `other` is inside this one; false when either is empty.
    bool Contains(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    int left_ = 0;
    int top_ = 0;
    int right_ = -1;
    int bottom_ = -1;
};

}  // namespace pie_geometry
