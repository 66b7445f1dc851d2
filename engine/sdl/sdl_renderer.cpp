/*
 * Draws the engine's images, triangles and text through an SDL_Renderer, keeping what is costly to
 * make in three caches: textures by image id, rendered texts by content and style, and open fonts
 * by size and weight. Each use stamps an entry with the current frame_, and end_frame advances
 * that counter and drops textures that are too old or over budget; fonts are evicted when a new
 * one is opened. The SDL_Renderer belongs to the caller and must outlive this object, since the
 * cached textures are tied to it. render_screenshot runs the same drawing into a memory surface
 * and saves it as a PNG.
 */
#include "engine/sdl/sdl_renderer.hpp"

#include <SDL2/SDL_image.h>
#include <filesystem>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {
// Four bytes per pixel, widened to size_t before multiplying so large pictures do not overflow
// int. The cache totals are added to and subtracted from with this one formula, so they stay in
// step.
size_t bytes_of(int w, int h) { return size_t(w) * size_t(h) * 4; }
SDL_Color to_sdl(Color c) {
    // Clamps first, as a value beyond 0 to 1 would not fit a byte, then adds a half to round to
    // nearest: 0.5 gives 128.
    auto b = [](float v) { return Uint8(clamp01(v) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
// Packs a colour as one number with red in the top byte, for the text cache key: opaque red is
// 0xFF0000FF. Colours that round to the same bytes share a cached text.
uint32_t pack(Color c) {
    SDL_Color s = to_sdl(c);
    return (uint32_t(s.r) << 24) | (uint32_t(s.g) << 16) | (uint32_t(s.b) << 8) | s.a;
}
const char* font_path(bool bold) {
    static const char* regular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    static const char* heavy[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    return bold ? heavy[0] : regular[0];
}
// The font is shared by every text of its size, so each wrapped render sets it.
void set_wrapped_align(TTF_Font* f, HAlign a) {
#if SDL_TTF_VERSION_ATLEAST(2, 0, 18)
    TTF_SetFontWrappedAlign(f,
                            a == HAlign::Center      ? TTF_WRAPPED_ALIGN_CENTER
                                : a == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                     : TTF_WRAPPED_ALIGN_LEFT);
#else
    (void)f, (void)a;  // older SDL2_ttf wraps left-aligned only
#endif
}
}  // namespace

bool sdl_init_media() {
    // The first call's outcome is kept, so a failed start is neither retried nor logged again.
    static bool done = false, ok = false;
    if (done) return ok;
    done = true;
    ok = TTF_Init() == 0;
    if (!ok) log::error(std::string("TTF_Init failed: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    return ok;
}

SdlRenderer::SdlRenderer(SDL_Renderer* r, bool release_uploaded_pixels)
    : r_(r), release_uploaded_(release_uploaded_pixels) {
    sdl_init_media();
    // Lets fills and lines honour their alpha. Textures carry their own blend mode, set in
    // texture_for.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

// Must run before the SDL_Renderer is destroyed, because that frees its textures too. A font entry
// may hold null, since failed opens are cached as well.
SdlRenderer::~SdlRenderer() {
    for (auto& [k, t] : images_) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
    for (auto& [k, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return w;
}
int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return h;
}

void SdlRenderer::clear(Color c) {
    SDL_Color s = to_sdl(c);
    SDL_SetRenderDrawColor(r_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(r_);
}

void SdlRenderer::fill_rect(const Rect& r, Color c) {
    SDL_Color s = to_sdl(c);
    SDL_SetRenderDrawColor(r_, s.r, s.g, s.b, s.a);
    SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(r_, &fr);
}

void SdlRenderer::draw_line(Vec2 a, Vec2 b, Color c) {
    SDL_Color s = to_sdl(c);
    SDL_SetRenderDrawColor(r_, s.r, s.g, s.b, s.a);
    SDL_RenderDrawLineF(r_, a.x, a.y, b.x, b.y);
}

SDL_Texture* SdlRenderer::texture_for(const Image& img) {
    if (img.empty()) return nullptr;
    // Looked up before the pixels are touched, so an image whose pixels were released after upload
    // still draws from its texture.
    auto it = images_.find(img.id);
    if (it != images_.end()) {
        it->second.last_used = frame_;
        return it->second.tex;
    }
    const auto& px = img.pixels();
    if (px.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (!t) return nullptr;
    // Rows are taken as tightly packed, 4 bytes a pixel. SDL copies the data here, which is why
    // the pixels can be let go on the next line.
    SDL_UpdateTexture(t, nullptr, px.data(), img.width * 4);
    if (release_uploaded_) img.release_pixels();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The size is stored with the texture, so trim can subtract the right byte count without
    // needing the image.
    images_[img.id] = {t, frame_, img.width, img.height};
    image_bytes_ += bytes_of(img.width, img.height);
    return t;
}

void SdlRenderer::draw_image(const Image& img, const Rect& src, const Rect& dst, Color tint, float angle) {
    SDL_Texture* t = texture_for(img);
    if (!t) return;
    SDL_Color s = to_sdl(tint);
    // The tint is state on the shared cached texture, so it is set on each draw and does not leak
    // from an earlier one.
    SDL_SetTextureColorMod(t, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t, s.a);
    SDL_Rect sr{int(src.x), int(src.y), int(src.w), int(src.h)};
    SDL_FRect dr{dst.x, dst.y, dst.w, dst.h};
    // A source with no width means the whole picture. With no centre given, SDL turns the picture
    // about the middle of dst.
    SDL_RenderCopyExF(r_, t, src.w > 0 ? &sr : nullptr, &dr, angle, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer::draw_triangles(const Vertex2D* verts, int count, const Image* img) {
    // A negative count becomes zero here, since a direct cast to size_t would ask for a huge
    // vector.
    std::vector<SDL_Vertex> v(size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        v[size_t(i)] = {{verts[i].pos.x, verts[i].pos.y}, to_sdl(verts[i].color), {verts[i].uv.x, verts[i].uv.y}};
    // With no image, or one that gives no texture, the triangles are drawn in their vertex colours
    // alone.
    SDL_Texture* t = img ? texture_for(*img) : nullptr;
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    SDL_RenderGeometry(r_, t, v.data(), count, nullptr, 0);
}

// Returns an open font for a size and weight, or null if it can't be opened. The cache owns it,
// and a later call may evict and close it, so use the pointer at once and do not store it.
TTF_Font* SdlRenderer::font(int px, bool bold) {
    // Clamped before the key is built, so sizes 2 and 3 share the entry for 4.
    px = std::max(4, std::min(px, 400));
    auto key = std::make_pair(px, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.last_used = frame_;
        return it->second.font;
    }
    // Texts that shrink to fit ask for many sizes: only the recently used stay open.
    if (fonts_.size() >= font_budget) {
        auto oldest = fonts_.begin();
        for (auto f = fonts_.begin(); f != fonts_.end(); ++f)
            if (f->second.last_used < oldest->second.last_used) oldest = f;
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    TTF_Font* f = TTF_OpenFont(font_path(bold), px);
    if (!f) log::warning(std::string("font not loaded: ") + TTF_GetError());
    // A failed open is stored as null too, so the file is not tried, nor the warning logged, on
    // each text until the entry is evicted.
    fonts_[key] = {f, frame_};
    return f;
}

// Measures the text as a single line, ignoring style.wrap. Empty text or a missing font gives
// width 0 and an estimated height: size 20 gives 24.
Vec2 SdlRenderer::measure_text(std::string_view utf8, const TextStyle& style) {
    TTF_Font* f = font(int(style.size + 0.5f), style.bold);
    if (!f || utf8.empty()) return {0, style.size * 1.2f};
    int w = 0, h = 0;
    TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h);
    return {float(w), float(h)};
}

void SdlRenderer::draw_text(std::string_view utf8, const Rect& box, const TextStyle& style) {
    if (utf8.empty()) return;
    int px = int(style.size + 0.5f);
    TTF_Font* f = font(px, style.bold);
    if (!f) return;
    // At least 1 when wrapping, because 0 stands for no wrapping in the code below.
    int wrap = style.wrap ? std::max(1, int(box.w)) : 0;
    // Wrapped lines line up on the text's own alignment (one line needs none: the box places it).
    int line_align = wrap ? int(style.halign) : 0;
    // Holds everything that changes the rendered pixels. The colour is baked into the texture, so
    // a new colour is a new entry; the box matters only through its width when wrapping, so moving
    // a text reuses its texture.
    auto key = std::make_tuple(std::string(utf8), px, style.bold, pack(style.color), wrap, line_align);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SDL_Color c = to_sdl(style.color);
        std::string s(utf8);
        if (wrap) set_wrapped_align(f, style.halign);
        SDL_Surface* surf = wrap ? TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), c, Uint32(wrap))
                                 : TTF_RenderUTF8_Blended(f, s.c_str(), c);
        if (!surf) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r_, surf);
        // The size is read here because the surface is freed on the next line.
        CachedTex ct{t, frame_, surf->w, surf->h};
        SDL_FreeSurface(surf);
        if (!t) return;
        it = texts_.emplace(key, ct).first;
        text_bytes_ += bytes_of(ct.w, ct.h);
    }
    it->second.last_used = frame_;
    float w = float(it->second.w), h = float(it->second.h);
    float x = box.x, y = box.y;
    // Text wider than its box makes this offset negative, so it overhangs both sides equally;
    // nothing here clips it.
    if (style.halign == HAlign::Center) x += (box.w - w) * 0.5f;
    else if (style.halign == HAlign::Right) x += box.w - w;
    if (style.valign == VAlign::Middle) y += (box.h - h) * 0.5f;
    else if (style.valign == VAlign::Bottom) y += box.h - h;
    // Snapped to whole pixels so the glyphs are not resampled: a 31 wide text centred in a box of
    // 100 at x 0 starts at 34, not 34.5.
    SDL_FRect dr{std::floor(x), std::floor(y), w, h};
    SDL_RenderCopyF(r_, it->second.tex, nullptr, &dr);
}

// The clip stays in force for later draws until it is replaced, or lifted with null.
void SdlRenderer::set_clip(const Rect* r) {
    if (!r) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    SDL_Rect c{int(r->x), int(r->y), int(r->w), int(r->h)};
    SDL_RenderSetClipRect(r_, &c);
}

namespace {
// Drops what was not used for `keep` frames, then the least recently used entries (never
// one used in this frame) until the cache fits its budget.
template <class Map>
void trim(Map& m, size_t& bytes, uint64_t frame, uint64_t keep, size_t budget) {
    for (auto it = m.begin(); it != m.end();)
        if (frame - it->second.last_used > keep) {
            bytes -= bytes_of(it->second.w, it->second.h);
            SDL_DestroyTexture(it->second.tex);
            it = m.erase(it);
        } else ++it;
    while (bytes > budget && !m.empty()) {
        auto oldest = m.begin();
        for (auto it = m.begin(); it != m.end(); ++it)
            if (it->second.last_used < oldest->second.last_used) oldest = it;
        // end_frame has already advanced the counter: something drawn in frame 10 is stamped 10
        // and compared with 11. If even the oldest entry is that recent, all are, so the cache may
        // stay over budget.
        if (oldest->second.last_used + 1 >= frame) break;  // everything left is on screen now
        bytes -= bytes_of(oldest->second.w, oldest->second.h);
        SDL_DestroyTexture(oldest->second.tex);
        m.erase(oldest);
    }
}
}  // namespace

void SdlRenderer::end_frame() {
    // Advanced before trimming; the test in trim for what was just drawn relies on this order.
    ++frame_;
    trim(images_, image_bytes_, frame_, keep_frames, image_budget);
    trim(texts_, text_bytes_, frame_, keep_frames, text_budget);
}

bool render_screenshot(Engine& engine, const std::string& path) {
    sdl_init_media();
    int w = engine.screen_width(), h = engine.screen_height();
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return false;
    SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surf);
    bool ok = false;
    if (sr) {
        {
            // The inner block destroys this renderer, and with it its textures, before
            // SDL_DestroyRenderer below.
            SdlRenderer r(sr);
            r.clear(Color::black());
            engine.render(r);
            // SDL may hold draw calls back in a batch; presenting makes sure they reach the
            // surface before it is saved.
            SDL_RenderPresent(sr);
        }
        SDL_DestroyRenderer(sr);
        std::error_code ec;
        auto parent = std::filesystem::path(path).parent_path();
        // A failure to create the folder is not reported here; it shows up as a failed save just
        // below.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        ok = IMG_SavePNG(surf, path.c_str()) == 0;
        if (!ok) log::error(std::string("screenshot not written: ") + IMG_GetError());
    }
    SDL_FreeSurface(surf);
    return ok;
}

}  // namespace engine
