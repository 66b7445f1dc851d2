/*
 * Finds the data and asset folders, reads files with a size limit and a reason for each failure,
 * and replaces files through a temporary and a rename. Both public readers go through read_regular
 * and differ in whether links are followed. A damaged file is renamed aside; if that fails, its
 * path goes into g_kept, and write_file_atomic then refuses to replace it. That set and the
 * injected faults share g_mutex and are keyed by normalised path text.
 */
#include "engine/paths.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/log.hpp"

namespace engine::paths {
namespace fs = std::filesystem;
namespace {
// An empty path means no override, so setting one back to empty restores the usual lookup.
fs::path g_data_override;
fs::path g_assets_override;

// Files kept as found this run, and faults injected by tests; keyed by the path as given.
std::mutex g_mutex;
// Keys are lexically normal: "saves/./a" and "saves/a" match, but a relative and an absolute
// spelling of one file do not, nor does a link and its target.
std::set<std::string> g_kept;
std::map<std::pair<std::string, Fault>, int> g_faults;

// The errno value injected for this path and operation, or 0 when the real call should go ahead.
int fault(const fs::path& path, Fault f) {
    std::lock_guard lock(g_mutex);
    auto it = g_faults.find({path.lexically_normal().string(), f});
    return it == g_faults.end() ? 0 : it->second;
}

const char* kind_of(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

std::string too_big(uint64_t size) {
    return "too big to be one of the game's files (" + std::to_string(size) + " bytes)";
}

// The one reader: a regular file of sane size, opened without blocking (a FIFO never
// stalls the start) and read with plain reads, so every error is seen.
StoredRead read_regular(const fs::path& path, bool follow_links) {
    StoredRead r;
    // Every early return goes through here before r.bytes is filled, so a result other than
    // Found::Read carries no bytes.
    auto set = [&](Found f, std::string why) {
        r.found = f;
        r.why = std::move(why);
        return r;
    };
    struct stat st {};
    // lstat describes a link itself, which the S_ISREG test below then turns down; stat describes
    // what the link leads to.
    if ((follow_links ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) {
        if (errno == ENOENT && !follow_links) return set(Found::Missing, "");
        if (errno == ELOOP) return set(Found::Damaged, "a loop of symbolic links");
        if (errno == ENOENT) {
            // stat gives ENOENT both for an absent path and for a link whose target is gone. Only
            // a second look with lstat tells Missing from Damaged.
            struct stat link {};
            if (::lstat(path.c_str(), &link) == 0) return set(Found::Damaged, "a symbolic link to nothing");
            return set(Found::Missing, "");
        }
        return set(Found::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) return set(Found::Damaged, kind_of(st.st_mode));
    if (uint64_t(st.st_size) > max_file_bytes) return set(Found::Damaged, too_big(uint64_t(st.st_size)));
    // O_NOFOLLOW covers a link put at the path after the lstat: open then fails with ELOOP,
    // reported below as Damaged.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW);
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT) return set(Found::Missing, "");
        if (errno == ELOOP) return set(Found::Damaged, "a symbolic link");
        return set(Found::Unreadable, std::strerror(errno));
    }
    // The path may have changed between the look and the open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > max_file_bytes) {
        ::close(fd);
        return set(Found::Damaged, S_ISREG(st.st_mode) ? too_big(uint64_t(st.st_size)) : kind_of(st.st_mode));
    }
    // Checked after the real tests, so an injected read error shows only for a regular file that
    // exists and opens.
    if (int e = fault(path, Fault::Read)) {
        ::close(fd);
        return set(Found::Unreadable, std::strerror(e));
    }
    std::string bytes;
    bytes.resize(size_t(st.st_size));
    size_t done = 0;
    // Ends at end of file, not at the size fstat gave. For 100 bytes, the first read fills the
    // buffer, it grows to 4196, and the next read returns 0. Growth stops at max_file_bytes + 1:
    // that one extra byte is enough to show the file is over the limit.
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > max_file_bytes) break;
            bytes.resize(std::min<uint64_t>(max_file_bytes + 1, bytes.size() + 4096));  // it may have grown
        }
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            return set(Found::Unreadable, std::strerror(e));
        }
        if (n == 0) break;
        done += size_t(n);
    }
    ::close(fd);
    if (done > max_file_bytes) return set(Found::Damaged, too_big(done));
    // Drops the unused tail of the last growth.
    bytes.resize(done);
    r.found = Found::Read;
    r.bytes = std::move(bytes);
    return r;
}

