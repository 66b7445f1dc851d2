/*
 * Checks web addresses, records the accepted ones and, when launching is on, hands them to the
 * desktop's opener in a separate process. It also reports the build's identifier and version and
 * passes a quit request to the current engine.
 */
#include "engine/platform/app_bridge.hpp"

#include <cctype>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"

#ifndef PENALTI_STORE_ID
#define PENALTI_STORE_ID "org.penalti.game"
#endif
#ifndef PENALTI_VERSION
#define PENALTI_VERSION "0.0.0"
#endif

namespace engine {

bool AppBridge::is_openable_url(std::string_view url) {
    std::string lower;
    // Eight characters cover the longer scheme; lowering them makes the test ignore case.
    for (char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    size_t rest;
    if (lower.rfind("https://", 0) == 0) rest = 8;
    else if (lower.rfind("http://", 0) == 0) rest = 7;
    else return false;
    if (url.size() <= rest || url[rest] == '/') return false;  // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;  // spaces and control characters
    return true;
}

bool AppBridge::open_url(std::string_view url) {
    if (!is_openable_url(url)) {
        log::warning("address refused (only http and https are opened): " + std::string(url));
        return false;
    }
    opened_.emplace_back(url);
    if (!launch_) return true;
    // A string_view need not end in a null character, which argv requires, so the copy is made
    // before the fork.
    std::string arg(url);
    pid_t child = fork();
    if (child < 0) {
        log::warning("the address could not be opened: fork failed");
        return false;
    }
    if (child == 0) {
        // A grandchild runs the opener so that nothing is left waiting to be reaped.
        if (fork() == 0) {
            char* const argv[] = {const_cast<char*>("xdg-open"), arg.data(), nullptr};
            execvp("xdg-open", argv);
            // Reached only if execvp fails; _exit skips the exit handlers and buffers inherited
            // from the parent.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // The child exits at once, so this wait is short. The opener's own result is not known here.
    waitpid(child, &status, 0);
    return true;
}

std::string AppBridge::store_id() const { return PENALTI_STORE_ID; }
std::string AppBridge::version() const { return PENALTI_VERSION; }

void AppBridge::quit() {
    if (Engine::has_current()) Engine::current().quit();
}

AppBridge& app_bridge() {
    static AppBridge b;
    return b;
}

}  // namespace engine
