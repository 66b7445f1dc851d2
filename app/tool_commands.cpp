// The table of penalti-tool's subcommands: add a line here for a new one.
#include "app/tool_commands.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "tools/bake_assets.hpp"
#include "tools/content/gen_content.hpp"
#include "tools/nrbf_dump.hpp"

namespace app {
namespace {
int bake_assets(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: penalti-tool bake-assets OUT\n");
        return 2;
    }
    return penalti::tools::bake_assets(argv[1]);
}
int gen_content(int argc, char** argv) { return content::gen_content_main(std::vector<std::string>(argv + 1, argv + argc)); }
}  // namespace

std::span<const ToolCommand> tool_commands() {
    static const ToolCommand commands[] = {
        {"bake-assets", "OUT", "write every drawn picture and made sound of the game as PNG and WAV files", &bake_assets},
        {"gen-content", "--seed N [--out DIR]", "regenerate the shipped football tables and their names", &gen_content},
        {"nrbf-dump", "FILE", "print an object-graph file (database or save) as JSON", &tools::nrbf_dump_main},
    };
    return commands;
}

}  // namespace app
