#pragma once
// A button's way to clear all stored progress. One tap must not wipe a player's
// progress: the button asks first (`AskReset` shows `confirm`), the confirm's yes
// clears (`ResetAll`) and `done` says so for a moment. A game in progress is given up for the
// home screen, so it can't write its level back; the switches held in memory stay as they are.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeTable.h"

namespace onet {

class Reset : public engine::Component {
    ONET_COMPONENT(Reset)
public:
    engine::Object* confirm = nullptr;
    engine::Object* done = nullptr;
    float doneSeconds = 2;

    void AskReset();
    void CancelReset();
    void ResetAll();

protected:
    // Each showing of the button starts with neither the question nor the answer up.
    void OnEnable() override;

private:
    engine::Routine HideDone();
};

}  // namespace onet
