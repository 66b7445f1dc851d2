/*
 * Turns resource paths into drawn sheets. register_art_providers ties a path prefix to a parser,
 * which reads the folder names and the id from the path and calls the matching drawing function. A
 * path that does not fit its family's pattern yields an empty sheet, or a null material, instead
 * of an error. The parsers built on split never check the first two parts, so they depend on being
 * called only for paths under their registered prefix.
 */
#include "shell/art/art_providers.hpp"

#include "engine/resources.hpp"
#include "shell/art/badges.hpp"
#include "shell/art/figures.hpp"
#include "shell/art/interface.hpp"
#include "shell/art/looks.hpp"
#include "shell/art/scenery.hpp"
#include "shell/resource_paths.hpp"

namespace penalti::art {
namespace {
using resource_paths::id_after;
using resource_paths::id_of;
using resource_paths::split;
using Sheet = std::vector<engine::Sprite>;

// The empty optional marks an unknown folder name, so callers can tell it from Fora, which is a
// valid false.
std::optional<bool> side_of(std::string_view s) {  // "Casa" / "Fora"
    if (s == "Casa") return true;
    if (s == "Fora") return false;
    return std::nullopt;
}

// Callers test the optional for a valid letter and dereference it for the foot; mixing up the two
// would read a right foot as an error.
std::optional<bool> foot_of(std::string_view s) {  // "D" right, "E" left (true)
    if (s == "D") return false;
    if (s == "E") return true;
    return std::nullopt;
}

// Prefix, digits and part of each simple figure sheet, by folder.
struct PartFolder {
    std::string_view folder, prefix;
    // Handed to id_after together with the prefix, as the digit count of the id: 2 for Body_, 3
    // for Hair_.
    int digits;
    Part part;
};
// Border and Kits have no row here because players handles their longer paths before it searches
// this table.
constexpr PartFolder kPlayerParts[] = {
    {"Body", "Body_", 2, Part::Body},       {"Eyebrown", "Eye_", 2, Part::Eyebrown},
    {"Beard", "Beard_", 3, Part::Beard},    {"Hair", "Hair_", 3, Part::Hair},
    {"Boot", "Boot_", 2, Part::Boot},       {"Accessory", "Acc_", 3, Part::Accessory},
    {"Gloves", "Gloves_", 3, Part::Gloves}, {"Number", "Number_", 3, Part::Number},
};
// Border sits in this table because its keeper path has the same four-part shape as the other
// rows; only Kits needs its own branch in keepers.
constexpr PartFolder kKeeperParts[] = {
    {"Body", "Body_", 2, Part::Body},       {"Eyebrown", "Eye_", 2, Part::Eyebrown},
    {"Beard", "Beard_", 3, Part::Beard},    {"Hair", "Hair_", 3, Part::Hair},
    {"Boot", "Boot_", 2, Part::Boot},       {"Gloves", "Gloves_", 3, Part::Gloves},
    {"Border", "Border_", 3, Part::Border},
};

// "Sprites/Players/<Folder>/<D|E>/<Prefix><id>", "Border/<Player|GK>/<D|E>/Border_<id>",
// "Kits/<Player|GK>/<Casa|Fora>/<D|E>/Kit_<id>".
Sheet players(std::string_view path) {
    auto p = split(path);  // Sprites Players Folder ...
    // Guards the reads of p[2] to p[4] below. The Border and Kits branches check their exact size
    // before they touch p[5] or p[6].
    if (p.size() < 5) return {};
    PartRequest q;
    q.family = FigureFamily::Player;
    if (p[2] == "Border" && p.size() == 6) {
        // Both folders are accepted and lead to the same request, since only the foot and the id
        // are passed on.
        if (p[3] != "Player" && p[3] != "GK") return {};
        auto foot = foot_of(p[4]);
        auto id = id_after(p[5], "Border_", 3);
        if (!foot || !id) return {};
        q.part = Part::Border, q.left_foot = *foot, q.index = *id;
        return figure_sheet(q);
    }
    if (p[2] == "Kits" && p.size() == 7) {
        if (p[3] != "Player" && p[3] != "GK") return {};
        auto side = side_of(p[4]);
        auto foot = foot_of(p[5]);
        auto id = id_after(p[6], "Kit_", 3);
        if (!side || !foot || !id) return {};
        // Sprites/Players/Kits/GK/Casa/E/Kit_012 gives left_foot true and kit {12, true, true};
        // the family stays Player even for the GK folder.
        q.part = Part::Kit, q.left_foot = *foot, q.kit = {*id, *side, p[3] == "GK"};
        return figure_sheet(q);
    }
    // A five-part Border or Kits path passes this test, matches no table row and ends as an empty
    // sheet.
    if (p.size() != 5) return {};
    for (auto& f : kPlayerParts)
        if (p[2] == f.folder) {
            auto foot = foot_of(p[3]);
            auto id = id_after(p[4], f.prefix, f.digits);
            if (!foot || !id) return {};
            q.part = f.part, q.left_foot = *foot, q.index = *id;
            return figure_sheet(q);
        }
    return {};
}

// "Sprites/GK/<Folder>/<Prefix><id>", "Sprites/GK/Kits/<Casa|Fora>/Kit_<id>".
Sheet keepers(std::string_view path) {
    auto p = split(path);
    PartRequest q;
    // Keeper paths carry no foot folder, so left_foot keeps whatever default PartRequest gives it.
    q.family = FigureFamily::Keeper;
    if (p.size() == 5 && p[2] == "Kits") {
        auto side = side_of(p[3]);
        auto id = id_after(p[4], "Kit_", 3);
        if (!side || !id) return {};
        // The last kit field is fixed to true here, where players derives it from the GK folder.
        q.part = Part::Kit, q.kit = {*id, *side, true};
        return figure_sheet(q);
    }
    if (p.size() != 4) return {};
    for (auto& f : kKeeperParts)
        if (p[2] == f.folder) {
            auto id = id_after(p[3], f.prefix, f.digits);
            if (!id) return {};
            q.part = f.part, q.index = *id;
            return figure_sheet(q);
        }
    return {};
}

Sheet kits(std::string_view path) {
    auto p = split(path);  // Sprites Kits ...
    // Four parts name a plain kit picture, as in Sprites/Kits/Casa/012; six name a title kit, as
    // in Sprites/Kits/Player/Celebrate/Fora/012.
    if (p.size() == 4) {
        auto side = side_of(p[2]);
        auto id = id_of(p[3], 3);
        if (!side || !id) return {};
        return kit_picture(*id, *side);
    }
    if (p.size() == 6 && p[2] == "Player" && (p[3] == "Normal" || p[3] == "Celebrate")) {
        auto side = side_of(p[4]);
        auto id = id_of(p[5], 3);
        if (!side || !id) return {};
        return title_kit(*id, *side, p[3] == "Celebrate");
    }
    return {};
}

// The id is parsed before the set is looked at, so a bad id gives an empty sheet whichever set is
// named.
Sheet emblems(std::string_view path) {
    auto p = split(path);
    if (p.size() != 4) return {};
    auto id = id_of(p[3], 3);
    if (!id) return {};
    if (p[2] == "Real") return crest(CrestSet::Real, *id);
    if (p[2] == "Generico") return crest(CrestSet::Generico, *id);
    return {};
}

Sheet trophies(std::string_view path) {
    auto p = split(path);
    if (p.size() != 4) return {};
    auto id = id_of(p[3], 3);
    if (!id) return {};
    static const std::pair<std::string_view, TrophyKind> kinds[] = {{"Liga", TrophyKind::Liga},
                                                                    {"Copa", TrophyKind::Copa},
                                                                    {"Supercopa", TrophyKind::Supercopa},
                                                                    {"Continental", TrophyKind::Continental},
                                                                    {"Recopa", TrophyKind::Recopa}};
    // The generic trophy answers to id 000 alone; other ids give an empty sheet instead of
    // repeating the same cup.
    if (p[2] == "Generico") return *id == 0 ? trophy(TrophyKind::Generico, 0) : Sheet{};
    for (auto& [name, kind] : kinds)
        if (p[2] == name) return trophy(kind, *id);
    return {};
}

// Uses the ids listed by the look source, or 1 to 161 when it lists none. ids is a local copy, so
// the fallback does not alter the source's own list.
std::vector<int> stadium_ids() {
    auto ids = look_source().stadium_ids;
    if (ids.empty())
        for (int i = 1; i <= 161; ++i) ids.push_back(i);
    return ids;
}

Sheet stadiums(std::string_view path) {
    auto p = split(path);
    if (p.size() == 3 && p[2] == "Background") {  // every background, in id order
        Sheet all;
        // Sprites are appended in list order, so a position in the result is not a stadium id:
        // with the fallback list, position 0 belongs to id 1.
        for (int id : stadium_ids())
            for (auto& s : stadium_background(id)) all.push_back(std::move(s));
        return all;
    }
    if (p.size() != 4) return {};
    auto id = id_of(p[3], 3);
    if (!id) return {};
    if (p[2] == "Background") return stadium_background(*id);
    if (p[2] == "PreJogo") return stadium_prematch(*id);
    if (p[2] == "Intro") return stadium_intro(*id);
    return {};
}

Sheet help(std::string_view path) {
    auto p = split(path);  // Sprites Help P|L Ataque|Defesa lang page
    if (p.size() != 6 || (p[2] != "P" && p[2] != "L") || (p[3] != "Ataque" && p[3] != "Defesa")) return {};
    auto lang = id_of(p[4], 1);
    auto page = id_of(p[5], 2);
    // Pages count from 0, so kHelpPages itself is already out of range.
    if (!lang || !page || *page >= kHelpPages) return {};
    return help_page(p[3] == "Ataque" ? HelpSet::Ataque : HelpSet::Defesa, p[2] == "P", *lang, *page);
}

// Builds a provider for families whose path is just a prefix and an id; make runs only when the id
// parses.
template <class F>
engine::SheetProvider simple(std::string_view prefix, int digits, F make) {
    // The closure outlives this call, so it keeps its own string instead of a view into the
    // caller's text.
    return [prefix = std::string(prefix), digits, make](std::string_view path) -> Sheet {
        // substr throws when path is shorter than the prefix, so the provider must only receive
        // paths that begin with it. For Sprites/Pais/027 the first 13 characters are dropped and
        // 027 is parsed.
        auto id = id_of(path.substr(prefix.size()), digits);
        return id ? make(*id) : Sheet{};
    };
}
}  // namespace

void register_art_providers(engine::Resources& r) {
    r.add_sheet_provider("Sprites/Players/", players);
    r.add_sheet_provider("Sprites/GK/", keepers);
    r.add_sheet_provider("Sprites/Kits/", kits);
    r.add_sheet_provider("Sprites/Emblemas/", emblems);
    r.add_sheet_provider("Sprites/Trofeus/", trophies);
    r.add_sheet_provider("Sprites/Estadios/", stadiums);
    r.add_sheet_provider("Sprites/Help/", help);
    // The prefix is given twice, once as the registration key and once as the text to cut off; the
    // two must stay equal.
    r.add_sheet_provider("Sprites/Pais/", simple("Sprites/Pais/", 3, flag));
    r.add_sheet_provider("Sprites/BannerGame/", simple("Sprites/BannerGame/", 3, banner));
    // With Bola_ inside the prefix only the digits are left to parse. Ids above 4 give an empty
    // sheet.
    r.add_sheet_provider("Sprites/Bola/Bola_",
                         simple("Sprites/Bola/Bola_", 2, [](int id) { return id <= 4 ? ball_sheet(id) : Sheet{}; }));
    r.add_sheet_provider("Sprites/Torcidas/Torcida_", simple("Sprites/Torcidas/Torcida_", 3, crowd_sheet));
    // logo takes no id, so anything but 000 is refused here.
    r.add_sheet_provider("Sprites/Logo/",
                         simple("Sprites/Logo/", 3, [](int id) { return id == 0 ? logo() : Sheet{}; }));
    r.add_sheet_provider("Sprites/Ceu/", [](std::string_view path) -> Sheet {
        static const std::pair<std::string_view, Sky> skies[] = {
            {"Dia", Sky::Dia}, {"Noite", Sky::Noite}, {"Dia_Chuva", Sky::DiaChuva}, {"Noite_Chuva", Sky::NoiteChuva}};
        // 12 is the length of Sprites/Ceu/. The whole remainder is compared, so Dia does not also
        // catch Dia_Chuva.
        for (auto& [name, s] : skies)
            if (path.substr(12) == name) return sky(s);
        return {};
    });
    r.add_sheet_provider("Sprites/Clima/", [](std::string_view path) -> Sheet {
        if (path == "Sprites/Clima/Chuva") return rain_overlay();
        if (path == "Sprites/Clima/Noite") return night_overlay();
        return {};
    });
    r.add_sheet_provider("Sprites/UI/", [](std::string_view path) -> Sheet {
        if (path == "Sprites/UI/Icones") return menu_icons();
        if (path == "Sprites/UI/Fade") return fade_panel();
        return {};
    });
    r.add_material_provider("Material/Net/", [](std::string_view path) -> engine::MaterialPtr {
        // 13 is the length of Material/Net/.
        auto id = id_of(path.substr(13), 3);
        return id ? net_material(*id) : nullptr;
    });
}

}  // namespace penalti::art
