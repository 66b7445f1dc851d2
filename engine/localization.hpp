#pragma once
// The localization table: keyed texts in Portuguese, Spanish and English,
// read from every assets/localization/*.tsv (UTF-8; a header line
// "key<TAB>Portuguese<TAB>Spanish<TAB>English", then one row per key; "\n" in
// a cell is a line break, "\t" a tab, "\\" a backslash). Files are merged in
// name order; a key found twice keeps its first row and logs the repeat. The
// current language is chosen by name. A missing key (or an empty cell) gives
// the key itself and is logged once.
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Localization {
public:
    static constexpr std::array<const char*, 3> kLanguages{"Portuguese", "Spanish", "English"};

    // Reads every .tsv of the folder (added to what is loaded); false when none could be read.
    bool load_folder(const std::filesystem::path& folder);
    // Reads one table's text (file name for the log).
    void load_text(std::string_view text, std::string_view source = "table");
    void clear();

    // "Portuguese", "Spanish" or "English"; false (and a log line) for any other name.
    bool set_language(std::string_view name);
    const std::string& language() const { return language_; }
    int language_index() const { return index_; }

    std::string get(std::string_view key) const;
    std::string get(std::string_view key, std::string_view language) const;
    bool has(std::string_view key) const { return rows_.find(key) != rows_.end(); }
    size_t size() const { return rows_.size(); }

private:
    std::map<std::string, std::array<std::string, 3>, std::less<>> rows_;
    std::string language_ = "Portuguese";
    int index_ = 0;
    mutable std::set<std::string, std::less<>> reported_;
};

// The game's table, loaded from the assets on first use.
Localization& localization();
// Short form: the text of a key in the current language.
inline std::string tr(std::string_view key) { return localization().get(key); }

}  // namespace engine
