#include "data/save_load.hpp"

#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/checked_file.hpp"
#include "engine/paths.hpp"

namespace data::save_load {
namespace fs = std::filesystem;
namespace checked = engine::checked_file;

namespace {
// Files are read on the worker queue too (the boot's database).
struct Recovered {
    std::mutex mutex;
    std::set<std::string> files;
};
Recovered& recovered_files() {
    static Recovered r;
    return r;
}

bool present(const fs::path& path) {
    // Anything in the file's place counts: a link or a FIFO there is the loader's to
    // judge and keep, never a free name to write a fresh file to.
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

enum class Outcome { Loaded, Missing, Refused };

// One copy, the file or its last good copy: read, checked, decoded.
Outcome try_copy(const fs::path& path, const Accept& accept, bool is_file) {
    engine::paths::StoredRead stored = engine::paths::read_stored(path);
    switch (stored.found) {
        case engine::paths::Found::Missing:
            if (is_file) engine::log::line("Arquivo em uso! " + path.string() + ": no such file");
            return Outcome::Missing;
        case engine::paths::Found::Damaged:
            engine::log::warning("Not a save file: " + path.string() + " is " + stored.why);
            engine::paths::handle_damaged(path);
            return Outcome::Refused;
        case engine::paths::Found::Unreadable:
            // An intact file with a read error is no corruption: it stays, and the game
            // runs from memory without writing over it.
            engine::log::line("Arquivo em uso! " + path.string() + ": " + stored.why);
            engine::paths::keep_in_place(path, "it could not be read; the game runs from memory");
            return Outcome::Refused;
        case engine::paths::Found::Read: break;
    }
    std::string why;
    if (checked::check(path, stored.bytes, &why) == checked::Check::Failed) {
        engine::log::warning("Damaged file: " + path.string() + " " + why + "; it is set aside");
        checked::set_aside(path);
        return Outcome::Refused;
    }
    if (!accept(stored.bytes, why)) {
        engine::log::warning("Cannot decode " + path.string() + ": " + why);
        checked::set_aside(path);
        return Outcome::Refused;
    }
    return Outcome::Loaded;
}
}  // namespace

std::string file_path(const std::string& folder, const std::string& file) {
    return (engine::paths::persistent_data() / ("data/" + folder) / (file + ".zvt")).string();
}

bool exists(const std::string& folder, const std::string& file) {
    const fs::path path = file_path(folder, file);
    return present(path) || present(checked::last_good_of(path));
}

bool write_path(const std::string& target, std::string_view bytes, std::string* error) {
    const fs::path path = target;
    // The old file is replaced only by a whole new one; the lines of a save are
    // those of deleting the old file and writing the new one.
    const bool existed = present(path);
    if (!existed) engine::log::warning("File not found: " + path.string());
    std::string why;
    if (!checked::write(path, bytes, &why)) {
        if (why.empty()) why = "write failed";
        engine::log::warning("Save failed, earlier file kept: " + why);
        if (error) *error = why;
        return false;
    }
    // The earlier file is gone only because the new one took its place whole.
    if (existed) engine::log::line("Deleted file: " + path.string() + " (replaced whole by the new save)");
    return true;
}

bool write(const std::string& folder, const std::string& file, std::string_view bytes, std::string* error) {
    return write_path(file_path(folder, file), bytes, error);
}

bool read(const std::string& folder, const std::string& file, const Accept& accept) {
    const fs::path path = file_path(folder, file);
    std::error_code ec;
    if (!fs::is_directory(path.parent_path(), ec)) {
        engine::log::warning("File or path does not exist! " + path.string());
        return false;
    }
    const Outcome first = try_copy(path, accept, true);
    if (first == Outcome::Loaded) return true;
    const fs::path prev = checked::last_good_of(path);
    if (try_copy(prev, accept, false) != Outcome::Loaded) {
        if (present(prev) || first == Outcome::Refused)
            engine::log::warning("No good copy of " + path.string() + " is left; the damaged ones are kept aside");
        return false;
    }
    engine::log::warning("Loaded the last good copy of " + path.string() +
                         (first == Outcome::Missing ? " (the file was missing)" : " in place of the damaged file"));
    {
        auto& r = recovered_files();
        std::lock_guard lock(r.mutex);
        r.files.insert(path.string());
    }
    // The good copy takes the file's place again, so the next save keeps it as the copy.
    std::string bytes;
    if (engine::paths::kept_in_place(path) || !engine::paths::read_file(prev, bytes)) return true;
    std::string why;
    if (!checked::write(path, bytes, &why))
        engine::log::warning("the last good copy could not be put back as " + path.string() + ": " + why);
    return true;
}

bool recovered(const std::string& folder, const std::string& file) {
    auto& r = recovered_files();
    std::lock_guard lock(r.mutex);
    return r.files.count(file_path(folder, file)) > 0;
}

void forget_recovered(const std::string& folder, const std::string& file) {
    auto& r = recovered_files();
    std::lock_guard lock(r.mutex);
    r.files.erase(file_path(folder, file));
}

void clear(const std::string& folder, const std::string& file) {
    const fs::path path = file_path(folder, file);
    std::error_code ec;
    // The companions go too: a last good copy left behind would load in the file's place.
    for (const fs::path& c : checked::companions_of(path)) fs::remove(c, ec);
    if (!fs::exists(path, ec)) {
        engine::log::warning("File not found: " + path.string());
        return;
    }
    if (!fs::remove(path, ec)) {
        engine::log::warning("cannot delete " + path.string() + ": " + ec.message());
        return;
    }
    engine::log::line("Deleted file: " + path.string());
}

}  // namespace data::save_load
