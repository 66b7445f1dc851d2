#pragma once
// A list of listeners a widget calls when something happens (a click, a new value).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    void add(Listener f) { listeners_.push_back(std::move(f)); }
    void clear() { listeners_.clear(); }
    size_t count() const { return listeners_.size(); }
    void invoke(Args... args) const {
        // A listener may add or clear listeners: call a copy.
        auto copy = listeners_;
        for (auto& f : copy)
            if (f) f(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
