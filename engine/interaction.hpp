#pragma once
// What the test driver (and accessibility tools) ask of widgets without
// knowing their classes: press a pressable one, read a shown text.
#include <string>

namespace engine {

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

}  // namespace engine
