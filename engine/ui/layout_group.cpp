/*
 * Converts the order of the children into anchors and offsets, in canvas units with y up, so a
 * column runs towards negative y. arrange collects the children, places them by kind while working
 * out the length used, and with fit_content moves one edge of self to match. It relies on
 * self.size() from the layout just done, and a true result asks for another pass.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

bool LayoutGroup::arrange(RectTransform& self) {
    std::vector<RectTransform*> kids;
    // Skipped children leave no gap, and rect_of adds a rectangle to a child that has none.
    for (auto& ch : self.object().children())
        if (ch->active_self() && !ch->destroyed()) kids.push_back(&rect_of(*ch));
    Vec2 size = self.size();
    float inner_w = size.x - padding_left - padding_right;
    float used = 0;  // along the main axis, paddings included
    if (kind == LayoutKind::Vertical) {
        float y = -padding_top;
        for (size_t i = 0; i < kids.size(); ++i) {
            RectTransform& k = *kids[i];
            // Read before the offsets are overwritten. The anchors set below meet vertically, so
            // the height survives repeated passes.
            float h = k.size_delta().y;
            float w = k.size_delta().x;
            k.pivot = {0.5f, 1};
            if (control_cross_size) {
                // Anchors spanning the full width turn the x offsets into margins.
                k.anchor_min = {0, 1};
                k.anchor_max = {1, 1};
                k.offset_min.x = padding_left;
                k.offset_max.x = -padding_right;
            } else {
                k.anchor_min = k.anchor_max = {0, 1};
                k.offset_min.x = padding_left;
                k.offset_max.x = padding_left + w;
            }
            k.offset_max.y = y;
            k.offset_min.y = y - h;
            // No spacing follows the last child: paddings of 10, heights 30 and 20 and spacing 5
            // end at y = -65, so used is 75.
            y -= h + (i + 1 < kids.size() ? spacing : 0);
        }
        used = -y + padding_bottom;
    } else if (kind == LayoutKind::Horizontal) {
        float x = padding_left;
        for (size_t i = 0; i < kids.size(); ++i) {
            RectTransform& k = *kids[i];
            float w = k.size_delta().x;
            float h = k.size_delta().y;
            k.pivot = {0, 0.5f};
            if (control_cross_size) {
                k.anchor_min = {0, 0};
                k.anchor_max = {0, 1};
                k.offset_min.y = padding_bottom;
                k.offset_max.y = -padding_top;
            } else {
                k.anchor_min = k.anchor_max = {0, 1};
                k.offset_max.y = -padding_top;
                k.offset_min.y = -padding_top - h;
            }
            k.offset_min.x = x;
            k.offset_max.x = x + w;
            x += w + (i + 1 < kids.size() ? spacing : 0);
        }
        used = x + padding_right;
    } else {
        // n cells need only n - 1 gaps, hence the extra spacing on the width: 320 wide, cells of
        // 100 and spacing 10 give 330 / 110 = 3 columns. The minimum of 1 keeps the division by
        // cols valid.
        int cols = grid_columns > 0 ? grid_columns
                                    : std::max(1, int(std::floor((inner_w + spacing) / (cell_size.x + spacing))));
        for (size_t i = 0; i < kids.size(); ++i) {
            RectTransform& k = *kids[i];
            int c = int(i) % cols, r = int(i) / cols;
            k.anchor_min = k.anchor_max = {0, 1};
            k.pivot = {0, 1};
            k.offset_min = {padding_left + c * (cell_size.x + spacing),
                            -padding_top - r * (cell_size.y + spacing) - cell_size.y};
            k.offset_max = k.offset_min + cell_size;
        }
        // Rounds up, so a part-filled row counts whole: 7 children in 3 columns take 9 / 3 = 3
        // rows.
        int rows = kids.empty() ? 0 : (int(kids.size()) + cols - 1) / cols;
        used = padding_top + padding_bottom + rows * cell_size.y + std::max(0, rows - 1) * spacing;
    }
    if (!fit_content) return false;
    if (kind == LayoutKind::Horizontal) {
        float anchored = size.x - self.size_delta().x;  // the part the anchors span
        // Width is anchored + offset_max.x - offset_min.x, solved here for the right edge while
        // the left one stays.
        float want = self.offset_min.x + used - anchored;
        // The tolerance keeps rounding noise from requesting a new layout every time.
        if (std::fabs(want - self.offset_max.x) < 1e-3f) return false;
        self.offset_max.x = want;
        return true;
    }
    float anchored = size.y - self.size_delta().y;
    // The top edge stays and the bottom moves: nothing anchored, offset_max.y 0 and used 75 give
    // -75.
    float want = self.offset_max.y + anchored - used;
    if (std::fabs(want - self.offset_min.y) < 1e-3f) return false;
    self.offset_min.y = want;
    return true;
}

}  // namespace engine
