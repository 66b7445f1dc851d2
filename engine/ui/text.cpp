/*
 * Draws a label in its tinted colour, skipping empty or practically invisible text, and optionally
 * shrinks it first.
 */
#include "engine/ui/text.hpp"

namespace engine {

void Text::draw(Renderer& r, const DrawArgs& a) {
    if (text.empty()) return;
    Color c = multiply(color, a.tint);
    c.a *= a.alpha;
    if (c.a <= 0.002f) return;
    TextStyle st;
    st.size = font_size * a.scale;
    st.color = c;
    st.halign = halign;
    st.valign = valign;
    st.bold = bold;
    st.wrap = wrap;
    if (best_fit && !wrap) {
        float min_px = min_font_size * a.scale;
        for (int i = 0; i < 12 && st.size > min_px; ++i) {
            Vec2 m = r.measure_text(text, st);
            if (m.x <= a.rect.w && m.y <= a.rect.h * 1.25f) break;
            // Text 400 wide in a 300 box scales by 0.75; the 0.95 cap makes every pass shrink
            // noticeably, down to min_px at the lowest.
            float f = m.x > a.rect.w ? a.rect.w / m.x : 0.9f;
            st.size = std::max(min_px, st.size * std::min(0.95f, f));
        }
    }
    r.draw_text(text, a.rect, st);
}

}  // namespace engine
