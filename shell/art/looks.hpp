#pragma once
// The per-id facts the art is drawn from: club colours, initials and kit codes,
// country names, stadiums. They come through an injected source so the art does
// not depend on how the football data is held; without one, every id still gets
// a pleasant look derived from the id alone.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "shell/art/canvas.hpp"

namespace penalti::art {

struct ClubLook {
    int id = 0;
    std::string name;                  // shown name
    std::string initials;              // two to four letters for the crest
    int cor1 = 2, cor2 = 1, cor3 = 0;  // colour codes (0 for no third colour)
    int kit1 = 2, kit2 = 1;            // kit codes of the first and second kit
    int num1 = 1, num2 = 2;            // colour codes of the shirt numbers
    int pais_id = 0;
    int estadio_id = 0;
};

struct CountryLook {
    int id = 0;
    std::string abbrev;  // short name as the game shows it
};

struct StadiumLook {
    int id = 0;
    std::string name;
    int capacity = 30000;
    int home_club = 0;  // club whose home it is (0: none known)
};

// Where the looks come from. Missing functions, or ones answering nullopt, fall
// back to the derived look.
struct LookSource {
    std::function<std::optional<ClubLook>(int)> club;
    std::function<std::optional<CountryLook>(int)> country;
    std::function<std::optional<StadiumLook>(int)> stadium;
    // Ids known to the source (for listing every resource); empty: the defaults.
    std::vector<int> club_ids, country_ids, stadium_ids, league_ids;
};

void set_look_source(LookSource source);
// The source made on a thread of its own, as reading the shipped tables takes about a tenth
// of a second that the boot's first frame need not wait for: the first look_source() call
// (from any thread) waits for it. set_look_source replaces it.
void set_look_source_later(std::function<std::optional<LookSource>()> make);
const LookSource& look_source();

ClubLook club_look(int id);
// A crest's initials from a club's short name (else its name): its capitals and digits, four at most.
std::string club_initials(const std::string& abbrev, const std::string& name);
CountryLook country_look(int id);
StadiumLook stadium_look(int id);

// A look source over the shipped tables (keys "Clube_SO", "Pais_SO", "Estadios_SO", "Liga_SO").
LookSource look_source_from_tables(const nlohmann::json& tables);
// The same, read from assets/data/tabelas_base.json; nullopt when absent or damaged.
std::optional<LookSource> look_source_from_shipped_tables();

// Club colour code to the colour the art paints with (flatter than the runtime table).
Rgb paint(int colour_code);
// Runtime colour table of the colour codes (number and crowd tints).
engine::Color tabela_cores(int code);
// Hair index to hair-outline index; `previous` is kept for 249 and above.
int tabela_border(int hair, int previous = 7);

// Small deterministic hash for derived looks.
uint32_t hash32(uint32_t a, uint32_t b = 0);

}  // namespace penalti::art
