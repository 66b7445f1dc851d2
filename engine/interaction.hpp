#pragma once
// What the test driver (and accessibility tools) ask of widgets without
// knowing their classes: press a pressable one, read a shown text.
#include <string>
#include <string_view>

namespace engine {

class Engine;

class Pressable {
public:
    virtual ~Pressable() = default;
    virtual bool interactable() const = 0;
    virtual void press() = 0;
};

class TextSource {
public:
    virtual ~TextSource() = default;
    virtual std::string shown_text() const = 0;
};

// Presses the pressable widget at a path of objects ("Canvas_P/Panel/Button"): false when
// it is absent, inactive or not interactable.
bool press_path(Engine& engine, std::string_view path);

}  // namespace engine
