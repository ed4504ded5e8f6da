#pragma once
// The sounds the game can play, by name: mono float samples at one fixed rate.
// Filled once at start-up (the synthesiser makes every clip) and then only read.
#include <map>
#include <string>
#include <vector>

namespace engine {

// Every clip in a library is mono at this rate, samples in [-1, 1].
inline constexpr int kClipSampleRate = 44100;

class ClipLibrary {
public:
    // Stores the clip under its name; a later clip of the same name replaces it.
    void Add(const std::string& name, std::vector<float> samples);
    // The clip's samples, or nullptr when no clip has that name.
    const std::vector<float>* Find(const std::string& name) const;
    // Every clip's name, sorted.
    std::vector<std::string> Names() const;
    bool Empty() const { return clips_.empty(); }

private:
    std::map<std::string, std::vector<float>> clips_;
};

}  // namespace engine
