#pragma once
// Templates by name, read from the assets folder and checked on first use.
// Instantiating one builds a fresh object tree whose references point into the copy.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/TemplateRef.h"
#include "engine/data/TypeInfo.h"

namespace engine {

class World;

class TemplateLibrary {
public:
    explicit TemplateLibrary(std::string assetsDir);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    const std::string& AssetsDir() const { return assetsDir_; }
    // The file a template name stands for: "Tile" is templates/Tile.json; a name with a
    // folder, such as "levels/ClassicEasy", is that file under the assets folder.
    std::string FileOf(const std::string& name) const;
    // Reads and checks the template once; the error names file, object and field.
    std::string Check(const std::string& name);
    // Builds a detached copy of the template's tree; null with an error on failure.
    std::unique_ptr<Object> Build(const std::string& name, std::string& error);

private:
    const Json* Load(const std::string& name, std::string& error);
    std::unique_ptr<Object> BuildTree(const std::string& name, std::string& error);
    std::string assetsDir_;
    std::map<std::string, std::unique_ptr<Json>> cache_;
    std::map<std::string, std::string> checked_;  // name → error ("" when good)
    std::vector<std::string> building_;           // the templates being read, outermost first
};

// Copies a template into the world under parent (null: top level) at a world position.
Object* Instantiate(World& world, const TemplateRef& ref, Object* parent);
Object* Instantiate(World& world, const TemplateRef& ref, Object* parent, Vec3 worldPosition);

}  // namespace engine
