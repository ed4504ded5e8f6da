/*
 * Holds each clip either as finished samples or as a maker that still owes them; a set maker is
 * what marks a clip as unmade. Find and callers that work in slices both go through MakeSome,
 * which trades the maker for its samples after the last slice.
 */
#include "engine/audio/ClipLibrary.h"

#include <utility>

namespace engine {
namespace {

// A recipe that makes its clip in one go, in a single slice.
class MadeInOneGo : public ClipMaker {
public:
    explicit MadeInOneGo(ClipLibrary::Recipe recipe) : recipe_(std::move(recipe)) {}
    bool MakeSome() override {
        samples_ = recipe_();
        return true;
    }
    std::vector<float> Take() override { return std::move(samples_); }

private:
    ClipLibrary::Recipe recipe_;
    std::vector<float> samples_;
};

}  // namespace

void ClipLibrary::Add(const std::string& name, std::vector<float> samples) {
    clips_[name] = {std::move(samples), nullptr};
}

void ClipLibrary::AddRecipe(const std::string& name, Recipe recipe) {
    AddMaker(name, std::make_unique<MadeInOneGo>(std::move(recipe)));
}

void ClipLibrary::AddMaker(const std::string& name, std::unique_ptr<ClipMaker> maker) {
    clips_[name] = {{}, std::move(maker)};
}

// The pointer outlasts additions under other names, since map nodes don't move, but adding this
// name again replaces the samples behind it.
const std::vector<float>* ClipLibrary::Find(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    // The name has to be known by here: MakeSome also returns false for an unknown one, and this
    // loop would never end.
    while (!MakeSome(name)) {
    }
    return &it->second.samples;
}

bool ClipLibrary::MakeSome(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return false;
    Clip& clip = it->second;
    if (clip.maker && clip.maker->MakeSome()) {
        // Take comes before the reset, as the maker holds the samples until then.
        clip.samples = clip.maker->Take();
        clip.maker.reset();
    }
    return !clip.maker;
}

bool ClipLibrary::IsWaiting(const std::string& name) const {
    auto it = clips_.find(name);
    return it != clips_.end() && it->second.maker;
}

std::string ClipLibrary::NextToMake() const {
    for (const auto& [name, clip] : clips_)
        if (clip.maker) return name;
    return {};
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& entry : clips_) names.push_back(entry.first);
    return names;
}

}  // namespace engine