// The first variable that is set and not empty wins; the temporary folder is the last resort.
fs::path default_data() {
    if (const char* env = std::getenv("PENALTI_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "penalti";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/penalti";
    return fs::temp_directory_path() / "penalti";
}
}  // namespace

// Temporary files of writes cut short by a crash: "<.name>.tmp-<pid>" of a process
// that no longer runs.
void remove_stale_temporaries(const fs::path& folder, const fs::path& target) {
    std::error_code ec;
    const std::string prefix = "." + target.filename().string() + ".tmp-";
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string pid_text = name.substr(prefix.size());
        char* end = nullptr;
        long pid = std::strtol(pid_text.c_str(), &end, 10);
        if (pid_text.empty() || *end || pid <= 0) continue;
        // Signal 0 sends nothing and only tests for the process. Any error but ESRCH, such as
        // EPERM for another user's process, means it may exist, so its file stays. This process's
        // own temporaries are spared the same way.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;  // still running
        fs::remove(entry.path(), ec);
    }
}

// Creates the folder on each call but ignores failure, so the returned path may not exist.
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

// On failure the target keeps its old content, and `error`, which may be null, gets the reason.
bool write_file_atomic(const fs::path& target, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (kept_in_place(target))
        return fail(target.string() + " is kept as it was found; no save replaces it until the game restarts");
    std::error_code ec;
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::create_directories(folder, ec);
    remove_stale_temporaries(folder, target);
    // In the target's own folder, because rename cannot cross file systems. For "a.sav" and
    // process 42 the name is ".a.sav.tmp-42", the form remove_stale_temporaries looks for.
    std::string tmp = (folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()))).string();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + tmp);
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked; the loop carries on from `done`.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("write failed for " + tmp);
        }
        done += size_t(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("fsync failed for " + tmp);
    }
    ::close(fd);
    // Asked again because another thread may have marked the target while the bytes were being
    // written.
    if (kept_in_place(target)) {
        ::unlink(tmp.c_str());
        return fail(target.string() + " is kept as it was found; no save replaces it until the game restarts");
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("rename failed for " + target.string());
    }
    // Syncing the folder makes the rename itself last. The new file is already in place, so
    // failure here is not reported.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// Follows links, and leaves `out` untouched on failure.
bool read_file(const fs::path& path, std::string& out) {
    StoredRead r = read_regular(path, true);
    if (r.found != Found::Read) return false;
    out = std::move(r.bytes);
    return true;
}

StoredRead read_stored(const fs::path& path) { return read_regular(path, false); }

// Returns the new path, or an empty one if the rename failed and the file is still at `path`.
fs::path set_aside(const fs::path& path) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // rename() replaces an existing target: never let a second copy set aside in the
    // same millisecond overwrite the first.
    std::error_code ec;
    fs::path aside;
    for (int n = 0;; ++n) {
        aside = path;
        aside += ".corrupt-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
        // symlink_status also counts a dangling link as a taken name. Whatever it leaves in `ec`
        // is overwritten by either branch below.
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
    }
    if (int e = fault(path, Fault::Rename)) ec = std::error_code(e, std::generic_category());
    else fs::rename(path, aside, ec);
    if (ec) {
        log::warning("could not set aside " + path.string() + ": " + ec.message());
        return {};
    }
    log::warning("damaged file kept aside as " + aside.string());
    return aside;
}

// Either way the damaged bytes survive: moved aside, which frees the path for a new save, or left
// there with writes refused.
void handle_damaged(const fs::path& path) {
    if (set_aside(path).empty()) keep_in_place(path, "it is damaged and could not be set aside");
}

void keep_in_place(const fs::path& path, const std::string& why) {
    {
        std::lock_guard lock(g_mutex);
        // A path already marked returns here, so the warning, logged after the lock is released,
        // appears once per path.
        if (!g_kept.insert(path.lexically_normal().string()).second) return;
    }
    log::warning(path.string() + ": " + why + "; it is left where it is and not written over in this run");
}

bool kept_in_place(const fs::path& path) {
    std::lock_guard lock(g_mutex);
    return g_kept.count(path.lexically_normal().string()) > 0;
}

// An `error` of 0 removes the fault; others stay until cleared, however often they are hit.
void inject_fault(const fs::path& path, Fault f, int error) {
    std::lock_guard lock(g_mutex);
    if (error) g_faults[{path.lexically_normal().string(), f}] = error;
    else g_faults.erase({path.lexically_normal().string(), f});
}

// Also forgets the kept paths, so write_file_atomic accepts them again.
void clear_faults() {
    std::lock_guard lock(g_mutex);
    g_faults.clear();
    g_kept.clear();
}

}  // namespace engine::paths
