/*
 * Finds sprites, clips and materials by path and caches what it finds, misses included. A request
 * looks in the cache, then (for sprites and clips) among the work already on its way, then in the
 * files under the assets folder, and last asks the provider with the longest matching prefix. The
 * prepare calls do the slow making on a worker; the job itself leaves the maps alone, and the step
 * it returns puts the result in the cache. The trim calls compare shared_ptr use counts with the
 * cache's own holds to tell what is still in use.
 */
#include "engine/resources.hpp"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "engine/worker_queue.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Two dots in a row are refused anywhere, so a plain name such as "a..b" fails as well.
bool safe_relative(std::string_view path) {
    // Paths come from the game's own tables, but a path that climbs out of assets/ is refused all the same.
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

// The path carries no extension: its .png is required, and the .sheet.json beside it, which cuts
// the picture into named frames, is optional. An empty result means a miss.
std::vector<Sprite> sheet_from_files(std::string_view path) {
    if (!safe_relative(path)) return {};
    fs::path base = paths::assets() / std::string(path);
    fs::path png = base;
    // Appends to the name and keeps dots already in it: "icon.v2" becomes "icon.v2.png", where
    // replace_extension would give "icon.png".
    png += ".png";
    if (!fs::exists(png)) return {};
    // One Image is shared by all frames; give_remake and the trim calls count on these shared
    // holds.
    auto img = std::make_shared<Image>();
    if (!load_image(png.string(), *img)) {
        log::warning("sprite file could not be read: " + png.string());
        return {};
    }
    std::vector<Sprite> out;
    fs::path sheet = base;
    sheet += ".sheet.json";
    if (fs::exists(sheet)) {
        std::string text;
        try {
            paths::read_file(sheet, text);
            auto j = nlohmann::json::parse(text);
            for (auto& f : j.at("frames")) {
                Sprite s;
                s.name = f.at("name").get<std::string>();
                s.image = img;
                s.rect = {f.at("x").get<float>(), f.at("y").get<float>(), f.at("w").get<float>(),
                          f.at("h").get<float>()};
                // The pivot is optional, but px without py throws and makes the whole sheet count
                // as damaged.
                if (f.contains("px")) s.pivot = {f["px"].get<float>(), f["py"].get<float>()};
                out.push_back(std::move(s));
            }
        } catch (const std::exception& e) {
            log::warning("sprite sheet " + sheet.string() + " is damaged: " + e.what());
            // Frames read before the error go too, so the picture falls back to one sprite below
            // instead of half a sheet.
            out.clear();
        }
    }
    if (out.empty()) {
        Sprite s;
        s.name = base.filename().string();
        s.image = img;
        out.push_back(std::move(s));
    }
    return out;
}

// A folder gives the .wav and .ogg files directly inside it; otherwise the path names one clip
// without its extension.
std::vector<ClipPtr> clips_from_files(std::string_view path) {
    std::vector<ClipPtr> out;
    if (!safe_relative(path)) return out;
    fs::path base = paths::assets() / std::string(path);
    std::error_code ec;
    if (fs::is_directory(base, ec)) {
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(base, ec)) {
            auto ext = e.path().extension();
            if (ext == ".wav" || ext == ".ogg") files.push_back(e.path());
        }
        // Directory order is unspecified, so sorting is what keeps the clip order the same between
        // runs.
        std::sort(files.begin(), files.end());
        for (auto& f : files)
            if (auto c = load_clip_file(f.string())) out.push_back(c);
        // An existing folder settles the matter even when it is empty; a file of the same name is
        // not tried.
        return out;
    }
    // The .wav goes first, and the .ogg is tried when the .wav is absent or does not load.
    for (const char* ext : {".wav", ".ogg"}) {
        fs::path f = base;
        f += ext;
        if (fs::exists(f, ec))
            if (auto c = load_clip_file(f.string())) {
                out.push_back(c);
                break;
            }
    }
    return out;
}
}  // namespace

template <class P>
const P* Resources::provider_for(const std::map<std::string, P, std::less<>>& m, std::string_view path) const {
    // The longest prefix wins: for "ui/icons/star", "ui/icons/" beats "ui/". Testing best for null
    // lets an empty prefix, of length 0, serve as the catch-all.
    const P* best = nullptr;
    size_t best_len = 0;
    for (auto& [prefix, p] : m)
        if (path.substr(0, prefix.size()) == prefix && (best == nullptr || prefix.size() > best_len)) {
            best = &p;
            best_len = prefix.size();
        }
    return best;
}

