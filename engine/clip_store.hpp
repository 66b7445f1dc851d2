#pragma once
// Clips made by code, kept between runs: one file per recipe in a folder of the data
// folder, so a sound the synthesiser made once is read back rather than made again.
// A file holds the recipe's key, every clip (name, rate, channels, samples) and a
// checksum of all of it; one that is damaged, truncated, written for another recipe
// or anything but a plain file reads as absent, and its clips are made again.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.hpp"

namespace engine::clip_store {

// FNV-1a, 64 bits: the recipes' keys and the files' checksums.
uint64_t hash64(std::string_view bytes, uint64_t seed = 14695981039346656037ull);

std::string encode(uint64_t key, const std::vector<ClipPtr>& clips);
// False (with the reason) when the bytes are not a whole file of that key.
bool decode(std::string_view bytes, uint64_t key, std::vector<ClipPtr>& out, std::string* why = nullptr);

// The clips of `recipe` (a name, and the version of the code that makes them) from
// `folder`, or made by `make` and written there for the next run. A damaged file is
// logged and replaced; a failed write is logged and the clips made are kept all the same.
std::vector<ClipPtr> kept(const std::filesystem::path& folder, std::string_view recipe,
                          const std::function<std::vector<ClipPtr>()>& make);

}  // namespace engine::clip_store
