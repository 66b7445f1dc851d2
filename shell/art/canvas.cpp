/*
 * Wraps a Cairo surface and context whose pixels live in an engine image, adds helpers for shapes,
 * text and gradients, and packs equal frames into a grid on one picture. A caller builds paths,
 * fills or strokes them, then calls image(), which rewrites the premultiplied ARGB32 pixels as
 * straight RGBA once and hands the image out; drawing must be over by then. The sheet builder can
 * draw its rows of frames in parallel, on separate canvases over the same pixel memory, before
 * finish() cuts the shared image into sprites.
 */
#include "shell/art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <thread>

namespace penalti::art {

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb darker(Rgb c, double by) { return mix(c, {0, 0, 0}, by); }
Rgb lighter(Rgb c, double by) { return mix(c, {1, 1, 1}, by); }
double luminance(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// Cairo draws straight into the image's own pixel buffer, so image_ has to be set up before
// surface_; the member order in the class ensures that.
Canvas::Canvas(int w, int h)
    : image_(std::make_shared<engine::Image>(w, h)),
      w_(w),
      h_(h),
      surface_(cairo_image_surface_create_for_data(image_->rgba.data(), CAIRO_FORMAT_ARGB32, w, h, w * 4)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_tolerance(cr_, 0.3);  // coarser curves: no visible change at these sizes, much less work
}

// The pixels belong to the caller and must outlive this canvas. image_ stays null here, so image()
// must not be called on such a canvas.
Canvas::Canvas(unsigned char* data, int w, int h, int stride)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_tolerance(cr_, 0.3);  // coarser curves: no visible change at these sizes, much less work
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::color(Rgb c, double a) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, a); }

void Canvas::rounded_rect(double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap: w 4, h 20 and r 6
    // give r 2.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::circle(double x, double y, double r) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

void Canvas::fill_stroke(Rgb fill, Rgb line, double width, double alpha) {
    color(fill, alpha);
    if (width > 0) {
        cairo_fill_preserve(cr_);
        color(line, alpha);
        cairo_set_line_width(cr_, width);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
}

// Strokes one segment twice, first at the width plus twice the outline and then at the width on
// top, so only a rim of the line colour remains. Width 8 with outline 1.2 gives 10.4 and then 8.
// The path should be empty on entry, since a leftover one would be stroked too.
void Canvas::limb(double x0, double y0, double x1, double y1, double width, Rgb fill, Rgb line, double outline) {
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    if (outline > 0) {
        color(line);
        cairo_set_line_width(cr_, width + 2 * outline);
        cairo_stroke_preserve(cr_);
    }
    color(fill);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// Returns the advance, which counts side bearings and trailing spaces, while text() returns the
// width of the ink alone.
double Canvas::text_width(std::string_view s, double size, bool bold) {
    std::string str(s);
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, str.c_str(), &e);
    return e.x_advance;
}

double Canvas::text(std::string_view s, double x, double y, double size, bool bold) {
    std::string str(s);
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, str.c_str(), &e);
    // Centres the ink box, not the advance: with width 20 and x_bearing 1, x 50 puts the pen at 39
    // and the ink runs from 40 to 60.
    cairo_move_to(cr_, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_show_text(cr_, str.c_str());
    return e.width;
}

void Canvas::star(double x, double y, double ro, double ri, int n, double rot) {
    cairo_new_sub_path(cr_);
    for (int i = 0; i < 2 * n; ++i) {
        double a = (rot + 180.0 * i / n) * M_PI / 180;
        double r = i % 2 ? ri : ro;
        if (i == 0) cairo_move_to(cr_, x + r * std::cos(a), y + r * std::sin(a));
        else cairo_line_to(cr_, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr_);
}

void Canvas::linear_v(double y0, Rgb top, double y1, Rgb bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr_, p);
    // The context holds its own reference to the pattern, so dropping ours leaves the source
    // valid.
    cairo_pattern_destroy(p);
}

namespace {
// Premultiplied ARGB32 rows to straight RGBA.
// Premultiplied native-endian ARGB32 rows to straight RGBA bytes, in place.
void unpremultiply_rows(unsigned char* data, int stride, int w, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // No colour can be recovered at zero alpha, and the divisions below would be by zero.
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a != 255) {
                // Adding half the divisor rounds to nearest: 64 at alpha 128 becomes (16320 + 64)
                // / 128 = 128.
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            uint8_t* out = reinterpret_cast<uint8_t*>(row + x);
            out[0] = uint8_t(r);
            out[1] = uint8_t(g);
            out[2] = uint8_t(b);
            out[3] = uint8_t(a);
        }
    }
}

// Runs fn(i) for i in [0, n) on a few threads.
void parallel_for(int n, const std::function<void(int)>& fn) {
    int threads = std::min(n, 4);
    if (threads <= 1) {
        for (int i = 0; i < n; ++i) fn(i);
        return;
    }
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            // Thread t takes t, t + threads and so on: with n 6 and 4 threads, thread 0 runs 0 and
            // 4. Calls of fn overlap in time, so they must not write to the same data.
            for (int i = t; i < n; i += threads) fn(i);
        });
    for (auto& th : pool) th.join();
}
}  // namespace

