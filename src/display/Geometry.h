/*
 * Holds the scene's size and the small value types that place things in it, with transforms that
 * chain from parent to child.
 */
#pragma once

namespace velmira {

inline constexpr int kSceneWidth = 1152;
inline constexpr int kSceneHeight = 648;

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // The right and bottom edges are outside, so two boxes side by side never both hold a point.
    bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// A scale, then a shift. Nothing in the game rotates.
struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;

    Point apply(Point p) const { return {x + p.x * scaleX, y + p.y * scaleY}; }
    // Needs scales other than zero.
    Point invert(Point p) const { return {(p.x - x) / scaleX, (p.y - y) / scaleY}; }
    // The inner transform applies first: a shift of 10 with scale 2, times an inner shift of 3,
    // shifts by 16.
    Transform operator*(const Transform& inner) const {
        return {x + inner.x * scaleX, y + inner.y * scaleY, scaleX * inner.scaleX, scaleY * inner.scaleY};
    }
    bool operator==(const Transform&) const = default;
};

}  // namespace velmira
