// The table of penalti-tool's subcommands: add a line here for a new one.
#include "app/tool_commands.hpp"

#include <string>
#include <vector>

#include "tools/content/gen_content.hpp"
#include "tools/nrbf_dump.hpp"

namespace app {
namespace {
int gen_content(int argc, char** argv) { return content::gen_content_main(std::vector<std::string>(argv + 1, argv + argc)); }
}  // namespace

std::span<const ToolCommand> tool_commands() {
    static const ToolCommand commands[] = {
        {"gen-content", "--seed N [--out DIR]", "regenerate the shipped football tables and their names", &gen_content},
        {"nrbf-dump", "FILE", "print an object-graph file (database or save) as JSON", &tools::nrbf_dump_main},
    };
    return commands;
}

}  // namespace app
