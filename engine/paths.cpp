#include "engine/paths.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log.hpp"

namespace engine::paths {
namespace fs = std::filesystem;
namespace {
fs::path g_data_override;
fs::path g_assets_override;

fs::path default_data() {
    if (const char* env = std::getenv("PENALTI_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "penalti";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/penalti";
    return fs::temp_directory_path() / "penalti";
}
}  // namespace

fs::path persistent_data() {
    fs::path dir = g_data_override.empty() ? default_data() : g_data_override;
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void set_persistent_data(const fs::path& dir) { g_data_override = dir; }

fs::path assets() {
    if (!g_assets_override.empty()) return g_assets_override;
    if (const char* env = std::getenv("PENALTI_ASSETS_DIR"); env && *env) return env;
    return PENALTI_ASSETS_DIR;
}

void set_assets(const fs::path& dir) { g_assets_override = dir; }

bool write_file_atomic(const fs::path& target, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::create_directories(folder, ec);
    std::string tmp = (folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()))).string();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + tmp);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("write failed for " + tmp);
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("fsync failed for " + tmp);
    }
    ::close(fd);
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("rename failed for " + target.string());
    }
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool read_file(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

fs::path set_aside(const fs::path& path) {
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    // rename() replaces an existing target: never let a second copy set aside in the
    // same millisecond overwrite the first.
    std::error_code ec;
    fs::path aside;
    for (int n = 0;; ++n) {
        aside = path;
        aside += ".corrupt-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
    }
    fs::rename(path, aside, ec);
    if (ec) {
        log::warning("could not set aside " + path.string() + ": " + ec.message());
        return {};
    }
    log::warning("damaged file kept aside as " + aside.string());
    return aside;
}

}  // namespace engine::paths
