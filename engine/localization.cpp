/*
 * Parses tab-separated tables into one map from key to three texts, and answers lookups from it.
 * The header of each table decides which column feeds which language, so files may order their
 * columns differently. Rows are added only for new keys, which makes loading order matter. Lookups
 * fall back to the key itself, and the shared table is filled from the assets folder on first use.
 */
#include "engine/localization.hpp"

#include <algorithm>
#include <vector>

#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Scans left to right and consumes escapes in pairs, so an escaped backslash followed by n yields
// a backslash and the letter n, not a line break. An unknown escape or a lone backslash at the end
// is kept as written.
std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[i + 1];
            if (n == 'n') {
                out += '\n';
                ++i;
                continue;
            }
            if (n == 't') {
                out += '\t';
                ++i;
                continue;
            }
            if (n == '\\') {
                out += '\\';
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Gives one cell more than there are tabs, so empty cells keep their position. The cells are views
// into the caller's text and must not outlive it.
std::vector<std::string_view> split_tabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}
}  // namespace

void Localization::load_text(std::string_view text, std::string_view source) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // byte-order mark
    // Maps a language index to its cell: the header key, English, Portuguese, Spanish gives {2, 3,
    // 1}. -1 marks a language not found yet.
    std::array<int, 3> column{-1, -1, -1};
    bool header = true;
    int line_no = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Blank lines are counted too, so the number in a warning matches the line in the file.
        ++line_no;
        // Drops the carriage return of Windows line endings, which would otherwise stick to the
        // last cell and spoil the header match.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        auto cells = split_tabs(line);
        if (header) {
            header = false;
            for (size_t c = 1; c < cells.size(); ++c)
                for (size_t l = 0; l < kLanguages.size(); ++l)
                    if (cells[c] == kLanguages[l]) column[l] = int(c);
            if (cells.empty() || cells[0] != "key" || column[0] < 0 || column[1] < 0 || column[2] < 0) {
                log::warning("localization " + std::string(source) +
                             ": the header must read key, Portuguese, Spanish, English; the table is skipped");
                return;
            }
            continue;
        }
        std::string key(cells[0]);
        if (key.empty()) continue;
        if (rows_.count(key)) {
            log::warning("localization " + std::string(source) + " line " + std::to_string(line_no) + ": key '" + key +
                         "' already defined; the first row is kept");
            continue;
        }
        std::array<std::string, 3> row;
        // A row shorter than the header leaves the remaining texts empty, and get() treats those
        // as missing.
        for (size_t l = 0; l < 3; ++l)
            if (size_t(column[l]) < cells.size()) row[l] = unescape(cells[size_t(column[l])]);
        rows_.emplace(std::move(key), std::move(row));
    }
}

bool Localization::load_folder(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> files;
    // With the error code passed, a missing folder gives an empty loop instead of an exception,
    // and the result is false.
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".tsv") files.push_back(e.path());
    // Directory order is unspecified; sorting makes it predictable which file wins a repeated key.
    std::sort(files.begin(), files.end());
    bool any = false;
    for (auto& f : files) {
        std::string text;
        if (!paths::read_file(f, text)) {
            log::warning("localization file could not be read: " + f.string());
            continue;
        }
        load_text(text, f.filename().string());
        // Tells that a file was read, even if load_text() then skipped its table for a bad header.
        any = true;
    }
    return any;
}

// The chosen language stays; forgetting the reports lets missing keys be logged again.
void Localization::clear() {
    rows_.clear();
    reported_.clear();
}

bool Localization::set_language(std::string_view name) {
    for (size_t l = 0; l < kLanguages.size(); ++l)
        if (name == kLanguages[l]) {
            // Name and index must change together, since get() uses both.
            language_ = kLanguages[l];
            index_ = int(l);
            return true;
        }
    log::warning("unknown language '" + std::string(name) + "'; keeping " + language_);
    return false;
}

std::string Localization::get(std::string_view key) const { return get(key, language_); }

std::string Localization::get(std::string_view key, std::string_view language) const {
    // An unknown language name falls back to the current language.
    int li = index_;
    for (size_t l = 0; l < kLanguages.size(); ++l)
        if (language == kLanguages[l]) li = int(l);
    auto it = rows_.find(key);
    if (it != rows_.end() && !it->second[size_t(li)].empty()) return it->second[size_t(li)];
    // The language index is part of the entry, so a key missing in two languages is logged once
    // for each. The separator keeps key and index apart.
    std::string report = std::string(key) + "\x1f" + std::to_string(li);
    if (!reported_.count(report)) {
        reported_.insert(report);
        log::warning("Localization key not found: " + std::string(key) + " (" + kLanguages[size_t(li)] + ")");
    }
    return std::string(key);
}

Localization& localization() {
    // A function-local static is built once, on the first call, even when several threads arrive
    // together.
    static Localization table = [] {
        Localization t;
        t.load_folder(paths::assets() / "localization");
        return t;
    }();
    return table;
}

}  // namespace engine