namespace {
// The sheet's pictures, each once, in the order of the frames that first show them.
std::vector<const Image*> distinct_pictures(const std::vector<Sprite>& frames) {
    std::vector<const Image*> out;
    for (auto& f : frames)
        if (f.image && std::find(out.begin(), out.end(), f.image.get()) == out.end()) out.push_back(f.image.get());
    return out;
}

// Lets each new picture of a sheet be made again by making the whole sheet again (the
// same path always gives the same pixels), so a window's renderer can let its copy go.
void give_remake(const std::vector<Sprite>& frames, const std::function<std::vector<Sprite>()>& again) {
    auto pics = distinct_pictures(frames);
    for (size_t k = 0; k < pics.size(); ++k) {
        // Counts how many frames hold this picture. Six frames and a use count of 6 mean nobody
        // else has it; a seventh holder makes the test below skip it.
        long mine = 0;
        const std::shared_ptr<const Image>* held = nullptr;
        for (auto& f : frames)
            if (f.image.get() == pics[k]) ++mine, held = &f.image;
        // A picture someone else also holds (a provider's own keepsake) keeps its pixels.
        if (!held || held->use_count() != mine || pics[k]->remake || pics[k]->empty()) continue;
        auto* img = const_cast<Image*>(pics[k]);  // made just now for this sheet alone
        // The picture is found again by its position k among the sheet's distinct pictures. If the
        // new sheet has fewer pictures or another size there, this returns false and leaves out
        // untouched.
        img->remake = [again, k, w = img->width, h = img->height](std::vector<uint8_t>& out) {
            auto made = again();
            auto p = distinct_pictures(made);
            if (k >= p.size() || p[k]->width != w || p[k]->height != h) return false;
            out = p[k]->pixels();
            return true;
        };
    }
}
}  // namespace

// What making a sheet gives: its frames and how to make them again.
struct Resources::SheetMade {
    std::vector<Sprite> frames;
    std::function<std::vector<Sprite>()> again;
};

// Filled once on the worker, taken once on the main thread.
template <class T>
struct Resources::OnWay {
    std::mutex mutex;
    std::condition_variable done_cv;
    bool done = false;
    T value;

    void set(T v) {
        {
            std::lock_guard lock(mutex);
            value = std::move(v);
            done = true;
        }
        // Notified after the lock is released, so the woken thread does not at once block on the
        // mutex.
        done_cv.notify_all();
    }
    // Main thread: waits for the worker when it is not done yet.
    T take() {
        std::unique_lock lock(mutex);
        // Returns at once when the value is already there; the test also guards against spurious
        // wake-ups.
        done_cv.wait(lock, [this] { return done; });
        // Moves the value out, so a second take would find it emptied. Callers remove the map
        // entry first, which keeps anyone else from taking it.
        return std::move(value);
    }
};

namespace {
// A sheet from its files, else from the provider (null: none), and how to make it again
// (the same path always gives the same pixels). Reads nothing of the store itself, so
// it runs on the worker as well.
template <class Made>
Made sheet_made(const std::string& path, const SheetProvider* p) {
    // When neither files nor provider give anything, frames is empty and again stays null.
    Made m;
    m.frames = sheet_from_files(path);
    if (!m.frames.empty()) {
        m.again = [path] { return sheet_from_files(path); };
    } else if (p) {
        m.frames = (*p)(path);
        // Holds its own copy of the provider, since the registered one may be replaced before a
        // remake is wanted.
        m.again = [made = *p, path] { return made(path); };
    }
    return m;
}

std::vector<ClipPtr> clips_made(const std::string& folder, const ClipsProvider* p) {
    std::vector<ClipPtr> out = clips_from_files(folder);
    if (out.empty() && p) out = (*p)(folder);
    return out;
}
}  // namespace

