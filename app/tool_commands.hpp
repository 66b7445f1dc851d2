#pragma once
// The subcommands of penalti-tool, the developer and authoring command line.
#include <span>

namespace app {

struct ToolCommand {
    const char* name;
    const char* usage;  // arguments after the name
    const char* summary;
    int (*run)(int argc, char** argv);  // argv[0] is the subcommand's name
};

std::span<const ToolCommand> tool_commands();

}  // namespace app
