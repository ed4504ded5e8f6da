#pragma once
// A template named in a file: an object tree built fresh from its file each
// time it is instantiated.
#include <memory>
#include <string>

namespace engine {

class Object;
class TemplateLibrary;

struct TemplateRef {
    std::string name;
    TemplateLibrary* library = nullptr;
    bool IsSet() const { return !name.empty() && library; }
};

}  // namespace engine
