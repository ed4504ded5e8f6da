#pragma once
// The level map of the home screen, and each mode card's progress: for every mode its reached
// level of the total and its stars of the most there are; on the map, each level's number, best
// stars and best score, the levels the player may play and the locked ones after them, and the
// run's own level marked. The map pages when the screen has no room for every level at once:
// as many rows as its height takes, laid out again when the screen changes shape.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ScreenWatch.h"
#include "engine/data/TemplateRef.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelRecords.h"
#include "game/progress/ModeSets.h"

namespace onet {

class LevelMap : public engine::Component {
    ONET_COMPONENT(LevelMap)
public:
    engine::Object* map = nullptr;   // the panel
    engine::Object* card = nullptr;  // its face, as tall as the screen leaves room for
    engine::Text* title = nullptr;
    engine::Text* summary = nullptr;
    engine::Object* grid = nullptr;  // holds one cell per level of the page
    engine::Text* page = nullptr;
    engine::Object* previousPage = nullptr;
    engine::Object* nextPage = nullptr;
    engine::TemplateRef cell;  // one level: its number, stars, best score and lock
    // The look of a level that can be played, of the run's own level, and of a locked one.
    engine::Color playableColor, reachedColor, lockedColor;

    std::string Validate() const override;

    // Opens the map of a mode, by its set's file name ("ClassicEasy").
    void OpenLevels(const std::string& set);
    void CloseLevels();
    void PreviousPage();
    void NextPage();
    // Plays a level of the open map, through the usual loading.
    void PlayLevel(int level);

    // The mode whose map is open; null when it is closed.
    const ModeSet* OpenSet() const { return set_; }
    int PageNumber() const { return page_; }
    int PageCount() const;

    static constexpr int kColumns = 3;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void ReadModes();
    // A mode's levels and records; no levels when its file can't be read.
    const ModeProgress& ProgressOf(const ModeSet& set) const;
    void ShowCardProgress();
    // Rows of cells the screen has room for.
    int RowsThatFit() const;
    void Layout();
    void FillPage();
    void FillCell(engine::Object& cell, int level) const;

    std::vector<ModeProgress> modes_;  // in the home screen's order
    const ModeSet* set_ = nullptr;
    ModeProgress progress_;
    int page_ = 0;
    int rows_ = 1;
    engine::ScreenWatch screen_;
};

}  // namespace onet
