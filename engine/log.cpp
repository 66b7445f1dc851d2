#include "engine/log.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace engine::log {
namespace {
struct State {
    std::vector<Capture*> captures;
    std::unique_ptr<std::ofstream> file;
    bool quiet = false;
};
State& state() {
    static State s;
    return s;
}
const char* prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void write(Level level, std::string_view text) {
    auto& s = state();
    if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(text.size()), text.data());
    if (s.file && *s.file) {
        *s.file << prefix(level) << text << '\n';
        s.file->flush();
    }
    for (Capture* c : s.captures) c->entries_.push_back({level, std::string(text)});
}

void line(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

void set_file(const std::string& path) {
    auto& s = state();
    s.file.reset();
    if (!path.empty()) s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}

void set_quiet(bool quiet) { state().quiet = quiet; }

Capture::Capture() { state().captures.push_back(this); }
Capture::~Capture() {
    auto& c = state().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool Capture::contains(std::string_view fragment) const { return count(fragment) > 0; }
int Capture::count(std::string_view fragment) const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return e.text.find(fragment) != std::string::npos; }));
}
int Capture::warnings() const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [](const Entry& e) { return e.level != Level::Info; }));
}

}  // namespace engine::log
