// The table of penalti-tool's subcommands: add a line here for a new one.
#include "app/tool_commands.hpp"

#include "tools/nrbf_dump.hpp"

namespace app {

std::span<const ToolCommand> tool_commands() {
    static const ToolCommand commands[] = {
        {"nrbf-dump", "FILE", "print an object-graph file (database or save) as JSON", &tools::nrbf_dump_main},
    };
    return commands;
}

}  // namespace app
