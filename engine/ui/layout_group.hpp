#pragma once
// Places the active children of its object in a column, a row or a grid,
// setting their anchors and offsets each layout. With fit_content the object
// itself grows to hold them (a column grows downwards, a row to the right), so
// a scrolling list's content grows as rows are added.
#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

class RectTransform;

enum class LayoutKind { Vertical, Horizontal, Grid };

class LayoutGroup : public Component {
public:
    LayoutKind kind = LayoutKind::Vertical;
    float spacing = 0;  // between children (both axes of a grid)
    float padding_left = 0, padding_right = 0, padding_top = 0, padding_bottom = 0;
    // Column: children span the width; row: children span the height.
    bool control_cross_size = true;
    // Grid cell size; a column or row uses each child's own size along its axis.
    Vec2 cell_size{100, 100};
    int grid_columns = 0;  // 0: as many as fit the width
    bool fit_content = false;

    // Sets the children's rectangles inside self (already laid out this frame);
    // true when self's own size changed and needs laying out again.
    bool arrange(RectTransform& self);
};

}  // namespace engine