std::vector<SpritePtr> Resources::keep_sheet(std::string_view path, SheetMade made) {
    // Must come before the frames are moved into their shared sprites, as it reads their pictures
    // and use counts.
    if (made.again) give_remake(made.frames, made.again);
    std::vector<SpritePtr> out;
    out.reserve(made.frames.size());
    for (auto& f : made.frames) out.push_back(std::make_shared<const Sprite>(std::move(f)));
    // An empty list is stored too, so a missing path does not go back to the disk on each request.
    sheets_.emplace(std::string(path), out);
    return out;
}

std::vector<ClipPtr> Resources::keep_clips(std::string_view folder, std::vector<ClipPtr> clips) {
    clip_lists_.emplace(std::string(folder), clips);
    return clips;
}

template <class T, class Keep>
void Resources::prepare(WorkerQueue& worker, std::map<std::string, std::shared_ptr<OnWay<T>>, std::less<>>& on_way,
                        std::string_view path, std::function<T()> make, Keep keep) {
    auto w = std::make_shared<OnWay<T>>();
    on_way.emplace(std::string(path), w);
    // The job and the step it returns hold this and a reference to the map, so this object must
    // outlive the worker's queue.
    worker.post([w, make = std::move(make), &on_way, keep, this, path = std::string(path)]() -> WorkerQueue::Result {
        w->set(make());
        return [w, &on_way, keep, this, path] {
            // A request asked for meanwhile (or forgotten by a cleared cache) is not this one's.
            auto it = on_way.find(path);
            if (it == on_way.end() || it->second != w) return;
            // The entry goes before the result is kept; w is held by the capture, so the value is
            // still there to take.
            on_way.erase(it);
            (this->*keep)(path, w->take());
        };
    });
}

void Resources::prepare_sprites(WorkerQueue& worker, std::string_view path) {
    // A cached miss counts as present, so it is not prepared again.
    if (sheets_.count(path) || sheets_on_way_.count(path)) return;
    const SheetProvider* p = provider_for(sheet_providers_, path);
    // The provider is copied into the job, because the map it came from may change while the
    // worker runs.
    std::function<SheetMade()> make = [path = std::string(path), provider = p ? *p : SheetProvider{}] {
        return sheet_made<SheetMade>(path, provider ? &provider : nullptr);
    };
    prepare(worker, sheets_on_way_, path, std::move(make), &Resources::keep_sheet);
}

void Resources::prepare_clips(WorkerQueue& worker, std::string_view folder) {
    if (clip_lists_.count(folder) || clips_on_way_.count(folder)) return;
    const ClipsProvider* p = provider_for(clip_providers_, folder);
    std::function<std::vector<ClipPtr>()> make = [folder = std::string(folder), provider = p ? *p : ClipsProvider{}] {
        return clips_made(folder, provider ? &provider : nullptr);
    };
    prepare(worker, clips_on_way_, folder, std::move(make), &Resources::keep_clips);
}

// True when no picture of the sheet waits to be made again. False when the sheet is not cached,
// which this call does not remedy, or when some pixels are still on their way.
bool Resources::prepare_pixels(WorkerQueue& worker, std::string_view path) {
    auto it = sheets_.find(path);
    if (it == sheets_.end()) return false;
    bool held = true;
    for (auto& s : it->second) {
        if (!s || !s->image || s->image->holds_pixels() || !s->image->remake) continue;
        // Set before the check for a running job, so later calls keep answering false until the
        // pixels are back.
        held = false;
        // Frames often share a picture; this also keeps one sheet from posting the same work once
        // per frame.
        if (pixels_on_way_.count(s->image.get())) continue;
        std::shared_ptr<const Image> img = s->image;
        pixels_on_way_.emplace(img.get(), img);
        worker.post([this, img, remake = img->remake]() -> WorkerQueue::Result {
            auto px = std::make_shared<std::vector<uint8_t>>();
            // Four bytes per pixel: a 64 by 32 picture must give exactly 8192, or the result is
            // dropped.
            const bool ok = remake(*px) && px->size() == size_t(img->width) * size_t(img->height) * 4;
            return [this, img, px, ok] {
                // Removed on failure as well, so a later call can try again.
                pixels_on_way_.erase(img.get());
                // Still let go (no upload made them again meanwhile): they are back.
                if (ok && !img->holds_pixels()) img->rgba = std::move(*px);
            };
        });
    }
    return held;
}

