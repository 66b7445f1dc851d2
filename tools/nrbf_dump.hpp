#pragma once
// Developer command: prints an object-graph file (the database file, the save
// file) as JSON, for debugging saves.
#include <ostream>
#include <string>

namespace tools {

// Prints the decoded file at `path` to `out`: every class object as
// {"$id", "$class", members...}, arrays as {"$id", "$array", "items"}, a
// second reference to an object as {"$ref": id}. Returns 0, or 1 (logged)
// when the file cannot be read or decoded.
int nrbf_dump(const std::string& path, std::ostream& out);

// `penalti-tool nrbf-dump FILE`.
int nrbf_dump_main(int argc, char** argv);

}  // namespace tools
