/*
 * Turns a press into method calls by name on other objects, and reads and writes those bindings as
 * JSON. Click hands each binding to CallOnObject, which looks the name up in the types of the
 * target's components. Validate asks Offers the same question without calling anything, so the two
 * lookups have to stay in agreement.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"

namespace engine {

namespace codec {
template <>
struct Codec<ButtonBinding> {
    static constexpr const char* kind = "{\"target\": path, \"method\": name, \"arg\": value}";
    static bool Read(ButtonBinding& out, const Json& j, ReadContext& ctx, std::string& e);
    static Json Dump(const ButtonBinding& b);
};

bool Codec<ButtonBinding>::Read(ButtonBinding& out, const Json& j, ReadContext& ctx,
                                std::string& e) {
    // The contains tests come first because j is const, and indexing a const Json by a missing key
    // is not allowed.
    if (!j.is_object() || !j.contains("target") || !j["target"].is_string() ||
        !j.contains("method") || !j["method"].is_string())
        return Fail(e, kind, j);
    // Refusing other keys makes a misspelling such as "args" an error instead of an argument that
    // silently goes missing.
    for (auto& [k, v] : j.items())
        if (k != "target" && k != "method" && k != "arg") {
            e = "unknown key \"" + k + "\" in a binding";
            return false;
        }
    out.method = j["method"].get<std::string>();
    // An explicit null counts as no argument, the same as leaving the key out.
    out.arg =
        j.contains("arg") && !j["arg"].is_null() ? std::make_shared<const Json>(j["arg"]) : nullptr;
    return Codec<Object*>::Read(out.target, j["target"], ctx, e);
}
Json Codec<ButtonBinding>::Dump(const ButtonBinding& b) {
    return {{"target", b.target ? Json(b.target->Path()) : Json(nullptr)}, {"method", b.method}};
}
}  // namespace codec

namespace {
bool Offers(const Object& target, const std::string& method) {
    if (method == "SetActive") return true;
    for (auto& c : target.Components())
        if (c->Type() && c->Type()->FindMethod(method)) return true;
    return false;
}
}  // namespace

bool CallOnObject(Object& target, const std::string& method, const Json& arg) {
    // Tested before the components, so a component method of this name is not reached from here.
    // Anything but a boolean switches the object on: false hides it, while null or 0 shows it.
    if (method == "SetActive") {
        target.SetActive(arg.is_boolean() ? arg.get<bool>() : true);
        return true;
    }
    for (auto& c : target.Components())
        if (c->Type() && c->Type()->FindMethod(method)) return CallMethod(*c, method, arg);
    return false;
}

void Button::Click() {
    if (!interactable) return;
    // A handler may replace the scene; copy the bindings first.
    auto bindings = onClick;
    // A binding without a target is skipped and a failed call is logged; the bindings after it
    // still run.
    for (auto& b : bindings) {
        if (!b.target) continue;
        if (!CallOnObject(*b.target, b.method, b.arg ? *b.arg : Json()))
            LogError("Button " + GetObject()->Path() + ": " + b.target->Path() +
                     " has no method \"" + b.method + "\"");
    }
}

std::string Button::Validate() const {
    for (auto& b : onClick)
        if (b.target && !Offers(*b.target, b.method))
            return "onClick names \"" + b.method + "\", which no component of \"" +
                   b.target->Path() + "\" offers";
    return {};
}

ONET_TYPE_TABLE(Button)

void Button::Describe(Schema<Button>& s) {
    s.Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("back", &Button::back)
        .Method("Click", &Button::Click);
}

}  // namespace engine
