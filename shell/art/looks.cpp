/*
 * Answers how a club, country or stadium looks, and holds the colour and hair tables that go with
 * it. club_look, country_look and stadium_look ask one process-wide source through look_source(),
 * and build a repeatable look from the id alone when that source has no answer. The source is set
 * directly or built on another thread, in which case the first reader collects it under a mutex.
 * look_source_from_tables turns parsed JSON into such a source, whose lookup functions share
 * ownership of the maps.
 */
#include "shell/art/looks.hpp"

#include <atomic>
#include <cctype>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace penalti::art {
namespace {
LookSource& source() {
    static LookSource s;
    return s;
}

// A source still being made (set_look_source_later).
struct Later {
    std::mutex mutex;
    std::atomic<bool> waiting{false};
    std::future<std::optional<LookSource>> made;
};
Later& later() {
    static Later l;
    return l;
}
// With the mutex held: the source being made, once made, becomes the source.
void take_later(Later& l) {
    // A thread that queued for the mutex finds the flag already down and leaves, since a future
    // can be read just once.
    if (!l.waiting.load()) return;
    // get() blocks until the maker finishes, with the mutex held, so other readers queue behind
    // it. A nullopt result leaves the earlier source in place.
    if (auto s = l.made.get()) source() = std::move(*s);
    // Lowered after the source is written: a reader whose acquire load sees false also sees the
    // finished source.
    l.waiting.store(false, std::memory_order_release);
}

std::string derived_initials(int id) {
    static const char* first[] = {"A", "C", "E", "F", "G", "N", "R", "S", "U", "V", "I", "J"};
    static const char* second[] = {"C", "FC", "EC", "SC", "AC", "AD", "CR", "RC", "SE", "UD"};
    // Dividing by 12 drops the part of the hash the first pick used, so both picks vary: h = 125
    // gives first[5] and second[0], "NC".
    uint32_t h = hash32(uint32_t(id), 11);
    return std::string(first[h % 12]) + second[(h / 12) % 10];
}

int json_int(const nlohmann::json& row, const char* key, int fallback = 0) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string json_text(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

uint32_t hash32(uint32_t a, uint32_t b) {
    // Unsigned arithmetic wraps by definition, so an id gives the same look on each run. Changing
    // a constant changes the derived looks, crowds and stars at once.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

std::string club_initials(const std::string& abbrev, const std::string& name) {
    // The name stands in only when the abbreviation is empty, not when it merely lacks usable
    // characters, so the result can be empty.
    const std::string& src = abbrev.empty() ? name : abbrev;
    std::string out;
    for (size_t i = 0; i < src.size() && out.size() < 4; ++i) {
        unsigned char c = static_cast<unsigned char>(src[i]);
        // Bytes of 128 and up, such as the UTF-8 parts of an accented letter, are dropped: "São
        // Paulo" gives "SOPA".
        if (c < 128 && std::isalnum(c)) out += char(std::toupper(c));
    }
    return out;
}

void set_look_source(LookSource s) {
    auto& l = later();
    std::lock_guard lock(l.mutex);
    // Collect a pending source first; left waiting, it would replace this one at the next
    // look_source() call.
    take_later(l);
    source() = std::move(s);
}

void set_look_source_later(std::function<std::optional<LookSource>()> make) {
    auto& l = later();
    std::lock_guard lock(l.mutex);
    take_later(l);
    l.made = std::async(std::launch::async, std::move(make));
    // Raised after made holds the future, so no reader collects an empty one. The maker must not
    // call look_source(), which could wait for the maker's own result.
    l.waiting.store(true, std::memory_order_release);
}

const LookSource& look_source() {
    auto& l = later();
    if (l.waiting.load(std::memory_order_acquire)) {
        std::lock_guard lock(l.mutex);
        take_later(l);
    }
    return source();
}

ClubLook club_look(int id) {
    if (look_source().club)
        if (auto l = look_source().club(id)) return *l;
    ClubLook l;
    l.id = id;
    uint32_t h = hash32(uint32_t(id), 1);
    static const int mains[] = {3, 4, 5, 6, 2, 8, 9, 11, 1, 7, 10, 12};
    l.cor1 = mains[h % 12];
    // Rehashes until the second colour differs from the first; the hash left over then decides the
    // third colour.
    do l.cor2 = 1 + int((h >> 8) % 12), h = hash32(h);
    while (l.cor2 == l.cor1);
    // About a third of the ids get no third colour; the others get white, or yellow when white is
    // already taken.
    l.cor3 = (h >> 4) % 3 == 0 ? 0 : (l.cor1 == 2 || l.cor2 == 2 ? 6 : 2);
    l.kit1 = l.cor1;
    l.kit2 = l.cor2;
    // Light kits get dark numbers (code 1), the others white ones (code 2).
    l.num1 = luminance(paint(l.cor1)) > 0.6 ? 1 : 2;
    l.num2 = luminance(paint(l.cor2)) > 0.6 ? 1 : 2;
    l.initials = derived_initials(id);
    l.name = "Clube " + std::to_string(id);
    l.estadio_id = id;
    return l;
}

CountryLook country_look(int id) {
    if (look_source().country)
        if (auto l = look_source().country(id)) return *l;
    return {id, "P" + std::to_string(id)};
}

StadiumLook stadium_look(int id) {
    if (look_source().stadium)
        if (auto l = look_source().stadium(id)) return *l;
    StadiumLook s;
    s.id = id;
    s.name = "Estadio " + std::to_string(id);
    // Gives 15000 to 84999 seats, on both sides of the 45000 where draw_stadium adds a second
    // tier.
    s.capacity = 15000 + int(hash32(uint32_t(id), 3) % 70000);
    s.home_club = id;
    return s;
}

LookSource look_source_from_tables(const nlohmann::json& t) {
    // The lookup functions capture these pointers, so the maps live as long as any copy of the
    // source.
    auto clubs = std::make_shared<std::map<int, ClubLook>>();
    auto countries = std::make_shared<std::map<int, CountryLook>>();
    auto stadiums = std::make_shared<std::map<int, StadiumLook>>();
    std::map<int, int> city_country;
    LookSource s;
    auto rows = [&](const char* key) -> const nlohmann::json& {
        static const nlohmann::json empty = nlohmann::json::array();
        auto it = t.find(key);
        return it != t.end() && it->is_array() ? *it : empty;
    };
    // Cities and stadiums are read before clubs, which look up their country and claim their
    // stadium through them.
    for (auto& r : rows("Cidade_SO")) city_country[json_int(r, "cidade_id")] = json_int(r, "pais_id");
    for (auto& r : rows("Pais_SO")) {
        CountryLook c{json_int(r, "pais_id"), json_text(r, "nome_abrev")};
        if (c.abbrev.empty()) c.abbrev = json_text(r, "nome");
        // The first row with an id wins and ids below 1 are dropped, so the id list has no
        // duplicates.
        if (c.id > 0 && !countries->count(c.id)) {
            countries->emplace(c.id, c);
            s.country_ids.push_back(c.id);
        }
    }
    for (auto& r : rows("Estadios_SO")) {
        StadiumLook st;
        st.id = json_int(r, "estadio_id");
        st.name = json_text(r, "nome");
        st.capacity = json_int(r, "capacidade", 30000);
        if (st.id > 0 && !stadiums->count(st.id)) {
            stadiums->emplace(st.id, st);
            s.stadium_ids.push_back(st.id);
        }
    }
    for (auto& r : rows("Clube_SO")) {
        ClubLook c;
        c.id = json_int(r, "clube_id");
        if (c.id <= 0 || clubs->count(c.id)) continue;
        c.name = json_text(r, "nome");
        c.initials = club_initials(json_text(r, "nome_abrev"), c.name);
        if (c.initials.empty()) c.initials = derived_initials(c.id);
        c.cor1 = json_int(r, "cor1", 2);
        c.cor2 = json_int(r, "cor2", 1);
        c.cor3 = json_int(r, "cor3");
        // Kits default to the club colours, which must therefore be read first.
        c.kit1 = json_int(r, "uniforme1", c.cor1);
        c.kit2 = json_int(r, "uniforme2", c.cor2);
        c.num1 = json_int(r, "uniformeNum1", 1);
        c.num2 = json_int(r, "uniformeNum2", 2);
        c.estadio_id = json_int(r, "estadio_id");
        auto city = city_country.find(json_int(r, "cidade_id"));
        c.pais_id = city != city_country.end() ? city->second : 0;
        clubs->emplace(c.id, c);
        s.club_ids.push_back(c.id);
        // The first club listed at a shared stadium becomes its home club; later ones find
        // home_club already set.
        if (auto st = stadiums->find(c.estadio_id); st != stadiums->end() && st->second.home_club == 0)
            st->second.home_club = c.id;
    }
    for (auto& r : rows("Liga_SO"))
        if (int id = json_int(r, "liga_id"); id > 0) s.league_ids.push_back(id);
    s.club = [clubs](int id) -> std::optional<ClubLook> {
        auto it = clubs->find(id);
        return it == clubs->end() ? std::nullopt : std::optional<ClubLook>(it->second);
    };
    s.country = [countries](int id) -> std::optional<CountryLook> {
        auto it = countries->find(id);
        return it == countries->end() ? std::nullopt : std::optional<CountryLook>(it->second);
    };
    s.stadium = [stadiums](int id) -> std::optional<StadiumLook> {
        auto it = stadiums->find(id);
        return it == stadiums->end() ? std::nullopt : std::optional<StadiumLook>(it->second);
    };
    return s;
}

std::optional<LookSource> look_source_from_shipped_tables() {
    auto file = engine::paths::assets() / "data" / "tabelas_base.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string text;
    try {
        engine::paths::read_file(file, text);
        // Damaged JSON throws here and ends as a warning and nullopt, on which take_later keeps
        // the current source.
        return look_source_from_tables(nlohmann::json::parse(text));
    } catch (const std::exception& e) {
        engine::log::warning(std::string("art looks: the shipped tables could not be read: ") + e.what());
        return std::nullopt;
    }
}

Rgb paint(int code) {
    switch (code) {
        case 2: return rgb8(246, 246, 240);
        case 3: return rgb8(214, 40, 40);
        case 4: return rgb8(32, 84, 196);
        case 5: return rgb8(20, 132, 64);
        case 6: return rgb8(255, 212, 28);
        case 7: return rgb8(150, 152, 158);
        case 8: return rgb8(128, 30, 36);
        case 9: return rgb8(255, 132, 20);
        case 10: return rgb8(232, 64, 150);
        case 11: return rgb8(104, 38, 166);
        case 12: return rgb8(108, 72, 42);
        default: return rgb8(34, 34, 40);
    }
}

engine::Color tabela_cores(int code) {
    switch (code) {
        case 2: return {1, 1, 1};
        case 3: return {1, 0, 0};
        case 4: return {0, 0, 1};
        case 5: return {0.08f, 0.45f, 0.18f};
        case 6: return {1, 235 / 255.f, 4 / 255.f};
        case 7: return {0.59f, 0.59f, 0.59f};
        case 8: return {0.51f, 0.11f, 0.1f};
        case 9: return {1, 0.51f, 0};
        case 10: return {1, 0, 1};
        case 11: return {0.41f, 0.05f, 0.67f};
        case 12: return {0.29f, 0.21f, 0.13f};
        default: return {0, 0, 0};
    }
}

int tabela_border(int hair, int previous) {
    static const int upper[] = {48, 55, 62, 83, 104, 118, 125, 152, 166, 172, 186, 199, 206, 213, 220, 227, 234, 241};
    // The bounds are inclusive and ascending, so the first fit is the answer: hair 50 is past 48
    // but within 55, giving 1.
    for (int i = 0; i < 18; ++i)
        if (hair <= upper[i]) return i;
    if (hair <= 248) return 7;
    return previous;
}

}  // namespace penalti::art
