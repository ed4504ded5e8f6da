/*
 * Builds object trees from scene JSON in two passes. ReadObjectTree first creates objects and
 * components recursively, while references to other objects are only queued in the ReadContext,
 * since their targets may come later in the file. FinishTree then resolves the queue and lets the
 * components validate themselves. The context also carries the current object path and field, from
 * which error messages are put together. The first error ends the read, and the caller's list is
 * replaced only after both passes succeed.
 */
#include "engine/data/SceneReader.h"

#include "engine/core/Component.h"
#include "engine/data/RegularFile.h"
#include "engine/data/Schema.h"
#include "engine/data/TemplateLibrary.h"

namespace engine {
namespace {

// Gives the start of a message, such as: level.json: object "Board/Cell", field "Image.color": and
// leaves the field part out while ctx.field is empty.
std::string Where(const ReadContext& ctx) {
    std::string w = ctx.file + ": object \"" + ctx.objectPath + "\"";
    if (!ctx.field.empty()) w += ", field \"" + ctx.field + "\"";
    return w + ": ";
}

// Looks up each key in the type's table and lets that field's reader write straight into the
// component. The component must really be of the given type, because the reader casts to it
// without a check.
bool ReadComponentFields(Component& c, const TypeInfo& type, const Json& j, ReadContext& ctx,
                         std::string& error) {
    for (auto& [key, value] : j.items()) {
        if (key == "type" || key == "enabled") continue;
        // Set before the value is read: a reference field copies it into its pending entry, and
        // FinishTree needs it there for its message.
        ctx.field = type.name + "." + key;
        const FieldInfo* f = type.FindField(key);
        if (!f) {
            error = Where(ctx) + "unknown field (the type " + type.name + " has no field \"" + key +
                    "\")";
            return false;
        }
        std::string e;
        if (!f->read(c, value, ctx, e)) {
            error = Where(ctx) + e;
            return false;
        }
    }
    // Otherwise a later message about the object as a whole would still name this component's last
    // field.
    ctx.field.clear();
    return true;
}

bool ReadComponent(Object& o, const Json& j, ReadContext& ctx, std::string& error) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        error = Where(ctx) + "a component needs a \"type\" text";
        return false;
    }
    std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = FindType(typeName);
    if (!type) {
        error = Where(ctx) + "unknown component type \"" + typeName + "\"";
        return false;
    }
    // Until it is attached, the component belongs to this function, so an early return on an error
    // destroys it.
    std::unique_ptr<Component> c = type->create();
    if (j.contains("enabled")) {
        if (!j["enabled"].is_boolean()) {
            ctx.field = typeName + ".enabled";
            error = Where(ctx) + "expected true or false";
            return false;
        }
        c->SetEnabled(j["enabled"].get<bool>());
    }
    if (!ReadComponentFields(*c, *type, j, ctx, error)) return false;
    // Only the pointer moves and the component keeps its address, so the field addresses queued in
    // ctx.pending while it was read stay valid.
    o.AddComponent(std::move(c));
    return true;
}

// Overrides on a template copy: {"Type": {field: value}} applies to the first
// component of that type on the copy's root, {"Child/Path:Type": {...}} to one
// on an object inside the copy.
// `templateFile` names the copy's file in messages: the fault may lie on either side.
bool ApplySettings(Object& o, const Json& set, const std::string& templateFile, ReadContext& ctx,
                   std::string& error) {
    if (!set.is_object()) {
        error = Where(ctx) + "\"set\" must map component types to their fields";
        return false;
    }
    for (auto& [key, fields] : set.items()) {
        std::string typeName = key;
        Object* holder = &o;
        // The last colon splits the key: "Panel/Title:Text" gives the path "Panel/Title" and the
        // type "Text". Without a colon the whole key is a type on the copy's root.
        if (auto colon = key.rfind(':'); colon != std::string::npos) {
            typeName = key.substr(colon + 1);
            holder = o.FindPath(key.substr(0, colon));
            if (!holder) {
                error = Where(ctx) + "\"set\" names \"" + key.substr(0, colon) +
                        "\", which the template (" + templateFile + ") does not have";
                return false;
            }
        }
        Component* target = nullptr;
        // The first match wins, and components without a type table are passed over.
        for (auto& c : holder->Components())
            if (!target && c->Type() && c->Type()->name == typeName) target = c.get();
        if (!target) {
            error = Where(ctx) + "\"set\" names " + typeName + ", which \"" + holder->Name() +
                    "\" of " + templateFile + " does not carry";
            return false;
        }
        if (!fields.is_object()) {
            error = Where(ctx) + "\"set\"." + key + " must be an object of fields";
            return false;
        }
        // A reference set here joins the queue of the file being read, so its path is resolved in
        // that file's tree and not from the root of the copy.
        if (!ReadComponentFields(*target, *target->Type(), fields, ctx, error)) return false;
    }
    return true;
}

