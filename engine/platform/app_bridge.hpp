#pragma once
// The app bridge of a desktop build: opens web addresses with the desktop's
// opener, says it is not Android, knows no installed packages, gives the
// store identifier and version of this build, and quits the engine. Only
// http and https addresses are opened, handed to xdg-open as one argument
// without a shell. Headless runs and tests only record what was asked.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AppBridge {
public:
    // False (and a log line) for anything but a well-formed http(s) address.
    bool open_url(std::string_view url);
    static bool is_openable_url(std::string_view url);

    bool is_android() const { return false; }
    std::vector<std::string> installed_packages() const { return {}; }
    bool is_package_installed(std::string_view) const { return false; }
    std::string store_id() const;
    std::string version() const;
    void quit();

    // The window front end lets it start the opener; otherwise requests are only recorded.
    void set_launch(bool on) { launch_ = on; }
    const std::vector<std::string>& opened() const { return opened_; }
    void clear_opened() { opened_.clear(); }

private:
    bool launch_ = false;
    std::vector<std::string> opened_;
};

AppBridge& app_bridge();

}  // namespace engine
