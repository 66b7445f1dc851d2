/*
 * Turns lists of content ids into flat lists of resource entries, each with a kind, a path and a
 * family name. The ids come from default_content_ids, which reads the art look source or falls
 * back to built-in values, or from content_ids_from_tables, which reads JSON tables; both start
 * the look indices from the same ranges. resource_catalogue walks those lists and appends entries
 * to a Builder, leaving the layered figure sheets to figure_entries. match_scene_resources needs
 * no id lists and names the entries for one pairing directly. Only path strings are made here; no
 * resource is loaded.
 */
#include "shell/resource_catalogue.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "shell/art/canvas.hpp"
#include "shell/art/interface.hpp"
#include "shell/art/looks.hpp"
#include "shell/sound/sound_paths.hpp"

namespace penalti {
namespace {
using art::padded;

// Both ends are included, so range(0, 7) gives eight values; lo above hi gives an empty list.
std::vector<int> range(int lo, int hi) {
    std::vector<int> v;
    for (int i = lo; i <= hi; ++i) v.push_back(i);
    return v;
}

// Assigns the look lists rather than extending them, so it has to run before any add_unique on the
// same lists or the added values are lost.
void fill_look_ranges(ContentIds& ids) {
    ids.body = range(0, 7);
    ids.eyebrown = range(0, 7);
    ids.beard = range(0, 34);
    ids.hair = range(0, 247);
    ids.boot = range(0, 28);
    ids.accessory = range(0, 10);
    ids.gloves = range(0, 9);
    ids.numbers = range(0, 99);
}

// Keeps the order of first appearance, which later becomes the order of the catalogue entries.
void add_unique(std::vector<int>& v, int x) {
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

// The reference stays valid for the whole run because the vector is a function static; callers
// copy it into their own ContentIds before adding to it.
const std::vector<int>& default_cup_countries() {
    static const std::vector<int> v{8, 25, 27, 38, 44, 56, 149, 150, 200, 204};
    return v;
}

// Collects entries in call order and does not drop repeats, so a caller that wants a path listed
// once has to avoid adding it twice.
struct Builder {
    std::vector<ResourceEntry> out;
    void sheet(std::string family, std::string path, std::optional<art::FigureFamily> fig = std::nullopt) {
        // ResourceEntry holds the path before the family, the reverse of these parameters.
        // Swapping the two strings would still compile.
        out.push_back({ResourceKind::Sheet, std::move(path), std::move(family), fig});
    }
    void clips(std::string family, std::string path) {
        out.push_back({ResourceKind::Clips, std::move(path), std::move(family), {}});
    }
    void material(std::string family, std::string path) {
        out.push_back({ResourceKind::Material, std::move(path), std::move(family), {}});
    }
};

// Lists the sheets a figure is layered from, tagging each with the figure family its frames must
// match. With full false, each table part is cut down to its first value, while the player borders
// and the kits are still listed completely.
void figure_entries(Builder& b, const ContentIds& ids, const std::vector<int>& clubs, bool full) {
    using art::FigureFamily;
    const FigureFamily P = FigureFamily::Player, K = FigureFamily::Keeper;
    struct Simple {
        const char* folder;
        const char* prefix;
        int digits;
        const std::vector<int>* values;
        bool keeper;  // also a keeper sheet under Sprites/GK/
        bool player;
    };
    // Borders are not part of ContentIds, so their 18 indices are fixed here for keepers and
    // players alike.
    std::vector<int> borders = range(0, 17);
    // The digit count is part of the file name and differs by part: index 4 is Body_04 but
    // Beard_004. Border is marked keeper only because the player borders have an extra folder
    // level and get their own loop below.
    const Simple parts[] = {
        {"Body", "Body_", 2, &ids.body, true, true},           {"Eyebrown", "Eye_", 2, &ids.eyebrown, true, true},
        {"Beard", "Beard_", 3, &ids.beard, true, true},        {"Hair", "Hair_", 3, &ids.hair, true, true},
        {"Boot", "Boot_", 2, &ids.boot, true, true},           {"Gloves", "Gloves_", 3, &ids.gloves, true, true},
        {"Accessory", "Acc_", 3, &ids.accessory, false, true}, {"Number", "Number_", 3, &ids.numbers, false, true},
        {"Border", "Border_", 3, &borders, true, false},
    };
    for (auto& s : parts)
        for (int v : *s.values) {
            if (!full && v != s.values->front()) continue;
            // Player sheets exist once per foot folder, D and E, so each value gives two entries
            // here; a keeper sheet has no foot level and gives one.
            if (s.player)
                for (const char* foot : {"D", "E"})
                    b.sheet(
                        std::string("Sprites/Players/") + s.folder,
                        std::string("Sprites/Players/") + s.folder + "/" + foot + "/" + s.prefix + padded(v, s.digits),
                        P);
            if (s.keeper)
                b.sheet(std::string("Sprites/GK/") + s.folder,
                        std::string("Sprites/GK/") + s.folder + "/" + s.prefix + padded(v, s.digits), K);
        }
    // The GK folder here still lies under Sprites/Players, so its sheets are tagged with the
    // Player family and not the Keeper one. That makes 18 x 2 x 2 = 72 entries.
    for (int v : borders)
        for (const char* who : {"Player", "GK"})
            for (const char* foot : {"D", "E"})
                b.sheet("Sprites/Players/Border",
                        std::string("Sprites/Players/Border/") + who + "/" + foot + "/Border_" + padded(v, 3), P);
    // Each club adds ten kit sheets: for each of the two sides, two figures times two feet, plus
    // one keeper sheet without a foot level.
    for (int c : clubs)
        for (const char* side : {"Casa", "Fora"}) {
            for (const char* who : {"Player", "GK"})
                for (const char* foot : {"D", "E"})
                    b.sheet(
                        "Sprites/Players/Kits",
                        std::string("Sprites/Players/Kits/") + who + "/" + side + "/" + foot + "/Kit_" + padded(c, 3),
                        P);
            b.sheet("Sprites/GK/Kits", std::string("Sprites/GK/Kits/") + side + "/Kit_" + padded(c, 3), K);
        }
}
}  // namespace

// Each empty list in the look source is replaced on its own, so a source may give clubs and still
// leave the leagues to the built-in range.
ContentIds default_content_ids() {
    ContentIds ids;
    const art::LookSource& s = art::look_source();
    ids.clubs = s.club_ids.empty() ? range(1, 161) : s.club_ids;
    // Falls back to the clubs just chosen, so the clubs have to be settled first. With no ids at
    // all, the stadiums are 1 to 161 as well.
    ids.stadiums = s.stadium_ids.empty() ? ids.clubs : s.stadium_ids;
    ids.countries = s.country_ids.empty() ? default_cup_countries() : s.country_ids;
    ids.leagues = s.league_ids.empty() ? range(1, 12) : s.league_ids;
    ids.cup_countries = default_cup_countries();
    for (int extra : {60, 201}) add_unique(ids.countries, extra);  // the language flags
    fill_look_ranges(ids);
    return ids;
}

// Reads leniently: a missing table counts as empty, and a missing or non-integer field counts as
// 0. A broken row therefore does not stop the others from being read.
ContentIds content_ids_from_tables(const nlohmann::json& t) {
    ContentIds ids;
    fill_look_ranges(ids);
    // Returns a reference into the tables or to the static empty array. The array must be static,
    // since a local one would be gone by the time the caller loops over it.
    auto rows = [&](const char* key) -> const nlohmann::json& {
        static const nlohmann::json empty = nlohmann::json::array();
        auto it = t.find(key);
        return it != t.end() && it->is_array() ? *it : empty;
    };
    auto get = [](const nlohmann::json& r, const char* k) {
        auto it = r.find(k);
        return it != r.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    for (auto& r : rows("Clube_SO")) add_unique(ids.clubs, get(r, "clube_id"));
    for (auto& r : rows("Pais_SO")) add_unique(ids.countries, get(r, "pais_id"));
    for (auto& r : rows("Estadios_SO")) add_unique(ids.stadiums, get(r, "estadio_id"));
    for (auto& r : rows("Liga_SO")) {
        add_unique(ids.leagues, get(r, "liga_id"));
        // Only a league row with nivel 1 gives its country a cup and a supercup, and several such
        // rows for one country still add it once.
        if (get(r, "nivel") == 1) add_unique(ids.cup_countries, get(r, "pais_id"));
    }
    // The full ranges are already in place, so only values beyond them change a list: hair 250 is
    // appended after 247, while hair 12, or the 0 of a missing field, adds nothing.
    for (auto& r : rows("Jogador_SO")) {
        add_unique(ids.body, get(r, "body"));
        add_unique(ids.eyebrown, get(r, "eyebrown"));
        add_unique(ids.beard, get(r, "beard"));
        add_unique(ids.hair, get(r, "hair"));
        add_unique(ids.boot, get(r, "boot"));
        add_unique(ids.accessory, get(r, "accessory"));
        add_unique(ids.gloves, get(r, "gloves"));
        add_unique(ids.numbers, get(r, "numero_camisa"));
    }
    for (int extra : {60, 201}) add_unique(ids.countries, extra);
    // An id of 0 marks a row without a usable id. Left in, it would produce paths such as
    // Sprites/Pais/000.
    for (auto* v : {&ids.clubs, &ids.countries, &ids.stadiums, &ids.leagues})
        v->erase(std::remove(v->begin(), v->end(), 0), v->end());
    return ids;
}

// The order of the result follows the blocks below, and some paths can occur twice, so code that
// counts entries should not take the size for the number of distinct paths.
std::vector<ResourceEntry> resource_catalogue(const ContentIds& ids) {
    Builder b;
    for (int c : ids.clubs) {
        b.sheet("Sprites/Emblemas/Real", "Sprites/Emblemas/Real/" + padded(c, 3));
        b.sheet("Sprites/Emblemas/Generico", "Sprites/Emblemas/Generico/" + padded(c, 3));
        for (const char* side : {"Casa", "Fora"}) {
            b.sheet(std::string("Sprites/Kits/") + side, std::string("Sprites/Kits/") + side + "/" + padded(c, 3));
            b.sheet("Sprites/Kits/Player/Normal",
                    std::string("Sprites/Kits/Player/Normal/") + side + "/" + padded(c, 3));
            b.sheet("Sprites/Kits/Player/Celebrate",
                    std::string("Sprites/Kits/Player/Celebrate/") + side + "/" + padded(c, 3));
        }
        b.sheet("Sprites/Torcidas", "Sprites/Torcidas/Torcida_" + padded(c, 3));
        b.sheet("Sprites/Estadios/Intro", "Sprites/Estadios/Intro/" + padded(c, 3));
        b.material("Material/Net", "Material/Net/" + padded(c, 3));
        b.clips("Sounds/Torcidas", std::string(sound_paths::kTorcidas) + padded(c, 3));
    }
    for (int s : ids.stadiums) {
        b.sheet("Sprites/Estadios/Background", "Sprites/Estadios/Background/" + padded(s, 3));
        b.sheet("Sprites/Estadios/PreJogo", "Sprites/Estadios/PreJogo/" + padded(s, 3));
        // The club loop has already listed an intro for every club id, so only the remaining
        // stadiums need one. With clubs 1 to 161, stadium 170 gets its intro here and stadium 12
        // does not.
        if (std::find(ids.clubs.begin(), ids.clubs.end(), s) == ids.clubs.end())
            b.sheet("Sprites/Estadios/Intro", "Sprites/Estadios/Intro/" + padded(s, 3));
        b.material("Material/Net", "Material/Net/" + padded(s, 3));
    }
    // The same string as the folder of the numbered backgrounds, but here it is a complete path
    // with no id.
    b.sheet("Sprites/Estadios/Background", "Sprites/Estadios/Background");
    for (int c : ids.countries) {
        b.sheet("Sprites/Pais", "Sprites/Pais/" + padded(c, 3));
        b.sheet("Sprites/BannerGame", "Sprites/BannerGame/" + padded(c, 3));
    }
    b.sheet("Sprites/Trofeus/Generico", "Sprites/Trofeus/Generico/000");
    for (int l : ids.leagues) b.sheet("Sprites/Trofeus/Liga", "Sprites/Trofeus/Liga/" + padded(l, 3));
    for (int c : ids.cup_countries) {
        b.sheet("Sprites/Trofeus/Copa", "Sprites/Trofeus/Copa/" + padded(c, 3));
        b.sheet("Sprites/Trofeus/Supercopa", "Sprites/Trofeus/Supercopa/" + padded(c, 3));
    }
    for (int c : {1, 2}) b.sheet("Sprites/Trofeus/Continental", "Sprites/Trofeus/Continental/" + padded(c, 3));
    b.sheet("Sprites/Trofeus/Recopa", "Sprites/Trofeus/Recopa/001");
    // Two first-level folders, two sets and four language numbers give 16 folders, each with
    // art::kHelpPages pages numbered from 00.
    for (const char* o : {"P", "L"})
        for (const char* set : {"Ataque", "Defesa"})
            for (int lang = 0; lang <= 3; ++lang)
                for (int page = 0; page < art::kHelpPages; ++page)
                    b.sheet(std::string("Sprites/Help/") + o + "/" + set,
                            std::string("Sprites/Help/") + o + "/" + set + "/" + std::to_string(lang) + "/" +
                                padded(page, 2));
    figure_entries(b, ids, ids.clubs, true);
    for (int style = 0; style <= 4; ++style) b.sheet("Sprites/Bola", "Sprites/Bola/Bola_" + padded(style, 2));
    b.sheet("Sprites/Logo", "Sprites/Logo/000");
    for (const char* s : {"Dia", "Noite", "Dia_Chuva", "Noite_Chuva"})
        b.sheet("Sprites/Ceu", std::string("Sprites/Ceu/") + s);
    b.sheet("Sprites/Clima", "Sprites/Clima/Chuva");
    b.sheet("Sprites/Clima", "Sprites/Clima/Noite");
    b.sheet("Sprites/UI", "Sprites/UI/Icones");
    b.sheet("Sprites/UI", "Sprites/UI/Fade");
    // The net without a club, which match_scene_resources picks when the home side plays away from
    // its own stadium.
    b.material("Material/Net", "Material/Net/000");
    for (const char* p : sound_paths::kEffects) b.clips("Sounds", p);
    b.clips("Sounds/Musica/Menu", sound_paths::kMusicaMenu);
    b.clips("Sounds/Torcidas/Generico", std::string(sound_paths::kTorcidasGenerico) + "000");
    b.clips("Sounds/Torcidas/Generico", std::string(sound_paths::kTorcidasGenerico) + "001");
    // Listed apart from the club loop so that it is present even when 25 is not among the club
    // ids; when it is, the path appears twice.
    b.clips("Sounds/Torcidas", std::string(sound_paths::kTorcidas) + "025");
    return b.out;
}

// Here the family holds a short role such as "crest" or "keeper" instead of a path family, and no
// figure family is set. The looks of the kicker and the keeper are fixed samples; only their kits
// follow the two clubs.
std::vector<ResourceEntry> match_scene_resources(int home, int away, int stadium) {
    Builder b;
    art::ClubLook h = art::club_look(home);
    for (int c : {home, away}) {
        b.sheet("crest", "Sprites/Emblemas/Real/" + padded(c, 3));
        b.sheet("kit", "Sprites/Kits/Casa/" + padded(c, 3));
        b.sheet("kit", "Sprites/Kits/Fora/" + padded(c, 3));
    }
    b.sheet("stadium", "Sprites/Estadios/Background/" + padded(stadium, 3));
    // Both the home club's id and the stadium's id are used for an intro, so the same path is
    // listed twice when the two are equal.
    b.sheet("stadium", "Sprites/Estadios/Intro/" + padded(home, 3));
    b.sheet("stadium", "Sprites/Estadios/Intro/" + padded(stadium, 3));
    b.sheet("crowd", "Sprites/Torcidas/Torcida_" + padded(home, 3));
    b.sheet("ball", "Sprites/Bola/Bola_00");
    // One net per scene: the home club's own if the match is in its stadium, otherwise the plain
    // one. If home 7 has estadio_id 7, stadium 7 gives Material/Net/007 and stadium 12 gives
    // Material/Net/000.
    b.material("net", "Material/Net/" + padded(stadium == h.estadio_id ? home : 0, 3));
    // One kicker of the home side and the away keeper.
    for (auto& [folder, name] : std::vector<std::pair<std::string, std::string>>{{"Body", "Body_03"},
                                                                                 {"Eyebrown", "Eye_02"},
                                                                                 {"Beard", "Beard_000"},
                                                                                 {"Hair", "Hair_064"},
                                                                                 {"Boot", "Boot_05"},
                                                                                 {"Accessory", "Acc_000"},
                                                                                 {"Gloves", "Gloves_000"},
                                                                                 {"Number", "Number_010"}})
        b.sheet("kicker", "Sprites/Players/" + folder + "/D/" + name);
    // Borders and kits have a figure level in their paths, so they cannot go through the folder
    // loop above.
    b.sheet("kicker", "Sprites/Players/Border/Player/D/Border_003");
    b.sheet("kicker", "Sprites/Players/Kits/Player/Casa/D/Kit_" + padded(home, 3));
    for (auto& name : {"Body/Body_05", "Eyebrown/Eye_01", "Beard/Beard_009", "Hair/Hair_120", "Boot/Boot_02",
                       "Gloves/Gloves_003", "Border/Border_006"})
        b.sheet("keeper", std::string("Sprites/GK/") + name);
    // The keeper belongs to the visiting club and so wears its Fora kit, while the kicker wears
    // the home club's Casa kit.
    b.sheet("keeper", "Sprites/GK/Kits/Fora/Kit_" + padded(away, 3));
    return b.out;
}

}  // namespace penalti
