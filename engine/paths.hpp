#pragma once
// Where the game keeps its files: the per-user persistent-data folder and the
// shipped assets folder.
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
// and the temporary is removed; returns false with a reason.
bool write_file_atomic(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// Reads a whole file; false if it cannot be opened or read.
bool read_file(const std::filesystem::path& path, std::string& out);

// Moves a damaged file aside as "<name>.corrupt-<stamp>" next to it; returns the new path (empty on failure).
std::filesystem::path set_aside(const std::filesystem::path& path);

}  // namespace engine::paths
