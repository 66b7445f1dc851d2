/*
 * Reads typed settings from a JSON file into a map, answers lookups from that map, and writes it
 * back whole. Each entry is stored as an object holding a type letter "t" and a value "v", so an
 * int and a float stay distinct across runs. Changes only mark the store dirty; a successful save
 * clears the mark, while a failed one leaves it set so that the next attempt still has work to do.
 */
#include "engine/settings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace engine {

namespace {

// JSON has no number for NaN or the infinities: they are kept as words ("null" is
// what an older writer left for them).
nlohmann::json write_float(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return f;
}

// Numbers beyond a type's range are clamped, never wrapped (nor converted with
// undefined results, as 1e300 read as an int would be).
float read_float(const nlohmann::json& v) {
    if (v.is_null()) return std::numeric_limits<float>::quiet_NaN();
    if (v.is_string()) {
        const std::string& w = v.get_ref<const std::string&>();
        if (w == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (w == "inf") return std::numeric_limits<float>::infinity();
        if (w == "-inf") return -std::numeric_limits<float>::infinity();
        // Thrown errors are caught around the single entry in load, which drops it and goes on.
        throw std::runtime_error("not a number: " + w);
    }
    if (!v.is_number()) throw std::runtime_error("not a number");
    const double d = v.get<double>();
    constexpr double top = std::numeric_limits<float>::max();
    // Read as a double first, so 1e300 can be compared with the limits and becomes the largest
    // float.
    return float(std::clamp(d, -top, top));
}

int read_int(const nlohmann::json& v) {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Tested before the signed case because the library counts unsigned numbers as integers too,
    // and a value above the int64 range would turn negative there. 3000000000 ends as 2147483647.
    if (v.is_number_unsigned()) return int(std::min<uint64_t>(v.get<uint64_t>(), uint64_t(hi)));
    if (v.is_number_integer()) return int(std::clamp<int64_t>(v.get<int64_t>(), lo, hi));
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isnan(d)) throw std::runtime_error("not a number");
        // The limits are compared before the conversion, so int(d) only sees values in range; it
        // cuts towards zero, 2.9 giving 2.
        return d <= double(lo) ? lo : d >= double(hi) ? hi : int(d);
    }
    throw std::runtime_error("not a number");
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { load(); }

Settings::~Settings() {
    if (dirty_) save();
}

void Settings::load() {
    paths::StoredRead stored = paths::read_stored(file_);
    // Shared by the damage cases below. dirty_ stays false, so the empty store is not written out
    // until something changes.
    auto damaged = [&](const std::string& why) {
        values_.clear();
        log::warning("settings file " + file_.string() + " is damaged (" + why + "); starting with empty settings");
        paths::handle_damaged(file_);
    };
    switch (stored.found) {
        // No file yet, as on a first run: an empty store without a warning.
        case paths::Found::Missing: return;
        case paths::Found::Unreadable:
            // Intact, only unreadable now: kept, and the game runs on settings in memory.
            paths::keep_in_place(
                file_,
                "the settings file could not be read (" + stored.why + "); the game runs with settings kept in memory");
            return;
        case paths::Found::Damaged: return damaged(stored.why);
        case paths::Found::Read: break;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(stored.bytes);
    } catch (const std::exception& e) {
        return damaged(e.what());
    }
    if (!j.is_object()) return damaged("not an object");
    // One bad entry costs only itself.
    for (auto& [key, entry] : j.items()) {
        try {
            // at() throws when "t" or "v" is absent and get_ref when the type is not a string, so
            // a misshapen entry ends in the catch below like a bad value.
            const std::string& type = entry.at("t").get_ref<const std::string&>();
            const auto& v = entry.at("v");
            if (type == "i") values_[key] = read_int(v);
            else if (type == "f") values_[key] = read_float(v);
            else if (type == "s") values_[key] = v.get<std::string>();
            else throw std::runtime_error("unknown value type \"" + type + "\"");
        } catch (const std::exception& e) {
            log::warning("settings entry \"" + key + "\" in " + file_.string() + " is dropped: " + e.what());
        }
    }
}

bool Settings::save() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        // An int 5 is written as {"t": "i", "v": 5}, the form load expects.
        if (auto* i = std::get_if<int>(&v)) j[key] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[key] = {{"t", "f"}, {"v", write_float(*f)}};
        else j[key] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
    }
    std::string err;
    // Text that is not UTF-8 is written with replacement characters rather than
    // failing the save (and every later one) with an exception.
    const std::string text = j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!paths::write_file_atomic(file_, text, &err)) {
        // Saves are retried every frame: said once, until one works again.
        if (!save_failing_) log::warning("settings not saved: " + err);
        save_failing_ = true;
        // dirty_ is left set, so the values are still pending for the next call or the destructor.
        return false;
    }
    if (save_failing_) log::line("settings saved again");
    save_failing_ = false;
    dirty_ = false;
    return true;
}

// The fallback answers for a missing key and also for a value of another type: nothing is
// converted, so a number stored with set_float is not found here. The other getters work the same
// way.
int Settings::get_int(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}
float Settings::get_float(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}
std::string Settings::get_string(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}
// Replaces whatever the key held, even a value of another type, and marks the store dirty even if
// the value is the same.
void Settings::set_int(const std::string& key, int value) { values_[key] = value, dirty_ = true; }
void Settings::set_float(const std::string& key, float value) { values_[key] = value, dirty_ = true; }
void Settings::set_string(const std::string& key, const std::string& value) { values_[key] = value, dirty_ = true; }
bool Settings::has_key(const std::string& key) const { return values_.count(key) > 0; }
void Settings::delete_key(const std::string& key) {
    // erase returns how many entries went, so deleting an absent key causes no write.
    if (values_.erase(key)) dirty_ = true;
}
void Settings::delete_all() {
    values_.clear();
    dirty_ = true;
}

}  // namespace engine