// Each key is optional, and an absent one leaves the object as it is. That is how a template copy
// keeps the template's placement wherever the file says nothing.
bool ReadTransform(Object& o, const Json& j, ReadContext& ctx, std::string& error) {
    std::string e;
    // Names the field just for this message and clears it again; its false lets a caller fail in
    // one return statement.
    auto fail = [&](const std::string& field, const std::string& msg) {
        ctx.field = field;
        error = Where(ctx) + msg;
        ctx.field.clear();
        return false;
    };
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) return fail("active", "expected true or false");
        o.SetActive(j["active"].get<bool>());
    }
    if (j.contains("survivesLoad")) {
        if (!j["survivesLoad"].is_boolean()) return fail("survivesLoad", "expected true or false");
        o.survivesLoad = j["survivesLoad"].get<bool>();
    }
    if (j.contains("rect")) {
        const Json& r = j["rect"];
        if (!r.is_object()) return fail("rect", "expected {\"anchor\", \"pos\", \"size\"}");
        // Starts from the rect the object already has, so a copy that gives only "size" keeps the
        // template's anchor, position and fill.
        RectLayout rect = o.HasRect() ? o.Rect() : RectLayout{};
        for (auto& [k, v] : r.items()) {
            Vec2 value;
            if (!codec::Codec<Vec2>::Read(value, v, ctx, e)) return fail("rect." + k, e);
            if (k == "anchor")
                rect.anchor = value;
            else if (k == "pos")
                rect.anchoredPosition = value;
            else if (k == "size")
                rect.size = value;
            else if (k == "fill")
                rect.fill = value;
            else
                return fail("rect." + k, "unknown field (a rect has anchor, pos, size and fill)");
        }
        o.SetRect(rect);
    }
    if (j.contains("position")) {
        Vec3 p;
        if (!codec::Codec<Vec3>::Read(p, j["position"], ctx, e)) return fail("position", e);
        o.SetLocalPosition(p);
    }
    if (j.contains("scale")) {
        const Json& s = j["scale"];
        if (s.is_number()) {
            float v = 0;
            if (!codec::ReadFloat(s, v, e)) return fail("scale", e);
            // One number scales x and y alike and leaves depth alone: 2 becomes (2, 2, 1).
            o.SetLocalScale({v, v, 1});
        } else {
            Vec3 v;
            if (!codec::Codec<Vec3>::Read(v, s, ctx, e)) return fail("scale", e);
            // The Vec3 reader fills a missing z with 0, which would flatten the object's depth, so
            // [2, 3] is turned into (2, 3, 1).
            if (s.size() == 2) v.z = 1;
            o.SetLocalScale(v);
        }
    }
    if (j.contains("rotation")) {
        if (!j["rotation"].is_number()) return fail("rotation", "expected a number of degrees");
        float degrees = 0;
        if (!codec::ReadFloat(j["rotation"], degrees, e)) return fail("rotation", e);
        o.SetRotationZ(degrees);
    }
    return true;
}

// Objects nest at most this deep in one file: far more than any screen needs, and little
// enough that reading, updating and destroying the tree stay well within the stack.
constexpr int kMaxNesting = 100;

// The keys ReadObjectTree accepts on an object. A new key must be added here as well as read, or
// files that use it are refused.
const char* const kObjectKeys[] = {"name",     "active",   "survivesLoad", "rect",
                                   "position", "scale",    "rotation",     "components",
                                   "children", "template", "set"};

}  // namespace

// Makes the object, plain or from a template, then applies "set", the transform keys, components
// and children in that order. On success ctx.objectPath is back at the parent's path; on failure
// ctx stays where the error arose, so it must not be used for further reading.
std::unique_ptr<Object> ReadObjectTree(const Json& j, ReadContext& ctx, std::string& error) {
    std::string parentPath = ctx.objectPath;
    if (!j.is_object()) {
        error = ctx.file + ": under \"" + parentPath + "\": an object must be a JSON object";
        return nullptr;
    }
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        error = ctx.file + ": under \"" + (parentPath.empty() ? "(top level)" : parentPath) +
                "\": every object needs a \"name\" text";
        return nullptr;
    }
    std::string name = j["name"].get<std::string>();
    ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    // A misspelt key is an error here, so it cannot be dropped unnoticed.
    for (auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* k : kObjectKeys) known = known || key == k;
        if (!known) {
            error = Where(ctx) + "unknown key \"" + key + "\"";
            return nullptr;
        }
    }

    std::unique_ptr<Object> o;
    if (j.contains("template")) {
        if (!j["template"].is_string()) {
            ctx.field = "template";
            error = Where(ctx) + "expected a template name";
            return nullptr;
        }
        std::string e;
        o = ctx.templates ? ctx.templates->Build(j["template"].get<std::string>(), e) : nullptr;
        if (!o) {
            ctx.field = "template";
            // The text e is still empty when ctx has no template library, because Build was not
            // called; that case gets its own message.
            error = Where(ctx) + (e.empty() ? "templates are not available here" : e);
            return nullptr;
        }
        // The copy takes the name given in this file, so that paths written here find it. Renaming
        // precedes "set", whose messages quote the holder's name.
        o->SetName(name);
        if (j.contains("set") &&
            !ApplySettings(*o, j["set"], ctx.templates->FileOf(j["template"].get<std::string>()),
                           ctx, error))
            return nullptr;
    } else {
        o = std::make_unique<Object>(name);
        if (j.contains("set")) {
            error = Where(ctx) + "\"set\" only applies to a template copy";
            return nullptr;
        }
    }
    if (!ReadTransform(*o, j, ctx, error)) return nullptr;

    // On a template copy these components are added to those the template brought, and the same
    // goes for the children below.
    if (j.contains("components")) {
        if (!j["components"].is_array()) {
            error = Where(ctx) + "\"components\" must be a list";
            return nullptr;
        }
        for (auto& cj : j["components"])
            if (!ReadComponent(*o, cj, ctx, error)) return nullptr;
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) {
            error = Where(ctx) + "\"children\" must be a list";
            return nullptr;
        }
        // A top-level object has depth 0, so one at depth 99 is the hundredth level and may not
        // have children; an empty list is still accepted there.
        if (ctx.depth + 1 >= kMaxNesting && !j["children"].empty()) {
            error = Where(ctx) + "objects nest more than " + std::to_string(kMaxNesting) +
                    " levels deep";
            return nullptr;
        }
        std::string here = ctx.objectPath;
        ++ctx.depth;
        for (auto& cj : j["children"]) {
            ctx.objectPath = here;
            auto child = ReadObjectTree(cj, ctx, error);
            if (!child) return nullptr;
            o->AddChild(std::move(child));
        }
        --ctx.depth;
        ctx.objectPath = here;
    }
    ctx.objectPath = parentPath;
    return o;
}

