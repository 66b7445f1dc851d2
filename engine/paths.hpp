#pragma once
// Where the game keeps its files: the per-user persistent-data folder and the
// shipped assets folder.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::paths {

// The persistent-data folder: the --data-dir flag, else $PENALTI_DATA_DIR,
// else $XDG_DATA_HOME/penalti (~/.local/share/penalti). Created on first use.
std::filesystem::path persistent_data();
void set_persistent_data(const std::filesystem::path& dir);  // empty: back to the default

// The shipped assets: $PENALTI_ASSETS_DIR, else the source tree's assets/ folder.
std::filesystem::path assets();
void set_assets(const std::filesystem::path& dir);

// Writes a whole file atomically: a temporary file in the same folder, flushed,
// renamed over the target, and the folder synced. On failure the old file stays
// and the temporary is removed; returns false with a reason. Temporaries left by an
// earlier, interrupted write of the same file go first. A file kept in place (below)
// is never replaced.
bool write_file_atomic(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// Removes "<.name>.tmp-<pid>" temporaries of `target` left by processes that no longer run.
void remove_stale_temporaries(const std::filesystem::path& folder, const std::filesystem::path& target);

// No file the game reads comes near this; anything bigger is not one of its files.
constexpr uint64_t max_file_bytes = uint64_t(256) << 20;

// Reads a whole regular file of at most max_file_bytes (links followed), opened
// without blocking; false if it is anything else or cannot be read.
bool read_file(const std::filesystem::path& path, std::string& out);

// What reading one of the game's own stored files found.
enum class Found { Missing, Read, Damaged, Unreadable };
struct StoredRead {
    Found found = Found::Missing;
    std::string bytes;  // Found::Read
    std::string why;    // Damaged or Unreadable: what is wrong, for the log
};
// Reads a stored file (settings, database, save): only a regular file, not a link,
// of a sane size. Anything else in its place (a link, a folder, a FIFO, a device,
// a huge file) is Damaged; a file that exists but gives a read error is Unreadable.
StoredRead read_stored(const std::filesystem::path& path);

// Moves a damaged file aside as "<name>.corrupt-<stamp>" next to it; returns the new path (empty on failure).
std::filesystem::path set_aside(const std::filesystem::path& path);

// A damaged stored file: set aside, or, when it cannot be moved, left where it is and
// protected from being written over for the rest of the run. Logged either way.
void handle_damaged(const std::filesystem::path& path);

// Leaves a file that cannot be read or moved where it is: write_file_atomic refuses
// to replace it for the rest of the run, so its data survives. Logged once per file.
void keep_in_place(const std::filesystem::path& path, const std::string& why);
bool kept_in_place(const std::filesystem::path& path);

// Faults on demand, for tests of the error paths: reads or renames of `path` fail with
// errno `error` (0 removes the fault). clear_faults() removes every fault and every
// protection keep_in_place() set.
enum class Fault { Read, Rename };
void inject_fault(const std::filesystem::path& path, Fault fault, int error);
void clear_faults();

}  // namespace engine::paths
