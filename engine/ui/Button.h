#pragma once
// A tappable widget. Each binding names an object and a method that one of its
// components offers (or "SetActive" on the object itself), with an optional argument.
#include "engine/core/Component.h"
#include "engine/data/Schema.h"

namespace engine {

struct ButtonBinding {
    Object* target = nullptr;
    std::string method;
    Json arg;  // null when the method takes none
};

namespace codec {
template <>
struct Codec<ButtonBinding> {
    static constexpr const char* kind = "{\"target\": path, \"method\": name, \"arg\": value}";
    static bool Read(ButtonBinding& out, const Json& j, ReadContext& ctx, std::string& e);
    static Json Dump(const ButtonBinding& b);
};
}  // namespace codec

class Button : public Component {
    ONET_COMPONENT(Button)
public:
    Button() { SkipFrameWork(); }
    std::vector<ButtonBinding> onClick;
    bool interactable = true;

    static void Describe(Schema<Button>& s) {
        s.Field("onClick", &Button::onClick).Field("interactable", &Button::interactable).Method("Click", &Button::Click);
    }
    // Runs every binding in order, as a tap does.
    void Click();
    // A binding set up from code.
    void AddListener(Object* target, const std::string& method, Json arg = nullptr) {
        onClick.push_back({target, method, std::move(arg)});
    }
    std::string Validate() const override;
};

// Calls a method by name on the first component of the object that has it
// ("SetActive" switches the object itself); false when nothing offers it.
bool CallOnObject(Object& target, const std::string& method, const Json& arg);

}  // namespace engine
