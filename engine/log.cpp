/*
 * Sends each message to stderr, to an optional size-limited file and to every live Capture. The
 * state is shared by the whole process, and write() holds its mutex throughout, so lines from
 * different threads do not mix. Captures register themselves on construction and leave on
 * destruction, and they still record while stderr output is quiet.
 */
#include "engine/log.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace engine::log {
namespace {
struct State {
    // Not owned: each Capture adds and removes its own address.
    std::vector<Capture*> captures;
    std::unique_ptr<std::ofstream> file;
    std::string path;
    uint64_t file_bytes = 0;
    uint64_t max_bytes = default_max_file_bytes;
    bool quiet = false;
    std::mutex mutex;  // the worker queue's jobs log too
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
// Appends to an existing file and starts the count from its present size, so the limit also covers
// text from earlier runs.
void open_file(State& s) {
    s.file = std::make_unique<std::ofstream>(s.path, std::ios::app | std::ios::binary);
    std::error_code ec;
    auto size = std::filesystem::file_size(s.path, ec);
    s.file_bytes = ec ? 0 : uint64_t(size);
}

// The log never grows without bound: at its size it becomes "<name>.1" (replacing
// the one before) and a new file starts.
void rotate(State& s) {
    // The file is closed before the rename, because some platforms refuse to rename an open one.
    s.file.reset();
    std::error_code ec;
    // A failed rename is ignored; open_file() then goes on appending to the same file.
    std::filesystem::rename(s.path, s.path + ".1", ec);
    open_file(s);
}
}  // namespace

void write(Level level, std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // The length is passed explicitly because a string_view need not end in a null character.
    if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(text.size()), text.data());
    if (s.file && *s.file) {
        const std::string_view p = prefix(level);
        // With a limit of 100 and 90 bytes written, a 5-letter warning needs 9 + 5 + 1 = 15 bytes,
        // so it rotates first. An empty file is not rotated, so an oversized message is written
        // whole.
        if (s.file_bytes > 0 && s.file_bytes + p.size() + text.size() + 1 > s.max_bytes) rotate(s);
        if (s.file && *s.file) {
            *s.file << p << text << '\n';
            // Flushing after each message hands it to the system at once, so a later crash does
            // not lose it in the stream's buffer.
            s.file->flush();
            s.file_bytes += p.size() + text.size() + 1;
        }
    }
    for (Capture* c : s.captures) c->entries_.push_back({level, std::string(text)});
}

void line(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

void set_file(const std::string& path, uint64_t max_bytes) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.file.reset();
    s.path = path;
    s.max_bytes = std::max<uint64_t>(max_bytes, 1);
    // An empty path turns file logging off; the old file is already closed.
    if (path.empty()) return;
    open_file(s);
    if (s.file_bytes >= s.max_bytes) rotate(s);
}

void set_quiet(bool quiet) { state().quiet = quiet; }

Capture::Capture() {
    std::lock_guard lock(state().mutex);
    state().captures.push_back(this);
}
Capture::~Capture() {
    std::lock_guard lock(state().mutex);
    auto& c = state().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
// Returns a copy made under the lock, since other threads may be adding entries.
std::vector<Entry> Capture::entries() const {
    std::lock_guard lock(state().mutex);
    return entries_;
}
void Capture::clear() {
    std::lock_guard lock(state().mutex);
    entries_.clear();
}
// Leaves the locking to count(); the mutex is not recursive, so taking it here as well would
// deadlock.
bool Capture::contains(std::string_view fragment) const { return count(fragment) > 0; }
int Capture::count(std::string_view fragment) const {
    std::lock_guard lock(state().mutex);
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return e.text.find(fragment) != std::string::npos; }));
}
// Errors are counted along with warnings.
int Capture::warnings() const {
    std::lock_guard lock(state().mutex);
    return int(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.level != Level::Info; }));
}

}  // namespace engine::log
