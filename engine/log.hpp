#pragma once
// Debug log: plain lines and warnings, to stderr and to a file, capturable in tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string text;
};

void line(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Also append every entry to this file (empty path: no file). At max_bytes the file
// is renamed "<path>.1", replacing an older one, and a new file starts.
constexpr uint64_t default_max_file_bytes = uint64_t(1) << 20;
void set_file(const std::string& path, uint64_t max_bytes = default_max_file_bytes);
// Silence stderr output (tests that provoke many warnings on purpose).
void set_quiet(bool quiet);

// Collects every entry written while it lives, from any thread; captures nest.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Entry> entries() const;  // a copy: the worker may be writing meanwhile
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    int warnings() const;
    void clear();

private:
    friend void write(Level, std::string_view);
    std::vector<Entry> entries_;
};

}  // namespace engine::log
