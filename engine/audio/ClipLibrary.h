#pragma once
// The sounds the game can play, by name: mono float samples at one fixed rate.
// A clip may be given as a recipe, made the first time it is asked for, so a
// start need not wait for sounds no one has heard yet.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Every clip in a library is mono at this rate, samples in [-1, 1].
inline constexpr int kClipSampleRate = 44100;

class ClipLibrary {
public:
    using Recipe = std::function<std::vector<float>()>;

    // Stores the clip under its name; a later clip of the same name replaces it.
    void Add(const std::string& name, std::vector<float> samples);
    // Stores how to make the clip; it is made at the first Find.
    void AddRecipe(const std::string& name, Recipe recipe);
    // The clip's samples (made now if only its recipe was kept), or nullptr when no clip
    // has that name.
    const std::vector<float>* Find(const std::string& name);
    // Whether the library has the clip's recipe but has not made it yet.
    bool IsWaiting(const std::string& name) const;
    // The first clip, by name, still to be made; empty when every clip is made.
    std::string NextToMake() const;
    // Every clip's name, sorted.
    std::vector<std::string> Names() const;
    bool Empty() const { return clips_.empty(); }

private:
    struct Clip {
        std::vector<float> samples;
        Recipe recipe;  // set until the samples are made
    };
    std::map<std::string, Clip> clips_;
};

}  // namespace engine
