#pragma once
// Resources by path, as the game names them ("Sprites/Emblemas/Real/001",
// "Audio/Torcida/Generica"). A request looks for a file under assets/ first
// (PNG for sprites, WAV/OGG for clips; a sprite sheet is NAME.png plus
// NAME.sheet.json listing its frames), then asks the procedural provider
// registered for the longest matching path prefix. A miss gives none or an
// empty list, never a crash. Everything loaded is cached by path.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.hpp"
#include "engine/math.hpp"

namespace engine {

class WorkerQueue;

struct Sprite {
    std::string name;                    // frame name within its sheet (the file name for a single sprite)
    std::shared_ptr<const Image> image;  // the whole sheet's picture
    Rect rect;                           // the frame's stored pixels in the image (w = 0: the whole image)
    Vec2 pivot{0.5f, 0.5f};              // fractions of the whole frame
    float pixels_per_unit = 100;
    // A trimmed frame stores only the part of it that has visible pixels (trim_frames):
    // `frame_size` is the whole frame (zero: untrimmed, the stored pixels are the frame)
    // and `trim_offset` is where the stored pixels' top-left sits in it. Width, height and
    // pivot always describe the whole frame, so a trimmed frame draws where the whole one did.
    Vec2 frame_size{};
    Vec2 trim_offset{};
    bool trimmed() const { return frame_size.x > 0 && frame_size.y > 0; }
    float stored_width() const { return rect.w > 0 ? rect.w : float(image ? image->width : 0); }
    float stored_height() const { return rect.h > 0 ? rect.h : float(image ? image->height : 0); }
    float width() const { return trimmed() ? frame_size.x : stored_width(); }
    float height() const { return trimmed() ? frame_size.y : stored_height(); }
    // The stored pixels as a part of the whole frame, in frame pixels.
    Rect stored_area() const { return {trim_offset.x, trim_offset.y, stored_width(), stored_height()}; }
    // Part `src` of the whole frame (frame pixels) drawn into `dst`, cut to what is stored:
    // the picture's rectangle to draw and where it lands. False when nothing of it is stored.
    bool map_part(const Rect& src, const Rect& dst, Rect& image_src, Rect& image_dst) const;
    // One pixel of the whole frame, RGBA; transparent outside the stored part.
    std::array<uint8_t, 4> pixel(int x, int y) const;
};
using SpritePtr = std::shared_ptr<const Sprite>;

struct AudioClip {
    std::string name;
    int sample_rate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved
    float length() const { return sample_rate > 0 ? float(samples.size()) / float(sample_rate * channels) : 0.f; }
};
using ClipPtr = std::shared_ptr<const AudioClip>;

struct Material {
    std::string name;
    Color color = Color::white();
    std::shared_ptr<const Image> texture;  // may be null
};
using MaterialPtr = std::shared_ptr<const Material>;

// What a provider answers for a path it knows; nullopt/empty for one it does not.
using SheetProvider = std::function<std::vector<Sprite>(std::string_view path)>;
using ClipsProvider = std::function<std::vector<ClipPtr>(std::string_view path)>;
using MaterialProvider = std::function<MaterialPtr(std::string_view path)>;

class Resources {
public:
    // One sprite: the first frame of whatever the path names.
    SpritePtr sprite(std::string_view path);
    // Every frame of a sprite sheet, in sheet order.
    std::vector<SpritePtr> sprites(std::string_view path);
    // One frame of a sheet by its name.
    SpritePtr frame(std::string_view sheet_path, std::string_view frame_name);
    // Every clip of a folder (or the one clip a path names).
    std::vector<ClipPtr> clips(std::string_view folder);
    ClipPtr clip(std::string_view path);
    MaterialPtr material(std::string_view path);

