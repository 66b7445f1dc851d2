#pragma once
// The persistent key-value store: int, float and string values under string keys,
// kept in one file written atomically. A damaged file is set aside and the store
// starts empty; a bad entry is dropped alone; a file that cannot be read is left
// untouched and the store lives in memory.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Settings {
public:
    explicit Settings(std::filesystem::path file);
    ~Settings();  // writes pending changes

    int get_int(const std::string& key, int fallback = 0) const;
    float get_float(const std::string& key, float fallback = 0) const;
    std::string get_string(const std::string& key, const std::string& fallback = "") const;
    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    bool has_key(const std::string& key) const;
    void delete_key(const std::string& key);
    void delete_all();

    // Writes pending changes now (the engine also does it at the end of every frame).
    bool save();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    using Value = std::variant<int, float, std::string>;
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool save_failing_ = false;
};

}  // namespace engine
