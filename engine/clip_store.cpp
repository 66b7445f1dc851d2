/*
 * Packs clips into one string of bytes and back, and uses that to avoid making the same sounds
 * twice. The hash of a recipe serves both as the file's name and as a field inside it. If decode
 * accepts the file its clips are returned at once, otherwise they are made and written out. encode
 * and decode must match field by field: magic, key, clip count, the clips, then a hash of
 * everything before it.
 */
#include "engine/clip_store.hpp"

#include <cstring>

#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace engine::clip_store {
namespace {
constexpr char kMagic[8] = {'P', 'N', 'L', 'T', 'C', 'L', 'P', '1'};
// No recipe of the game makes more than a few minutes of sound.
constexpr uint64_t kMaxSamples = uint64_t(64) << 20;
constexpr uint32_t kMaxClips = 4096, kMaxName = 1024;

// Lowest byte first whatever the machine's own order: 0x0102 in two bytes is written as 02 01.
void put(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

// The position must never pass the end, or the subtraction in take would wrap round to a huge
// size. A take that fails changes neither the position nor the value.
struct Reader {
    std::string_view b;
    size_t at = 0;
    bool take(uint64_t& v, int bytes) {
        if (b.size() - at < size_t(bytes)) return false;
        v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint64_t(uint8_t(b[at + size_t(i)])) << (8 * i);
        at += size_t(bytes);
        return true;
    }
};

// Filled from the last digit back, so the name always has 16 digits: 0x2f gives fourteen zeros and
// then 2f.
std::string hex(uint64_t v) {
    static const char* d = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[size_t(i)] = d[v & 15];
    return s;
}
}  // namespace

uint64_t hash64(std::string_view bytes, uint64_t h) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string encode(uint64_t key, const std::vector<ClipPtr>& clips) {
    std::string out(kMagic, sizeof kMagic);
    put(out, key, 8);
    put(out, clips.size(), 4);
    for (auto& c : clips) {
        put(out, c->name.size(), 4);
        out += c->name;
        put(out, uint64_t(c->sample_rate), 4);
        put(out, uint64_t(c->channels), 4);
        put(out, c->samples.size(), 8);
        for (int16_t s : c->samples) put(out, uint16_t(s), 2);
    }
    put(out, hash64(out), 8);
    return out;
}

bool decode(std::string_view bytes, uint64_t key, std::vector<ClipPtr>& out, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        out.clear();
        return false;
    };
    // The shortest length allowed is 28 bytes, which makes it valid to cut the last 8 off below.
    if (bytes.size() < sizeof kMagic + 8 + 4 + 8 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return fail("not a kept-sounds file");
    Reader sum{bytes.substr(bytes.size() - 8)};
    uint64_t stored = 0;
    sum.take(stored, 8);
    std::string_view body = bytes.substr(0, bytes.size() - 8);
    // Checked before the key, so a damaged key is reported as damage and not as another recipe.
    if (hash64(body) != stored) return fail("its checksum does not match");
    Reader r{body, sizeof kMagic};
    uint64_t k = 0, n = 0;
    if (!r.take(k, 8) || !r.take(n, 4)) return fail("truncated");
    if (k != key) return fail("made by another recipe");
    if (n == 0 || n > kMaxClips) return fail("a clip count out of range");
    out.clear();
    for (uint64_t i = 0; i < n; ++i) {
        uint64_t len = 0, rate = 0, channels = 0, count = 0;
        if (!r.take(len, 4) || len > kMaxName || body.size() - r.at < len) return fail("truncated");
        auto clip = std::make_shared<AudioClip>();
        clip->name.assign(body.substr(r.at, size_t(len)));
        r.at += size_t(len);
        if (!r.take(rate, 4) || !r.take(channels, 4) || !r.take(count, 8)) return fail("truncated");
        if (rate < 8000 || rate > 192000 || channels < 1 || channels > 8 || count > kMaxSamples)
            return fail("a clip's format out of range");
        // Halving what is left avoids overflow in doubling the count: 10 bytes hold at most 5
        // samples. It comes before the resize, so a wrong count asks for no memory, and it means
        // the takes in the loop below cannot fail.
        if ((body.size() - r.at) / 2 < count) return fail("truncated");
        clip->sample_rate = int(rate);
        clip->channels = int(channels);
        clip->samples.resize(size_t(count));
        for (auto& s : clip->samples) {
            uint64_t v = 0;
            r.take(v, 2);
            s = int16_t(uint16_t(v));
        }
        out.push_back(std::move(clip));
    }
    if (r.at != body.size()) return fail("bytes after its end");
    return true;
}

std::vector<ClipPtr> kept(const std::filesystem::path& folder, std::string_view recipe,
                          const std::function<std::vector<ClipPtr>()>& make) {
    const uint64_t key = hash64(recipe);
    const std::filesystem::path file = folder / (hex(key) + ".clips");
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::string bytes, why = "it is not a plain file or cannot be read";
        std::vector<ClipPtr> out;
        // symlink_status does not follow links, so a link is refused even if it leads to a good
        // file; the remove below then deletes the link and not its target. The first text of why
        // stands unless decode replaces it.
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)) &&
            paths::read_file(file, bytes) && decode(bytes, key, out, &why))
            return out;
        log::warning("kept sounds " + file.string() + " are damaged (" + why + "): made again");
        std::filesystem::remove(file, ec);
    }
    std::vector<ClipPtr> made = make();
    // An empty result is not written, as decode refuses a count of 0.
    if (made.empty()) return made;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (!paths::write_file_atomic(file, encode(key, made), &error))
        log::warning("sounds could not be kept in " + file.string() + ": " + error);
    return made;
}

}  // namespace engine::clip_store