// In a template the path starts below the root. In a scene its first part names a top-level
// object: "Board/Row/Cell" picks "Board" and looks for "Row/Cell" inside it. Where top-level
// objects share a name, the first one is used.
Object* ReadContext::Resolve(const std::string& path) const {
    if (templateRoot) return templateRoot->FindPath(path);
    if (!sceneRoots) return nullptr;
    std::string first = path.substr(0, path.find('/'));
    for (auto& r : *sceneRoots)
        if (r->Name() == first)
            return first.size() == path.size() ? r.get()
                                               : r->FindPath(path.substr(first.size() + 1));
    return nullptr;
}

// Call it once the whole tree stands and while its components are alive, since the queued
// assignments write into their fields. References are assigned before validation, so that Validate
// sees them filled in.
std::string FinishTree(ReadContext& ctx, const std::vector<Object*>& roots) {
    for (auto& ref : ctx.pending) {
        Object* target = ctx.Resolve(ref.path);
        std::string where =
            ctx.file + ": object \"" + ref.objectPath + "\", field \"" + ref.field + "\": ";
        if (!target) return where + "dangling reference: no object at \"" + ref.path + "\"";
        std::string e;
        if (!ref.assign(target, e)) return where + e;
    }
    ctx.pending.clear();
    std::vector<Component*> all;
    // The true includes inactive objects, so a mistake in a hidden part of the scene is reported
    // at load and not when that part is first shown.
    for (Object* r : roots) r->GetComponentsInChildren(all, true);
    for (Component* c : all) {
        std::string problem = c->Validate();
        if (!problem.empty())
            return ctx.file + ": object \"" + c->GetObject()->Path() + "\", " +
                   (c->Type() ? c->Type()->name : std::string("component")) + ": " + problem;
    }
    return {};
}

std::string ReadSceneText(const std::string& text, const std::string& file,
                          TemplateLibrary& templates, std::vector<std::unique_ptr<Object>>& out) {
    // With exceptions switched off, malformed text gives a discarded value, which the next line
    // tests.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return file + ": not valid JSON";
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        return file + ": a scene file needs an \"objects\" list";
    for (auto& [key, value] : j.items())
        if (key != "objects")
            return file + ": unknown key \"" + key + "\" (a scene has \"objects\")";
    // The objects gather in this local list, so an error return destroys them and leaves out
    // untouched.
    std::vector<std::unique_ptr<Object>> roots;
    ReadContext ctx;
    ctx.file = file;
    // The context points at the vector itself and not at its elements, so the list may grow while
    // objects are read.
    ctx.sceneRoots = &roots;
    ctx.templates = &templates;
    std::string error;
    for (auto& oj : j["objects"]) {
        // Each top-level object starts a fresh path; the parent path is empty at this level.
        ctx.objectPath.clear();
        auto o = ReadObjectTree(oj, ctx, error);
        if (!o) return error;
        roots.push_back(std::move(o));
    }
    std::vector<Object*> raw;
    for (auto& r : roots) raw.push_back(r.get());
    error = FinishTree(ctx, raw);
    if (!error.empty()) return error;
    out = std::move(roots);
    return {};
}

std::string ReadSceneFile(const std::string& path, TemplateLibrary& templates,
                          std::vector<std::unique_ptr<Object>>& out) {
    std::string text;
    if (std::string why = ReadRegularFile(path, text); !why.empty()) return path + ": " + why;
    return ReadSceneText(text, path, templates, out);
}

}  // namespace engine
