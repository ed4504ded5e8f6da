#pragma once
// A sound by name; the audio backend finds its samples in the clip library.
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    bool operator==(const AudioClip&) const = default;
    bool IsSet() const { return !name.empty(); }
};

}  // namespace engine
