#include "engine/settings.hpp"

#include <cmath>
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

float read_float(const nlohmann::json& v) {
    if (v.is_null()) return std::numeric_limits<float>::quiet_NaN();
    if (v.is_string()) {
        const std::string& w = v.get_ref<const std::string&>();
        if (w == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (w == "inf") return std::numeric_limits<float>::infinity();
        if (w == "-inf") return -std::numeric_limits<float>::infinity();
        throw std::runtime_error("not a number: " + w);
    }
    return v.get<float>();
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { load(); }

Settings::~Settings() {
    if (dirty_) save();
}

void Settings::load() {
    std::string text;
    if (!std::filesystem::exists(file_)) return;
    if (!paths::read_file(file_, text)) {
        // Kept aside so the next save does not replace settings that only could not be read now.
        log::warning("settings file " + file_.string() + " could not be read; starting with empty settings");
        paths::set_aside(file_);
        return;
    }
    try {
        auto j = nlohmann::json::parse(text);
        if (!j.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, entry] : j.items()) {
            const std::string& type = entry.at("t").get_ref<const std::string&>();
            const auto& v = entry.at("v");
            if (type == "i") values_[key] = v.get<int>();
            else if (type == "f") values_[key] = read_float(v);
            else if (type == "s") values_[key] = v.get<std::string>();
            else throw std::runtime_error("unknown value type for " + key);
        }
    } catch (const std::exception& e) {
        values_.clear();
        log::warning("settings file " + file_.string() + " is damaged (" + e.what() + "); starting with empty settings");
        paths::set_aside(file_);
    }
}

bool Settings::save() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) j[key] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[key] = {{"t", "f"}, {"v", write_float(*f)}};
        else j[key] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
    }
    std::string err;
    // Text that is not UTF-8 is written with replacement characters rather than
    // failing the save (and every later one) with an exception.
    const std::string text = j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!paths::write_file_atomic(file_, text, &err)) {
        log::warning("settings not saved: " + err);
        return false;
    }
    dirty_ = false;
    return true;
}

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
void Settings::set_int(const std::string& key, int value) { values_[key] = value, dirty_ = true; }
void Settings::set_float(const std::string& key, float value) { values_[key] = value, dirty_ = true; }
void Settings::set_string(const std::string& key, const std::string& value) { values_[key] = value, dirty_ = true; }
bool Settings::has_key(const std::string& key) const { return values_.count(key) > 0; }
void Settings::delete_key(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}
void Settings::delete_all() {
    values_.clear();
    dirty_ = true;
}

}  // namespace engine