std::vector<SpritePtr> Resources::sprites(std::string_view path) {
    if (auto it = sheets_.find(path); it != sheets_.end()) return it->second;
    if (auto it = sheets_on_way_.find(path); it != sheets_on_way_.end()) {
        // Keeps the result alive past the erase. With the entry gone, the worker's returned step
        // finds nothing and leaves the cache alone.
        auto w = it->second;
        sheets_on_way_.erase(it);
        // Blocks until the worker has finished this sheet, which avoids making it twice.
        return keep_sheet(path, w->take());
    }
    return keep_sheet(path, sheet_made<SheetMade>(std::string(path), provider_for(sheet_providers_, path)));
}

SpritePtr Resources::sprite(std::string_view path) {
    auto all = sprites(path);
    return all.empty() ? nullptr : all.front();
}

// The first frame of that name wins; null when the sheet or the name is missing.
SpritePtr Resources::frame(std::string_view sheet_path, std::string_view frame_name) {
    for (auto& s : sprites(sheet_path))
        if (s->name == frame_name) return s;
    return nullptr;
}

std::vector<ClipPtr> Resources::clips(std::string_view folder) {
    if (auto it = clip_lists_.find(folder); it != clip_lists_.end()) return it->second;
    if (auto it = clips_on_way_.find(folder); it != clips_on_way_.end()) {
        auto w = it->second;
        clips_on_way_.erase(it);
        return keep_clips(folder, w->take());
    }
    return keep_clips(folder, clips_made(std::string(folder), provider_for(clip_providers_, folder)));
}

ClipPtr Resources::clip(std::string_view path) {
    auto all = clips(path);
    return all.empty() ? nullptr : all.front();
}

MaterialPtr Resources::material(std::string_view path) {
    if (auto it = materials_.find(path); it != materials_.end()) return it->second;
    MaterialPtr m;
    // Reads the files directly and not through the sheet cache, so the texture is a separate Image
    // from the one sprites of the same path show.
    if (auto img = sheet_from_files(path); !img.empty()) {
        auto mm = std::make_shared<Material>();
        mm->name = std::string(path);
        mm->texture = img.front().image;
        m = mm;
    } else if (auto* p = provider_for(material_providers_, path)) {
        m = (*p)(path);
    }
    // A null material is cached as a miss until a provider with a matching prefix is added or the
    // cache is cleared.
    materials_.emplace(std::string(path), m);
    return m;
}

// A new provider may answer paths that missed before: drop the cached misses under its prefix.
template <class M>
static void forget_misses(M& cache, const std::string& prefix) {
    // Only misses go; entries that were found stay, even if the new provider would answer
    // differently.
    for (auto it = cache.begin(); it != cache.end();) {
        bool miss;
        if constexpr (std::is_same_v<typename M::mapped_type, MaterialPtr>) miss = !it->second;
        else miss = it->second.empty();
        if (miss && it->first.compare(0, prefix.size(), prefix) == 0) it = cache.erase(it);
        else ++it;
    }
}

void Resources::add_sheet_provider(std::string prefix, SheetProvider p) {
    // Has to run before the prefix is moved away in the next statement.
    forget_misses(sheets_, prefix);
    sheet_providers_[std::move(prefix)] = std::move(p);
}
void Resources::add_clips_provider(std::string prefix, ClipsProvider p) {
    forget_misses(clip_lists_, prefix);
    clip_providers_[std::move(prefix)] = std::move(p);
}
void Resources::add_material_provider(std::string prefix, MaterialProvider p) {
    forget_misses(materials_, prefix);
    material_providers_[std::move(prefix)] = std::move(p);
}

namespace {
// The pictures of one cached sheet, each once, with how many of its own sprites hold it.
std::map<const Image*, long> pictures_of(const std::vector<SpritePtr>& sheet) {
    std::map<const Image*, long> out;
    for (auto& s : sheet)
        if (s && s->image) ++out[s->image.get()];
    return out;
}
// What a picture holds in memory now (nothing while a window's texture holds it instead).
size_t picture_bytes(const Image* i) { return i->rgba.size(); }
}  // namespace

