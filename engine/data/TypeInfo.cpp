/*
 * Looks up component types, fields and methods by name, and calls methods through the tables
 * found. A lookup that finds nothing yields null, which CallMethod turns into false.
 */
#include "engine/data/TypeInfo.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

bool CallMethod(Component& c, const std::string& method, const Json& arg) {
    const TypeInfo* t = c.Type();
    if (!t) return false;
    const MethodInfo* m = t->FindMethod(method);
    if (!m) return false;
    m->call(c, arg);
    return true;
}

bool CallMethod(Component& c, const std::string& method) {
    // A method called without an argument receives a null JSON value.
    return CallMethod(c, method, Json());
}

namespace {
std::map<std::string, const TypeInfo*>& Registry() {
    // Built on first use, so types can register during static initialisation whatever the order of
    // the source files.
    static std::map<std::string, const TypeInfo*> registry;
    return registry;
}
}  // namespace

void RegisterType(const TypeInfo& type) {
    // Only the address is stored, so the table must outlive the registry's use of it; registering
    // a name again replaces the earlier entry.
    Registry()[type.name] = &type;
}

const TypeInfo* FindType(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> RegisteredTypeNames() {
    std::vector<std::string> names;
    for (auto& [n, t] : Registry()) names.push_back(n);
    return names;
}

}  // namespace engine
