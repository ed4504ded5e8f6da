#pragma once
// What the scene reader knows while it reads one file: where it is (for
// messages) and the references it must resolve once the whole tree exists.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class TemplateLibrary;

struct PendingReference {
    std::string objectPath;  // the object that holds the field
    std::string field;       // "Type.field"
    std::string path;        // the path it names
    // Assigns the target; false with a message when it is the wrong kind of object.
    std::function<bool(Object* target, std::string& error)> assign;
};

struct ReadContext {
    std::string file;
    std::string objectPath;
    std::string field;
    int depth = 0;  // how many objects enclose the one being read
    // Paths resolve from the template root, or from the scene's top-level objects.
    Object* templateRoot = nullptr;
    std::vector<std::unique_ptr<Object>>* sceneRoots = nullptr;
    TemplateLibrary* templates = nullptr;
    std::vector<PendingReference> pending;

    Object* Resolve(const std::string& path) const;
};

}  // namespace engine