    // Ahead of need: makes a sheet (or a folder's clips) on the worker queue, so the frame
    // that first shows it finds it made. Nothing happens when it is cached or already on its
    // way; what is made joins the cache on the main thread, when the worker hands it back.
    // Asked for before then, it is waited for rather than made twice. Providers must then
    // read nothing a frame changes (the looks and tables are fixed once the game is set up).
    void prepare_sprites(WorkerQueue& worker, std::string_view path);
    void prepare_clips(WorkerQueue& worker, std::string_view folder);
    // Cached (made, read or handed back by the worker): asking for it costs no frame.
    bool sprites_ready(std::string_view path) const { return sheets_.count(path) > 0; }
    bool clips_ready(std::string_view folder) const { return clip_lists_.count(folder) > 0; }
    // Requests still on the worker.
    size_t preparing() const { return sheets_on_way_.size() + clips_on_way_.size() + pixels_on_way_.size(); }
    // A cached sheet whose pictures a window's renderer let go (they live on as textures):
    // their pixels are made again on the worker, so an upload of them after the renderer
    // dropped the texture finds them rather than painting on the frame. True when every
    // picture of the sheet holds its pixels (nothing left to make).
    bool prepare_pixels(WorkerQueue& worker, std::string_view path);

    void add_sheet_provider(std::string prefix, SheetProvider p);
    void add_clips_provider(std::string prefix, ClipsProvider p);
    void add_material_provider(std::string prefix, MaterialProvider p);

    void clear_cache();
    // Drops one cached sheet: the next request makes it again (a picture drawn from data that changed).
    void forget(std::string_view path);
    // Bytes of the pictures the sprite cache holds (each picture once).
    size_t cached_picture_bytes() const;
    // While the cached pictures pass `budget` bytes, forgets the largest sheets that
    // nothing outside the cache still holds; asked for again, they are made again.
    void trim_unused(size_t budget);
    static constexpr size_t picture_budget = 12u << 20;
    // Bytes of the sound samples the clip cache holds.
    size_t cached_clip_bytes() const;
    // The same for sounds: while the cached clips pass `budget` bytes, forgets the largest
    // folders none of whose clips is held outside the cache (a club's chants once its match is over).
    void trim_unused_clips(size_t budget);
    static constexpr size_t clip_budget = 6u << 20;
    // The cached sheets holding the most picture bytes, largest first (for memory reports).
    std::vector<std::pair<std::string, size_t>> largest_sheets(size_t n) const;
    size_t cached() const { return sheets_.size() + clip_lists_.size() + materials_.size(); }

private:
    // A sheet or a folder's clips being made on the worker (defined in resources.cpp).
    template <class T>
    struct OnWay;
    struct SheetMade;
    template <class T, class Keep>
    void prepare(WorkerQueue& worker, std::map<std::string, std::shared_ptr<OnWay<T>>, std::less<>>& on_way,
                 std::string_view path, std::function<T()> make, Keep keep);
    std::vector<SpritePtr> keep_sheet(std::string_view path, SheetMade made);
    std::vector<ClipPtr> keep_clips(std::string_view folder, std::vector<ClipPtr> clips);
    template <class P>
    const P* provider_for(const std::map<std::string, P, std::less<>>& m, std::string_view path) const;
    std::map<std::string, SheetProvider, std::less<>> sheet_providers_;
    std::map<std::string, ClipsProvider, std::less<>> clip_providers_;
    std::map<std::string, MaterialProvider, std::less<>> material_providers_;
    std::map<std::string, std::vector<SpritePtr>, std::less<>> sheets_;
    std::map<std::string, std::vector<ClipPtr>, std::less<>> clip_lists_;
    std::map<std::string, MaterialPtr, std::less<>> materials_;
    std::map<std::string, std::shared_ptr<OnWay<SheetMade>>, std::less<>> sheets_on_way_;
    std::map<std::string, std::shared_ptr<OnWay<std::vector<ClipPtr>>>, std::less<>> clips_on_way_;
    std::map<const Image*, std::shared_ptr<const Image>> pixels_on_way_;
};

// The game's one resource store.
Resources& resources();

// Reads a WAV or OGG file into a clip (through SDL2_mixer's decoders); null on failure.
ClipPtr load_clip_file(const std::string& path);

}  // namespace engine
