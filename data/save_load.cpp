#include "data/save_load.hpp"

#include <filesystem>
#include <system_error>

#include "engine/paths.hpp"

namespace data::save_load {
namespace fs = std::filesystem;


std::string file_path(const std::string& folder, const std::string& file) {
    return (engine::paths::persistent_data() / ("data/" + folder) / (file + ".zvt")).string();
}

bool exists(const std::string& folder, const std::string& file) {
    // Anything in the file's place counts: a link or a FIFO there is the loader's to
    // judge and keep, never a free name to write a fresh file to.
    std::error_code ec;
    return fs::exists(fs::symlink_status(file_path(folder, file), ec));
}

bool write(const std::string& folder, const std::string& file, std::string_view bytes, std::string* error) {
    const fs::path path = file_path(folder, file);
    std::error_code ec;
    // The old file is replaced only by a whole new one; the lines of a save are
    // those of deleting the old file and writing the new one.
    const bool existed = fs::exists(path, ec);
    if (!existed) engine::log::warning("File not found: " + path.string());
    std::string why;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        why = "cannot create folder " + path.parent_path().string() + ": " + ec.message();
    } else {
        if (!engine::paths::write_file_atomic(path, bytes, &why) && why.empty()) why = "write failed";
    }
    if (!why.empty()) {
        engine::log::warning("Save failed, earlier file kept: " + why);
        if (error) *error = why;
        return false;
    }
    // The earlier file is gone only because the new one took its place whole.
    if (existed) engine::log::line("Deleted file: " + path.string() + " (replaced whole by the new save)");
    return true;
}

std::optional<std::string> read(const std::string& folder, const std::string& file) {
    const fs::path path = file_path(folder, file);
    std::error_code ec;
    if (!fs::is_directory(path.parent_path(), ec)) {
        engine::log::warning("File or path does not exist! " + path.string());
        return std::nullopt;
    }
    engine::paths::StoredRead stored = engine::paths::read_stored(path);
    switch (stored.found) {
        case engine::paths::Found::Read: return std::move(stored.bytes);
        case engine::paths::Found::Missing: engine::log::line("Arquivo em uso! " + path.string() + ": no such file"); break;
        case engine::paths::Found::Damaged:
            engine::log::warning("Not a save file: " + path.string() + " is " + stored.why);
            engine::paths::handle_damaged(path);
            break;
        case engine::paths::Found::Unreadable:
            // An intact file with a read error is no corruption: it stays, and the game
            // runs from memory without writing over it.
            engine::log::line("Arquivo em uso! " + path.string() + ": " + stored.why);
            engine::paths::keep_in_place(path, "it could not be read; the game runs from memory");
            break;
    }
    return std::nullopt;
}

void undecodable(const std::string& folder, const std::string& file, const std::string& why) {
    const fs::path path = file_path(folder, file);
    engine::log::warning("Cannot decode " + path.string() + ": " + why);
    engine::paths::handle_damaged(path);
}

void clear(const std::string& folder, const std::string& file) {
    const fs::path path = file_path(folder, file);
    std::error_code ec;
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
