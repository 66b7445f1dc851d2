/*
 * Walks the game's catalogue, asks the resource store for the entries and saves what comes back as
 * PNG, JSON or WAV files under one output folder. The providers are registered before the store is
 * first asked. bake_assets picks the writer by the entry's kind, and the result of that writer
 * feeds the counts and the exit code. An entry that fails or comes back empty does not stop the
 * run.
 */
#include "tools/bake_assets.hpp"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/synth.hpp"
#include "shell/art_and_sound.hpp"
#include "shell/resource_catalogue.hpp"

namespace penalti::tools {
namespace fs = std::filesystem;

namespace {
// The list must not be empty: the first frame's image is saved for the whole sheet, and the other
// frames add just their names, rectangles and pivots. A lone frame of width 0 has no cut to
// record, so its PNG stands without a JSON file.
bool write_sheet(const fs::path& base, const std::vector<engine::SpritePtr>& frames) {
    fs::create_directories(base.parent_path());
    fs::path png = base;
    png += ".png";
    if (!engine::save_png(*frames.front()->image, png.string())) return false;
    if (frames.size() == 1 && frames.front()->rect.w == 0) return true;
    nlohmann::json j;
    j["frames"] = nlohmann::json::array();
    for (auto& f : frames)
        j["frames"].push_back({{"name", f->name},
                               {"x", f->rect.x},
                               {"y", f->rect.y},
                               {"w", f->rect.w},
                               {"h", f->rect.h},
                               {"px", f->pivot.x},
                               {"py", f->pivot.y}});
    fs::path sheet = base;
    sheet += ".sheet.json";
    std::ofstream o(sheet);
    o << j.dump(1) << "\n";
    return bool(o);
}

bool write_clips(const fs::path& base, const std::vector<engine::ClipPtr>& clips) {
    if (clips.size() == 1) {
        fs::create_directories(base.parent_path());
        fs::path f = base;
        f += ".wav";
        return engine::synth::save_wav(*clips.front(), f.string());
    }
    fs::create_directories(base);
    bool ok = true;
    for (size_t i = 0; i < clips.size(); ++i) {
        char prefix[24];
        // The index keeps clips of the same name apart and their files in list order: clip 3 named
        // "x" becomes 03_x.wav.
        std::snprintf(prefix, sizeof prefix, "%02zu_", i);
        // No short circuit here: after one failed clip the rest are still written.
        ok &= engine::synth::save_wav(*clips[i], (base / (prefix + clips[i]->name + ".wav")).string());
    }
    return ok;
}
}  // namespace

int bake_assets(const fs::path& out) {
    register_art_and_sound_providers();
    auto& store = engine::resources();
    int written = 0, failed = 0, missing = 0;
    for (const ResourceEntry& e : resource_catalogue(default_content_ids())) {
        if (e.path == "Sprites/Estadios/Background")
            continue;  // the folder itself: its pictures are written one by one
        fs::path base = out / e.path;
        bool ok = true;
        switch (e.kind) {
            case ResourceKind::Sheet: {
                auto frames = store.sprites(e.path);
                if (frames.empty()) ++missing;
                else ok = write_sheet(base, frames);
                break;
            }
            case ResourceKind::Clips: {
                auto clips = store.clips(e.path);
                if (clips.empty()) ++missing;
                else ok = write_clips(base, clips);
                break;
            }
            case ResourceKind::Material: {
                auto m = store.material(e.path);
                if (!m || !m->texture) ++missing;
                else {
                    fs::create_directories(base.parent_path());
                    fs::path png = base;
                    png += ".png";
                    ok = engine::save_png(*m->texture, png.string());
                }
                break;
            }
        }
        if (!ok) {
            ++failed;
            engine::log::error("bake-assets: could not write " + base.string());
        } else {
            ++written;
        }
        store.clear_cache();  // every resource is made once; keep the memory flat
    }
    // A missing entry leaves ok true and so was counted as written too. Of 10 entries with 2
    // missing and 1 failed, written is 9 and 7 is printed.
    std::printf("bake-assets: %d resources written to %s, %d missing, %d failed\n", written - missing,
                out.string().c_str(), missing, failed);
    // A missing resource fails the run just as a failed write does.
    return failed == 0 && missing == 0 ? 0 : 1;
}

}  // namespace penalti::tools
