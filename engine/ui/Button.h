#pragma once
// A tappable widget. Each binding names an object and a method that one of its
// components offers (or "SetActive" on the object itself), with an optional argument.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace engine {

struct ButtonBinding {
    Object* target = nullptr;
    std::string method;
    std::shared_ptr<const Json> arg;  // none when the method takes none
};

class Button : public Component {
    ONET_COMPONENT(Button)
public:
    Button() { SkipFrameWork(); }
    std::vector<ButtonBinding> onClick;
    bool interactable = true;
    // The button Escape (a gamepad's B, a phone's back key) presses: it closes its panel.
    bool back = false;

    // Runs every binding in order, as a tap does.
    void Click();
    // A binding set up from code, to a method that takes no argument.
    void AddListener(Object* target, const std::string& method) {
        onClick.push_back({target, method, nullptr});
    }
    std::string Validate() const override;
};

// Calls a method by name on the first component of the object that has it
// ("SetActive" switches the object itself); false when nothing offers it.
bool CallOnObject(Object& target, const std::string& method, const Json& arg);

}  // namespace engine
