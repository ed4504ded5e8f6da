#include "engine/audio/ClipLibrary.h"

#include <utility>

namespace engine {

void ClipLibrary::Add(const std::string& name, std::vector<float> samples) {
    clips_[name] = std::move(samples);
}

const std::vector<float>* ClipLibrary::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& entry : clips_) names.push_back(entry.first);
    return names;
}

}  // namespace engine
