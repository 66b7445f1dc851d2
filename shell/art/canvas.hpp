#pragma once
// Drawing on Cairo into engine pictures: a canvas that hands back a straight-alpha
// RGBA image, and a sheet builder that lays frames out in a grid on one picture.
#include <cairo.h>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.hpp"
#include "engine/resources.hpp"

namespace penalti::art {

struct Rgb {
    double r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
constexpr Rgb rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
Rgb mix(Rgb a, Rgb b, double t);
Rgb darker(Rgb c, double by = 0.35);
Rgb lighter(Rgb c, double by = 0.35);
double luminance(Rgb c);

class Canvas {
public:
    Canvas(int w, int h);
    // Draws onto someone else's ARGB32 pixels (a band of a larger picture).
    Canvas(unsigned char* data, int w, int h, int stride);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return w_; }
    int height() const { return h_; }

    void color(Rgb c, double a = 1);
    void rounded_rect(double x, double y, double w, double h, double r);
    void circle(double x, double y, double r);
    // Fills the current path with `fill`, then strokes it with `line` (width > 0).
    void fill_stroke(Rgb fill, Rgb line, double width, double alpha = 1);
    // A thick round-capped segment with an outline: the flat look of limbs.
    void limb(double x0, double y0, double x1, double y1, double width, Rgb fill, Rgb line, double outline = 1.2);
    // Text centred on (x, y); returns its width.
    double text(std::string_view utf8, double x, double y, double size, bool bold = true);
    double text_width(std::string_view utf8, double size, bool bold = true);
    // Regular star polygon path.
    void star(double x, double y, double r_out, double r_in, int points, double rot_deg = -90);
    void linear_v(double y0, Rgb top, double y1, Rgb bottom, double alpha = 1);  // sets a vertical gradient

    // The finished picture, converted in place from premultiplied ARGB to straight
    // RGBA; draw nothing more after this.
    std::shared_ptr<engine::Image> image();

private:
    std::shared_ptr<engine::Image> image_;  // the pixels this canvas draws on (owned ones only)
    bool converted_ = false;
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Frames of equal size in rows of `columns` on one picture.
class SheetBuilder {
public:
    SheetBuilder(int frame_w, int frame_h, int frames, int columns = 8);
    Canvas& canvas() { return canvas_; }
    cairo_t* cr() const { return canvas_.cr(); }
    // Draws every frame with `draw`, each row of frames on its own thread (rows are
    // separate memory, so the result is the same as drawing them one by one).
    void draw_frames(const std::function<void(Canvas&, int frame)>& draw);
    // Moves the origin to frame i and clips to it; pair with end_frame().
    void begin_frame(int i);
    void end_frame();
    // One sprite per frame, named by `names` (same count as frames).
    std::vector<engine::Sprite> finish(const std::vector<std::string>& names, engine::Vec2 pivot = {0.5f, 0.5f},
                                       float pixels_per_unit = 100);

private:
    int fw_, fh_, frames_, columns_;
    Canvas canvas_;
};

// A single picture as a one-frame sheet. Pivots are fractions of the frame from its
// lower-left corner, as the 3D view reads them: {0.5, 0} is the middle of the bottom edge.
std::vector<engine::Sprite> single(Canvas& c, std::string name, engine::Vec2 pivot = {0.5f, 0.5f});

// "000"-style id text: at least `digits` digits with leading zeros.
std::string padded(int id, int digits);

}  // namespace penalti::art