size_t Resources::cached_picture_bytes() const {
    // A picture shared by several sheets is counted once.
    std::map<const Image*, bool> seen;
    size_t total = 0;
    for (auto& [path, sheet] : sheets_)
        for (auto& [img, n] : pictures_of(sheet))
            if (!seen[img]) seen[img] = true, total += picture_bytes(img);
    return total;
}

size_t Resources::cached_clip_bytes() const {
    std::map<const AudioClip*, bool> seen;
    size_t total = 0;
    for (auto& [path, list] : clip_lists_)
        for (auto& c : list)
            if (c && !seen[c.get()]) seen[c.get()] = true, total += c->samples.size() * sizeof(int16_t);
    return total;
}

// Drops whole lists, largest first, until the budget is met or only lists in use remain. With
// unused lists of 8, 5 and 3 bytes and a budget of 10, dropping the 8 is enough.
void Resources::trim_unused_clips(size_t budget) {
    if (cached_clip_bytes() <= budget) return;
    // How often the cache itself holds each clip: a clip held more often is in use.
    std::map<const AudioClip*, long> mine;
    for (auto& [path, list] : clip_lists_)
        for (auto& c : list)
            if (c) ++mine[c.get()];
    std::vector<std::pair<size_t, std::string>> unused;
    for (auto& [path, list] : clip_lists_) {
        bool held = false;
        size_t bytes = 0;
        for (auto& c : list)
            if (c) held = held || c.use_count() > mine[c.get()], bytes += c->samples.size() * sizeof(int16_t);
        // Lists without samples, cached misses among them, stay: dropping them would free nothing.
        if (!held && bytes > 0) unused.push_back({bytes, path});
    }
    std::sort(unused.begin(), unused.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [bytes, path] : unused) {
        // Measured afresh each time, because a clip that another list also holds frees nothing
        // when this one goes.
        if (cached_clip_bytes() <= budget) break;
        clip_lists_.erase(clip_lists_.find(path));
    }
}

std::vector<std::pair<std::string, size_t>> Resources::largest_sheets(size_t n) const {
    std::vector<std::pair<std::string, size_t>> out;
    for (auto& [path, sheet] : sheets_) {
        size_t bytes = 0;
        // A picture shared between sheets counts in full for each, so these sizes can add up to
        // more than cached_picture_bytes.
        for (auto& [img, k] : pictures_of(sheet)) bytes += picture_bytes(img);
        out.push_back({path, bytes});
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second > b.second; });
    if (out.size() > n) out.resize(n);
    return out;
}

void Resources::trim_unused(size_t budget) {
    size_t total = cached_picture_bytes();
    if (total <= budget) return;
    // Unused: no sprite of the sheet is held elsewhere and its pictures are held only by them.
    std::vector<std::pair<size_t, std::string>> unused;
    for (auto& [path, sheet] : sheets_) {
        bool held = false;
        size_t bytes = 0;
        // The cache holds each sprite once, so a count above 1 means someone else has it.
        for (auto& s : sheet) held = held || s.use_count() > 1;
        for (auto& s : sheet)
            if (s && s->image) {
                // A material or another sheet holding the picture raises its count above the
                // sheet's own, and the sheet stays.
                long mine = pictures_of(sheet)[s->image.get()];
                held = held || s->image.use_count() > mine;
            }
        for (auto& [img, n] : pictures_of(sheet)) bytes += picture_bytes(img);
        if (!held && bytes > 0) unused.push_back({bytes, path});
    }
    std::sort(unused.begin(), unused.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [bytes, path] : unused) {
        if (total <= budget) break;
        sheets_.erase(sheets_.find(path));
        // Plain subtraction is right here: a sheet sharing a picture with another counts as held,
        // so the sheets dropped have none in common.
        total -= bytes;
    }
}

// Sprites already handed out stay valid through their own pointers; the next request makes the
// sheet anew.
void Resources::forget(std::string_view path) {
    if (auto it = sheets_.find(path); it != sheets_.end()) sheets_.erase(it);
}

void Resources::clear_cache() {
    sheets_.clear();
    clip_lists_.clear();
    materials_.clear();
    // What is on the worker still finishes; its results find nothing to join.
    sheets_on_way_.clear();
    clips_on_way_.clear();
    pixels_on_way_.clear();
}

Resources& resources() {
    static Resources r;
    return r;
}

}  // namespace engine
