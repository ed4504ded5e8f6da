#pragma once
// The level sets of the play screen, one row each, in the home screen's order: the mode that
// opens a set, its file, the mode name its stored keys begin with, and how the home screen
// shows and opens it. The level-set picker, the start panel, the bot, the level maker and
// the balance tools all read this one table.
#include <string>
#include <vector>

#include "game/common/GameTypes.h"

namespace onet {

struct ModeSet {
    GameMode mode;          // the mode the home screen records for it
    std::string file;       // assets/levels/<file>.json, and its object in the play screen
    std::string storeName;  // the mode name: prefixes its stored keys ("Classic Hard")
    std::string label;      // the mode's button label, as the start panel shows it ("HARD")
    std::string group;      // the home screen's button that opens the mode's card
    std::string button;     // the mode's button on that card
};

const std::vector<ModeSet>& ModeSets();
// The set the play screen opens for mode: a mode without a set of its own (falling tiles are a
// setting of single boards) opens the first, classic easy.
const ModeSet& ModeSetFor(GameMode mode);
// The set by its file, its mode name or its button label, in any case and spacing
// ("classichard", "Classic Hard", "TIME CHALLENGE"); null when none is.
const ModeSet* FindModeSet(const std::string& name);
// The set whose mode name is exactly name; null when none is.
const ModeSet* ModeSetNamed(const std::string& storeName);

}  // namespace onet
