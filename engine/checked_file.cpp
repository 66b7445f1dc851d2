#include "engine/checked_file.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace engine::checked_file {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view header = "penalti-check 1\n";
constexpr uint64_t prime = 0x100000001b3ull;  // odd: multiplying by it loses no bit

// A bijective final mix, so two lane states that differ still differ after it.
uint64_t mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

std::string text_of(const std::vector<Stamp>& stamps) {
    std::string t(header);
    char line[64];
    for (const Stamp& s : stamps) {
        std::snprintf(line, sizeof line, "%" PRIu64 " %016" PRIx64 "\n", s.size, s.hash);
        t += line;
    }
    return t;
}

bool parse(std::string_view text, std::vector<Stamp>& out) {
    if (text.substr(0, header.size()) != header) return false;
    text.remove_prefix(header.size());
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos || end >= 60) return false;
        const std::string line(text.substr(0, end));
        Stamp s;
        int used = 0;
        if (std::sscanf(line.c_str(), "%" SCNu64 " %16" SCNx64 "%n", &s.size, &s.hash, &used) != 2 ||
            size_t(used) != line.size())
            return false;
        out.push_back(s);
        text.remove_prefix(end + 1);
    }
    return !out.empty();
}

enum class Sum { Missing, Read, Bad };
Sum read_sum(const fs::path& file, std::vector<Stamp>& stamps, std::string* why) {
    const paths::StoredRead r = paths::read_stored(sum_of(file));
    if (r.found == paths::Found::Missing) return Sum::Missing;
    if (r.found != paths::Found::Read) {
        if (why) *why = "its check " + sum_of(file).string() + " is " + (r.why.empty() ? "unreadable" : r.why);
        return Sum::Bad;
    }
    if (r.bytes.size() > 4096 || !parse(r.bytes, stamps)) {
        if (why) *why = "its check " + sum_of(file).string() + " is garbled";
        return Sum::Bad;
    }
    return Sum::Read;
}

void sync_folder(const fs::path& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// The last good copy takes the current file's contents: a second name for the same
// bytes where the file system allows it, a copy otherwise.
bool keep_as_last_good(const fs::path& file, std::string_view bytes, std::string* why) {
    const fs::path prev = last_good_of(file);
    const fs::path tmp = prev.parent_path() / ("." + prev.filename().string() + ".tmp-" + std::to_string(::getpid()));
    paths::remove_stale_temporaries(prev.parent_path(), prev);
    ::unlink(tmp.c_str());
    if (::link(file.c_str(), tmp.c_str()) == 0) {
        const bool moved = ::rename(tmp.c_str(), prev.c_str()) == 0;
        // A rename between two names of one file does nothing: the copy already holds it.
        ::unlink(tmp.c_str());
        if (moved) {
            sync_folder(prev.parent_path());
            return true;
        }
    }
    return paths::write_file_atomic(prev, bytes, why);
}

}  // namespace

fs::path sum_of(const fs::path& file) {
    fs::path p = file;
    p += ".sum";
    return p;
}

fs::path last_good_of(const fs::path& file) {
    fs::path p = file;
    p += ".prev";
    return p;
}

std::vector<fs::path> companions_of(const fs::path& file) {
    return {sum_of(file), last_good_of(file), sum_of(last_good_of(file))};
}

Stamp stamp_of(std::string_view bytes) {
    // Four independent lanes of 64-bit words: a change confined to one lane (any single
    // flipped bit, any damaged byte) always changes the result, since every step is a
    // bijection of the lane's state; the size catches a file cut short or grown.
    uint64_t lane[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full};
    const char* p = bytes.data();
    size_t n = bytes.size();
    while (n >= 32) {
        for (auto& l : lane) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            l = (l ^ w) * prime;
            p += 8;
        }
        n -= 32;
    }
    for (size_t i = 0; n > 0; ++i) {
        uint64_t w = 0;
        const size_t k = n < 8 ? n : 8;
        std::memcpy(&w, p, k);
        lane[i] = (lane[i] ^ w) * prime;
        p += k;
        n -= k;
    }
    uint64_t h = uint64_t(bytes.size());
    for (uint64_t l : lane) h = (h ^ mix(l)) * prime;
    return {uint64_t(bytes.size()), mix(h)};
}

Check check(const fs::path& file, std::string_view bytes, std::string* why) {
    std::vector<Stamp> stamps;
    switch (read_sum(file, stamps, why)) {
        case Sum::Missing: return Check::Unchecked;
        case Sum::Bad: return Check::Failed;
        case Sum::Read: break;
    }
    const Stamp s = stamp_of(bytes);
    for (const Stamp& good : stamps)
        if (good == s) return Check::Good;
    if (why) {
        *why = "it does not match its check (" + std::to_string(s.size) + " bytes";
        if (stamps.front().size != s.size) *why += ", the check says " + std::to_string(stamps.front().size);
        *why += ")";
    }
    return Check::Failed;
}

void set_aside(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(file, ec))) paths::handle_damaged(file);
    // The check is no data of the user's: it describes contents that are gone.
    fs::remove(sum_of(file), ec);
}

bool write(const fs::path& file, std::string_view bytes, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (paths::kept_in_place(file))
        return fail(file.string() + " is kept as it was found; no save replaces it until the game restarts");
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return fail("cannot create folder " + file.parent_path().string() + ": " + ec.message());

    std::vector<Stamp> stamps{stamp_of(bytes)};
    const paths::StoredRead current = paths::read_stored(file);
    if (current.found == paths::Found::Read) {
        std::string why;
        if (check(file, current.bytes, &why) == Check::Failed) {
            log::warning(file.string() + " was damaged on disk since it was written (" + why +
                         "); it is set aside and the last good copy stays");
            set_aside(file);
        } else {
            const Stamp old = stamp_of(current.bytes);
            // Its check lists the copy's new contents before the copy changes, and still the
            // old ones, so the copy matches its check at every moment.
            std::vector<Stamp> prev_stamps{old};
            std::vector<Stamp> had;
            if (read_sum(last_good_of(file), had, nullptr) == Sum::Read && !(had.front() == old))
                prev_stamps.push_back(had.front());
            std::string prev_why;
            if (!paths::write_file_atomic(sum_of(last_good_of(file)), text_of(prev_stamps), &prev_why) ||
                !keep_as_last_good(file, current.bytes, &prev_why))
                log::warning("the last good copy of " + file.string() + " could not be kept: " + prev_why);
            // Until the new file is in place the old one is what the check must accept.
            stamps.push_back(old);
        }
    }
    std::string why;
    if (!paths::write_file_atomic(sum_of(file), text_of(stamps), &why)) return fail(why);
    if (!paths::write_file_atomic(file, bytes, &why)) return fail(why);
    return true;
}

}  // namespace engine::checked_file
