#pragma once
#include <filesystem>

namespace penalti::tools {

// Writes every resource of the game under `out` in the layout the resource store
// reads from assets/: PNG sprites (a sheet as NAME.png plus NAME.sheet.json), WAV
// clips (a folder of clips as a directory), net textures as PNG. Returns 0 on
// success, 1 when a file could not be written.
int bake_assets(const std::filesystem::path& out);

}  // namespace penalti::tools
