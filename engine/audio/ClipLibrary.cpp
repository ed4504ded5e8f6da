#include "engine/audio/ClipLibrary.h"

#include <utility>

namespace engine {

void ClipLibrary::Add(const std::string& name, std::vector<float> samples) {
    clips_[name] = {std::move(samples), nullptr};
}

void ClipLibrary::AddRecipe(const std::string& name, Recipe recipe) {
    clips_[name] = {{}, std::move(recipe)};
}

const std::vector<float>* ClipLibrary::Find(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    Clip& clip = it->second;
    if (clip.recipe) clip.samples = std::exchange(clip.recipe, nullptr)();
    return &clip.samples;
}

bool ClipLibrary::IsWaiting(const std::string& name) const {
    auto it = clips_.find(name);
    return it != clips_.end() && it->second.recipe;
}

std::string ClipLibrary::NextToMake() const {
    for (const auto& [name, clip] : clips_)
        if (clip.recipe) return name;
    return {};
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& entry : clips_) names.push_back(entry.first);
    return names;
}

}  // namespace engine
