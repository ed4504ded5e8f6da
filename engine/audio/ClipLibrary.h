#pragma once
// The sounds the game can play, by name: mono float samples at one fixed rate.
// A clip may be given as a recipe, made the first time it is asked for, so a
// start need not wait for sounds no one has heard yet. A long clip's recipe is
// a maker that makes it a slice at a time, so the making can be spread over
// frames; asking for the clip finishes it at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Every clip in a library is mono at this rate, samples in [-1, 1].
inline constexpr int kClipSampleRate = 44100;

// Makes one clip in slices, each no more than a small fixed amount of work.
class ClipMaker {
public:
    virtual ~ClipMaker() = default;
    // Makes the next slice; true once the clip is whole.
    virtual bool MakeSome() = 0;
    // The whole clip, once MakeSome said it is; the maker is spent.
    virtual std::vector<float> Take() = 0;
};

class ClipLibrary {
public:
    using Recipe = std::function<std::vector<float>()>;

    // Stores the clip under its name; a later clip of the same name replaces it.
    void Add(const std::string& name, std::vector<float> samples);
    // Stores how to make the clip, all in one go; it is made at the first Find or MakeSome.
    void AddRecipe(const std::string& name, Recipe recipe);
    // Stores the maker of a clip made in slices.
    void AddMaker(const std::string& name, std::unique_ptr<ClipMaker> maker);
    // The clip's samples (finished now if it is not made yet), or nullptr when no clip
    // has that name.
    const std::vector<float>* Find(const std::string& name);
    // Makes one slice of the clip: all of it for a one-go recipe. True once the clip is
    // made (at once for a made clip), false while some is left to make or when no clip has
    // that name.
    bool MakeSome(const std::string& name);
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
        std::unique_ptr<ClipMaker> maker;  // set until the samples are made
    };
    std::map<std::string, Clip> clips_;
};

}  // namespace engine
