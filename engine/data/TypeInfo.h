#pragma once
// The per-type table of a component: its scene-settable fields and its
// callable methods. Scene files, buttons, delayed calls and the state dump all
// go through it.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class Component;
class Object;
struct ReadContext;

using Json = nlohmann::json;

struct FieldInfo {
    std::string name;
    std::string kind;  // what the file must hold, for messages: "a number", "an object path" …
    // Reads the value into the component; on failure returns false with a message.
    std::function<bool(Component&, const Json&, ReadContext&, std::string& error)> read;
    std::function<Json(const Component&)> dump;
};

enum class ArgKind { None, String, Bool, Int, Float };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Json&)> call;
};

class TypeInfo {
public:
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(const std::string& n) const;
    const MethodInfo* FindMethod(const std::string& n) const;
};

// Calls a method by name, with an argument or none; false when the component's type
// has no such method.
bool CallMethod(Component& c, const std::string& method, const Json& arg);
bool CallMethod(Component& c, const std::string& method);

// The registry of component types that files can name.
void RegisterType(const TypeInfo& type);
const TypeInfo* FindType(const std::string& name);
std::vector<std::string> RegisteredTypeNames();

}  // namespace engine
