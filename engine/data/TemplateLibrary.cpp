/*
 * Turns a template name into a freshly built object tree. Build guards against cycles and hands
 * over to BuildTree, which takes the parsed JSON from Load, reads the objects, rewrites their
 * pending paths and finishes the tree. Parsed JSON is kept per name, so later builds skip the disk
 * but still create new objects. Both Instantiate overloads pass the finished tree to the world.
 */
#include "engine/data/TemplateLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/RegularFile.h"
#include "engine/data/SceneReader.h"

namespace engine {

TemplateLibrary::TemplateLibrary(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

TemplateLibrary::~TemplateLibrary() = default;

std::string TemplateLibrary::FileOf(const std::string& name) const {
    if (name.find('/') != std::string::npos) return assetsDir_ + "/" + name + ".json";
    return assetsDir_ + "/templates/" + name + ".json";
}

const Json* TemplateLibrary::Load(const std::string& name, std::string& error) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second.get();
    if (name.find("..") != std::string::npos) {
        error = "template \"" + name + "\": names may not climb out of the assets folder";
        return nullptr;
    }
    std::string file = FileOf(name);
    std::string text;
    if (std::string why = ReadRegularFile(file, text); !why.empty()) {
        error = "template \"" + name + "\": " + file + " " + why;
        return nullptr;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
    // tested before use.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = file + ": not valid JSON";
        return nullptr;
    }
    // The map owns the JSON through a pointer, so the address stays valid while nested templates
    // add entries. Failures return earlier and are not cached here.
    return cache_.emplace(name, std::make_unique<Json>(std::move(j))).first->second.get();
}

std::string TemplateLibrary::Check(const std::string& name) {
    auto it = checked_.find(name);
    if (it != checked_.end()) return it->second;
    std::string error;
    // The tree is built only for its error text and dropped on return; good and bad results are
    // both remembered.
    auto tree = Build(name, error);
    checked_[name] = error;
    return error;
}

std::unique_ptr<Object> TemplateLibrary::Build(const std::string& name, std::string& error) {
    // A template that contains or names itself, directly or through others, would be
    // built without end: while it is being read, its name may not come up again.
    auto cycle = std::find(building_.begin(), building_.end(), name);
    // If X is building A, which builds B, which names A again, the message lists A → B → A and
    // leaves out X.
    if (cycle != building_.end()) {
        error = "template \"" + name + "\" includes itself:";
        for (; cycle != building_.end(); ++cycle) error += " " + *cycle + " →";
        error += " " + name;
        return nullptr;
    }
    building_.push_back(name);
    auto root = BuildTree(name, error);
    building_.pop_back();
    return root;
}

std::unique_ptr<Object> TemplateLibrary::BuildTree(const std::string& name, std::string& error) {
    const Json* j = Load(name, error);
    if (!j) return nullptr;
    ReadContext ctx;
    ctx.file = FileOf(name);
    ctx.templates = this;
    auto root = ReadObjectTree(*j, ctx, error);
    if (!root) return nullptr;
    ctx.templateRoot = root.get();
    // Paths inside a template start below its root; "." is the root itself.
    for (auto& p : ctx.pending) {
        // With a root named Tile, "Tile" becomes "." and "Tile/Icon" becomes "Icon". The slash in
        // the prefix test keeps "Tiles/Icon" unchanged.
        if (p.path == root->Name())
            p.path.assign(1, '.');  // not = ".": GCC 12 warns falsely (-Wrestrict)
        else if (p.path.rfind(root->Name() + "/", 0) == 0)
            p.path = p.path.substr(root->Name().size() + 1);
    }
    error = FinishTree(ctx, {root.get()});
    if (!error.empty()) return nullptr;
    return root;
}

namespace {
std::unique_ptr<Object> BuildCopy(const TemplateRef& ref) {
    // IsSet also covers a null library, which is dereferenced below.
    if (!ref.IsSet()) {
        LogError("Instantiate: no template set");
        return nullptr;
    }
    std::string error;
    auto tree = ref.library->Build(ref.name, error);
    if (!tree) LogError("Instantiate: " + error);
    return tree;
}
}  // namespace

Object* Instantiate(World& world, const TemplateRef& ref, Object* parent) {
    auto tree = BuildCopy(ref);
    return tree ? world.Adopt(std::move(tree), parent) : nullptr;
}

Object* Instantiate(World& world, const TemplateRef& ref, Object* parent, Vec3 worldPosition) {
    auto tree = BuildCopy(ref);
    return tree ? world.Adopt(std::move(tree), parent, worldPosition) : nullptr;
}

}  // namespace engine