std::shared_ptr<engine::Image> Canvas::image() {
    // Converting twice would swap and divide the channels again, so the flag makes later calls
    // return the image as it is.
    if (!converted_) {
        cairo_surface_flush(surface_);
        unsigned char* data = cairo_image_surface_get_data(surface_);
        int stride = cairo_image_surface_get_stride(surface_);
        int bands = size_t(w_) * size_t(h_) > 400000 ? 2 : 1;
        // Neighbouring bands share the same rounded bound, so no row is skipped or done twice:
        // height 701 in two bands splits at 350.
        parallel_for(bands, [&](int b) { unpremultiply_rows(data, stride, w_, h_ * b / bands, h_ * (b + 1) / bands); });
        converted_ = true;
        image_->touch();
    }
    return image_;
}

SheetBuilder::SheetBuilder(int fw, int fh, int frames, int columns)
    : fw_(fw),
      fh_(fh),
      frames_(frames),
      columns_(std::max(1, std::min(columns, frames))),
      canvas_(fw * columns_, fh * ((frames + columns_ - 1) / columns_)) {}

void SheetBuilder::draw_frames(const std::function<void(Canvas&, int)>& draw) {
    cairo_surface_t* surface = cairo_get_target(cr());
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int rows = (frames_ + columns_ - 1) / columns_;
    parallel_for(rows, [&](int row) {
        // A row gets its own surface and context over its slice of the pixels, because one Cairo
        // context can't be used by several threads at once. The band is as wide as the whole
        // sheet, so draw must not take its width() for the frame's.
        Canvas band(data + size_t(row) * size_t(fh_) * size_t(stride), canvas_.width(), fh_, stride);
        for (int c = 0; c < columns_; ++c) {
            int i = row * columns_ + c;
            if (i >= frames_) break;
            cairo_save(band.cr());
            cairo_translate(band.cr(), double(c * fw_), 0);
            cairo_rectangle(band.cr(), 0, 0, fw_, fh_);
            cairo_clip(band.cr());
            draw(band, i);
            cairo_restore(band.cr());
        }
        cairo_surface_flush(cairo_get_target(band.cr()));
    });
    // The bands wrote to the pixels without going through the main surface, so Cairo has to be
    // told that they changed.
    cairo_surface_mark_dirty(surface);
}

void SheetBuilder::begin_frame(int i) {
    cairo_save(cr());
    cairo_translate(cr(), double((i % columns_) * fw_), double((i / columns_) * fh_));
    cairo_rectangle(cr(), 0, 0, fw_, fh_);
    cairo_clip(cr());
}

void SheetBuilder::end_frame() { cairo_restore(cr()); }

std::vector<engine::Sprite> SheetBuilder::finish(const std::vector<std::string>& names, engine::Vec2 pivot, float ppu) {
    auto img = canvas_.image();
    std::vector<engine::Sprite> out;
    out.reserve(size_t(frames_));
    for (int i = 0; i < frames_; ++i) {
        engine::Sprite s;
        s.name = i < int(names.size()) ? names[size_t(i)] : padded(i, 3);
        s.image = img;
        s.rect = {float((i % columns_) * fw_), float((i / columns_) * fh_), float(fw_), float(fh_)};
        s.pivot = pivot;
        s.pixels_per_unit = ppu;
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<engine::Sprite> single(Canvas& c, std::string name, engine::Vec2 pivot) {
    engine::Sprite s;
    s.name = std::move(name);
    s.image = c.image();
    s.pivot = pivot;
    return {std::move(s)};
}

std::string padded(int id, int digits) {
    std::string s = std::to_string(id < 0 ? -id : id);
    if (int(s.size()) < digits) s.insert(0, size_t(digits) - s.size(), '0');
    // The sign comes on top of the digits: -7 with 3 digits gives -007.
    return id < 0 ? "-" + s : s;
}

}  // namespace penalti::art
