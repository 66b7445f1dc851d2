#include "data/save_load.hpp"

#include <signal.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/paths.hpp"

namespace data::save_load {
namespace fs = std::filesystem;

namespace {

// Temporary files of saves cut short by a crash: "<.name>.tmp-<pid>" of a
// process that no longer runs.
void remove_stale_temporaries(const fs::path& target) {
    std::error_code ec;
    const std::string prefix = "." + target.filename().string() + ".tmp-";
    for (const auto& entry : fs::directory_iterator(target.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string pid_text = name.substr(prefix.size());
        char* end = nullptr;
        long pid = std::strtol(pid_text.c_str(), &end, 10);
        if (pid_text.empty() || *end || pid <= 0) continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;  // still running
        fs::remove(entry.path(), ec);
    }
}

}  // namespace

std::string file_path(const std::string& folder, const std::string& file) {
    return (engine::paths::persistent_data() / ("data/" + folder) / (file + ".zvt")).string();
}

bool exists(const std::string& folder, const std::string& file) {
    std::error_code ec;
    return fs::is_regular_file(file_path(folder, file), ec);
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
        remove_stale_temporaries(path);
        if (!engine::paths::write_file_atomic(path, bytes, &why) && why.empty()) why = "write failed";
    }
    if (!why.empty()) {
        engine::log::warning("Save failed, earlier file kept: " + why);
        if (error) *error = why;
        return false;
    }
    if (existed) engine::log::line("Deleted file: " + path.string());
    return true;
}

std::optional<std::string> read(const std::string& folder, const std::string& file) {
    const fs::path path = file_path(folder, file);
    std::error_code ec;
    if (!fs::is_directory(path.parent_path(), ec)) {
        engine::log::warning("File or path does not exist! " + path.string());
        return std::nullopt;
    }
    std::string bytes;
    errno = 0;
    if (!engine::paths::read_file(path, bytes)) {
        const char* reason = errno ? std::strerror(errno) : "cannot be read";
        engine::log::line("Arquivo em uso! " + path.string() + ": " + reason);
        return std::nullopt;
    }
    return bytes;
}

void undecodable(const std::string& folder, const std::string& file, const std::string& why) {
    const fs::path path = file_path(folder, file);
    engine::log::warning("Cannot decode " + path.string() + ": " + why);
    engine::paths::set_aside(path);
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
