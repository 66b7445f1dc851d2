#pragma once
// Stored files that tell a damaged disk from a good one, without changing a byte of the
// file itself (other tools read it as it is):
//   <name>        the file
//   <name>.sum    its check: the size and 64-bit hash of the contents a good file may hold
//   <name>.prev   the last good copy: the file as it was before the latest write
//   <name>.prev.sum
// A check lists the newest contents first and the ones before; a file matching any of
// them is whole. Writing lists the new contents before the file is replaced, so a crash
// at any moment leaves a file that matches its check: the old one or the new one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::checked_file {

std::filesystem::path sum_of(const std::filesystem::path& file);
std::filesystem::path last_good_of(const std::filesystem::path& file);

struct Stamp {
    uint64_t size = 0;
    uint64_t hash = 0;
    bool operator==(const Stamp&) const = default;
};
Stamp stamp_of(std::string_view bytes);

enum class Check {
    Good,       // the contents match the check
    Unchecked,  // no check beside the file (written by another tool, or before checks)
    Failed,     // the contents match nothing the check lists, or the check is unreadable
};
// Judges `bytes`, read from `file`, against the check beside it; `why` says what failed.
Check check(const std::filesystem::path& file, std::string_view bytes, std::string* why = nullptr);

// Writes `bytes` as `file`. The file there before, when it passes its check (or has none),
// first becomes the last good copy; one that fails is set aside (".corrupt-<stamp>") and
// the last good copy stays. False, with the reason, when the new file could not be
// written; the file before then stays where it was, still matching its check.
bool write(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

// The file's companions: its check, the last good copy and that copy's check.
std::vector<std::filesystem::path> companions_of(const std::filesystem::path& file);

// Sets aside a damaged file (it is never deleted) and drops its check.
void set_aside(const std::filesystem::path& file);

}  // namespace engine::checked_file
