#pragma once
// penalti-tool's authoring subcommands. Each takes the arguments after its name, prints what
// it did, writes its output atomically and returns the process exit code: 0 done, 1 failed
// (with a message naming the table, row and column at fault), 2 wrong arguments.
#include <string>
#include <vector>

namespace authoring {

using Args = std::vector<std::string>;

int sqlite_export_main(const Args& args);       // --db FILE [--asset FILE]
int sqlite_import_main(const Args& args);       // --db FILE --out FILE
int datafile_build_main(const Args& args);      // --data-dir DIR [--asset FILE] [--force]
int datafile_export_main(const Args& args);     // --data-dir DIR --out FILE
int datafile_squad_main(const Args& args);      // --data-dir DIR --club ID
int datafile_names_main(const Args& args);      // --data-dir DIR (--real | --fictitious)
int datafile_abilities_main(const Args& args);  // --data-dir DIR [--seed N]
int reset_main(const Args& args);               // --data-dir DIR --yes
int fixtures_main(const Args& args);            // [--round N | --club ID] [--asset FILE]

}  // namespace authoring
