// penalti-tool: developer and authoring commands, `penalti-tool COMMAND ARGS...`.
#include <cstring>
#include <iostream>

#include "app/tool_commands.hpp"

namespace {

// Returns 2 so that the error paths can return the call itself; the help path drops that value and
// returns 0.
int usage(std::ostream& out) {
    out << "usage: penalti-tool COMMAND [ARGS...]\n\ncommands:\n";
    for (const auto& c : app::tool_commands())
        out << "  " << c.name << ' ' << c.usage << "\n      " << c.summary << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage(std::cerr);
    if (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")) {
        usage(std::cout);
        return 0;
    }
    // Shifts the arguments by one so the command sees its own name as argv[0]: "penalti-tool
    // fixtures --round 3" reaches it with argc 3.
    for (const auto& c : app::tool_commands())
        if (!std::strcmp(argv[1], c.name)) return c.run(argc - 1, argv + 1);
    std::cerr << "penalti-tool: unknown command " << argv[1] << "\n\n";
    return usage(std::cerr);
}
