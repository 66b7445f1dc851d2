// The table of penalti-tool's subcommands: add a line here for a new one.
#include "app/tool_commands.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "tools/authoring/comandos_autoria.hpp"
#include "tools/bake_assets.hpp"
#include "tools/content/gen_content.hpp"
#include "tools/content/nomes_parecidos.hpp"
#include "tools/nrbf_dump.hpp"
#include "tools/temporada/play_season.hpp"

namespace app {
namespace {
// argc counts the subcommand's own name, so 2 means the name plus OUT. The result of the bake
// becomes the tool's exit code.
int bake_assets(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: penalti-tool bake-assets OUT\n");
        return 2;
    }
    return penalti::tools::bake_assets(argv[1]);
}
// Copies the arguments without the subcommand's name: "reset --data-dir D --yes" has argc 4 and
// gives three strings. argc must be at least 1; with exactly 1 the list is empty.
std::vector<std::string> args(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }
int gen_content(int argc, char** argv) { return content::gen_content_main(args(argc, argv)); }
// Adapts a command that takes a list of strings to the argc and argv signature ToolCommand::run
// holds. F is a template parameter, so each command gets a plain function of its own whose address
// fits the table; a lambda capturing F would not convert to that pointer.
template <int (*F)(const std::vector<std::string>&)>
int authoring_command(int argc, char** argv) {
    return F(args(argc, argv));
}
// Takes no arguments, so anything after the name is refused with the usage line and code 2.
int name_samples(int argc, char**) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: penalti-tool name-samples\n");
        return 2;
    }
    // Starts from the same constant seed on every run, with nothing taken from the clock or the
    // command line.
    content::Sorteio sorteio(content::kSementeDoJogo);
    for (const auto& l : content::amostras_de_nomes(sorteio)) std::printf("%s\n", l.c_str());
    return 0;
}
}  // namespace

// Both the dispatch and the usage listing of penalti-tool walk this table in order. Dispatch runs
// the first row whose name matches exactly, so a second row with the same name would be listed but
// could not be reached.
std::span<const ToolCommand> tool_commands() {
    // Static because the returned span only points at the rows: an array local to the call would
    // be gone by the time the caller read it. The span takes its length from the array, so a new
    // row needs no count changed.
    static const ToolCommand commands[] = {
        {"bake-assets", "OUT", "write every drawn picture and made sound of the game as PNG and WAV files",
         &bake_assets},
        {"gen-content", "--seed N [--out DIR]", "regenerate the shipped football tables and their names", &gen_content},
        {"nrbf-dump", "FILE", "print an object-graph file (database or save) as JSON", &tools::nrbf_dump_main},
        {"sqlite-export", "--db FILE [--asset FILE]",
         "write the data asset's fourteen tables into the authoring database",
         &authoring_command<authoring::sqlite_export_main>},
        {"sqlite-import", "--db FILE --out FILE", "write a data asset from the authoring database, after validating it",
         &authoring_command<authoring::sqlite_import_main>},
        {"datafile-build", "--data-dir DIR [--asset FILE] [--force]",
         "build a data folder's database file from the data asset", &authoring_command<authoring::datafile_build_main>},
        {"datafile-export", "--data-dir DIR --out FILE", "write a data asset from a data folder's database file",
         &authoring_command<authoring::datafile_export_main>},
        {"datafile-squad", "--data-dir DIR --club ID", "give a club of a data folder the built-in named squad of 25",
         &authoring_command<authoring::datafile_squad_main>},
        {"datafile-names", "--data-dir DIR (--real | --fictitious)",
         "rename players, coaches, clubs and stadiums of a data folder",
         &authoring_command<authoring::datafile_names_main>},
        {"datafile-abilities", "--data-dir DIR [--seed N]",
         "regenerate the abilities, positions and boots of a data folder's players",
         &authoring_command<authoring::datafile_abilities_main>},
        {"reset", "--data-dir DIR --yes", "delete a data folder's database, save and settings (a first run again)",
         &authoring_command<authoring::reset_main>},
        {"fixtures", "[--round N | --club ID] [--asset FILE]",
         "print the round-robin of the fixture harness's twenty clubs", &authoring_command<authoring::fixtures_main>},
        {"play-season", "--data-dir DIR --seed N --club ID [--seasons K]",
         "play whole seasons headless from a data folder, every game simulated, checking each date",
         &authoring_command<tools::play_season_main>},
        {"name-samples", "", "print look-alike and shuffled versions of three sample names", &name_samples},
    };
    return commands;
}

}  // namespace app
