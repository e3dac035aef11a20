/*
 * Rectangle tests that compare edges. An empty rectangle shares and holds no pixel, so each test
 * returns false, or an empty rectangle, when either side is empty.
 */
#include "view/pie_geometry/pie_values.h"

#include <algorithm>

namespace pie_geometry {

bool Rect::Intersects(const Rect& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    // Both edges are included, so a right edge of 5 and a left edge of 5 share column 5.
    return left_ <= other.right_ && other.left_ <= right_ && top_ <= other.bottom_ &&
           other.top_ <= bottom_;
}

Rect Rect::Intersected(const Rect& other) const {
    if (!Intersects(other)) return Rect();
    return FromEdges(std::max(left_, other.left_), std::max(top_, other.top_),
                     std::min(right_, other.right_), std::min(bottom_, other.bottom_));
}

bool Rect::Contains(const Rect& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    return left_ <= other.left_ && other.right_ <= right_ && top_ <= other.top_ &&
           other.bottom_ <= bottom_;
}

}  // namespace pie_geometry
