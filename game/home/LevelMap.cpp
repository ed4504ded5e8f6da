/*
 * Writes each mode's progress on its home screen card and runs the paged grid of levels for the
 * one mode whose map is open. Start reads the progress of the modes; OpenLevels copies one of them
 * into progress_ and points set_ at its mode, and a null set_ means the map is closed. Layout
 * derives rows_ from the screen's height and ends in FillPage, which turns page_ into cells whose
 * buttons lead back to PlayLevel. Page numbers have a meaning only together with rows_, so the two
 * must change in step.
 */
#include "game/home/LevelMap.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Language.h"
#include "game/board/ScreenShapes.h"
#include "game/home/HomeMenu.h"
#include "game/progress/GlobalValue.h"
#include "game/progress/LevelSetFile.h"
#include "game/sound/SoundManager.h"

namespace onet {
namespace {
// Layout units of the card: its margin to the screen's edges, the title above the cells, the
// page and back buttons below them, and one cell's pitch.
constexpr float kScreenMargin = 70;
constexpr float kHeader = 250;
constexpr float kFooter = 210;
constexpr float kCellPitchX = 310;
constexpr float kCellPitchY = 280;
constexpr int kMaxStars = 3;

void Show(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Null when the child or its Text is absent; SetLabel accepts that, so a card or cell may do
// without a label.
engine::Text* LabelOf(engine::Object& o, const std::string& child) {
    engine::Object* c = o.FindChild(child);
    return c ? c->GetComponent<engine::Text>() : nullptr;
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (!label) return;
    label->key.clear();
    label->text = text;
}

// The text of key with each {name} replaced by its number.
std::string Filled(const std::string& key,
                   const std::vector<std::pair<std::string, int>>& numbers) {
    engine::TextSlots slots;
    for (const auto& [name, value] : numbers) slots.emplace_back(name, std::to_string(value));
    return engine::Translate(key, slots);
}

// The mode cards are hidden while the screen starts: found by path among every object.
engine::Object* FindShownOrNot(const engine::World& world, const std::string& path) {
    // The part before the first slash picks the root and the rest is looked up below it: "A/B/C"
    // searches root A for "B/C". A path without a slash is the root itself.
    const std::string first = path.substr(0, path.find('/'));
    for (const auto& root : world.Roots())
        if (root->Name() == first)
            return first.size() == path.size() ? root.get()
                                               : root->FindPath(path.substr(first.size() + 1));
    return nullptr;
}

std::string StarsText(int stars) {
    std::string text;
    for (int k = 0; k < kMaxStars; ++k) text += k < stars ? "\u2605" : "\u2606";
    return text;
}
}  // namespace

ONET_TYPE_TABLE(LevelMap)

void LevelMap::Describe(engine::Schema<LevelMap>& s) {
    // The cell buttons call PlayLevel by this name, so it must match the string in FillCell.
    s.Field("map", &LevelMap::map)
        .Field("card", &LevelMap::card)
        .Field("title", &LevelMap::title)
        .Field("summary", &LevelMap::summary)
        .Field("grid", &LevelMap::grid)
        .Field("page", &LevelMap::page)
        .Field("previousPage", &LevelMap::previousPage)
        .Field("nextPage", &LevelMap::nextPage)
        .Field("cell", &LevelMap::cell)
        .Field("playableColor", &LevelMap::playableColor)
        .Field("reachedColor", &LevelMap::reachedColor)
        .Field("lockedColor", &LevelMap::lockedColor)
        .Method("OpenLevels", &LevelMap::OpenLevels)
        .Method("CloseLevels", &LevelMap::CloseLevels)
        .Method("PreviousPage", &LevelMap::PreviousPage)
        .Method("NextPage", &LevelMap::NextPage)
        .Method("PlayLevel", &LevelMap::PlayLevel);
}

std::string LevelMap::Validate() const {
    // Layout and FillPage use card and grid without a null check; the title, summary, page label
    // and arrows are tested where they are used and may be left unset.
    if (!map || !card || !grid) return "map, card and grid must all be set";
    if (!cell.IsSet()) return "cell must name the template of one level";
    return {};
}

void LevelMap::Start() {
    screen_.Seen(*GetWorld());
    Show(map, false);
    // Comes before the cards and the map, which both take their numbers from modes_.
    ReadModes();
    ShowCardProgress();
    // Back from the last level's win panel, straight onto that mode's map.
    if (GlobalValue::openLevelMap) {
        // Cleared at once, so the next visit to the home screen doesn't open the map again.
        GlobalValue::openLevelMap = false;
        OpenLevels(ModeSetFor(GlobalValue::gameMode).file);
    }
}

void LevelMap::Update(float) {
    // A closed map needs no new layout here, as OpenLevels does its own.
    if (screen_.Changed(*GetWorld()) && set_) Layout();
}

// Each mode's levels and records, read once: nothing changes them while the home screen is up.
// The level files are read from the assets the cell template comes from.
void LevelMap::ReadModes() {
    modes_.clear();
    for (const ModeSet& set : ModeSets()) {
        std::string error;
        auto file =
            cell.library ? ReadLevelSetFile(cell.library->AssetsDir(), set, error) : std::nullopt;
        if (!file && !error.empty()) engine::LogError("the level map: " + error);
        // A mode without readable levels still gets an empty entry: ProgressOf matches modes_ to
        // ModeSets() by position, and a gap would shift the modes after it.
        modes_.push_back(file && file->levels > 0 ? ReadModeProgress(engine::StoreOf(*GetWorld()),
                                                                     set.storeName, file->levels)
                                                  : ModeProgress{});
    }
}

const ModeProgress& LevelMap::ProgressOf(const ModeSet& set) const {
    static const ModeProgress none;
    const auto& sets = ModeSets();
    // Compared by address, so the set passed in must be the element of ModeSets() itself, not a
    // copy.
    for (size_t k = 0; k < sets.size() && k < modes_.size(); ++k)
        if (&sets[k] == &set) return modes_[k];
    return none;
}

void LevelMap::ShowCardProgress() {
    for (const ModeSet& set : ModeSets()) {
        engine::Object* button = FindShownOrNot(*GetWorld(), set.button);
        const ModeProgress& progress = ProgressOf(set);
        if (!button || progress.total == 0) continue;
        SetLabel(LabelOf(*button, "Progress"),
                 Filled("levels.progress", {{"level", progress.playable},
                                            {"total", progress.total},
                                            {"stars", progress.stars},
                                            {"max", progress.total * kMaxStars}}));
    }
}

void LevelMap::OpenLevels(const std::string& file) {
    const ModeSet* set = FindModeSet(file);
    if (!set || ProgressOf(*set).total == 0) {
        engine::LogError("the level map: no level set \"" + file + "\"");
        return;
    }
    SoundManager::PlaySfx(&SoundManager::soundClick);
    set_ = set;
    progress_ = ProgressOf(*set);
    if (title) title->text = engine::Translate("mode." + set->file);
    SetLabel(summary, Filled("levels.summary",
                             {{"stars", progress_.stars}, {"max", progress_.total * kMaxStars}}));
    Show(map, true);
    // Settles rows_ before the page is worked out from it: with 4 rows a page holds 12 levels, so
    // a reach of 14 gives (14 - 1) / 12 = 1, the second page. The page_ it starts from may be
    // another mode's, which FillPage clamps.
    Layout();
    // The page with the run's level on it.
    page_ = (progress_.reach - 1) / (rows_ * kColumns);
    FillPage();
}

void LevelMap::CloseLevels() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
    set_ = nullptr;
    Show(map, false);
}

int LevelMap::PageCount() const {
    const int perPage = rows_ * kColumns;
    // Rounds up: 25 levels at 12 a page give (25 + 11) / 12 = 3. At least 1, so FillPage's clamp
    // keeps a valid upper bound.
    return std::max(1, (progress_.total + perPage - 1) / perPage);
}

void LevelMap::PreviousPage() {
    if (page_ == 0) return;
    SoundManager::PlaySfx(&SoundManager::soundClick);
    --page_;
    FillPage();
}

void LevelMap::NextPage() {
    if (page_ + 1 >= PageCount()) return;
    SoundManager::PlaySfx(&SoundManager::soundClick);
    ++page_;
    FillPage();
}

void LevelMap::PlayLevel(int level) {
    // Refuses locked levels by itself, whatever state the cell's button is in.
    if (!set_ || level < 1 || level > progress_.playable) return;
    SoundManager::PlaySfx(&SoundManager::soundClick);
    GlobalValue::Mode(set_->mode);
    GlobalValue::chosenLevel = level;
    // The HomeMenu is looked up on this same object; without one the choice is stored but nothing
    // loads.
    if (auto* home = GetObject()->GetComponent<HomeMenu>()) home->LoadPlay();
}

// The canvas is 1080 units wide and as tall as the screen's shape makes it.
int LevelMap::RowsThatFit() const {
    const float height = engine::Canvas::kWidth * ScreenRatio(*GetWorld());
    // A height of 1920 leaves 1920 - 140 - 250 - 210 = 1320 units, room for 4 rows of 280. A
    // screen too short for any still gets one.
    const float cells = height - 2 * kScreenMargin - kHeader - kFooter;
    return std::max(1, static_cast<int>(cells / kCellPitchY));
}

void LevelMap::Layout() {
    // Taken with the old rows_, so the first level on view stays on view: page 2 of 4 rows starts
    // at index 24, and with 5 rows 24 / 15 gives page 1, which holds indices 15 to 29.
    const int firstShown = page_ * rows_ * kColumns;
    // Rows the whole mode fills, so the card grows no taller than its levels: 10 levels need 4
    // rows.
    const int needed = (progress_.total + kColumns - 1) / kColumns;
    rows_ = std::clamp(RowsThatFit(), 1, std::max(1, needed));
    page_ = firstShown / (rows_ * kColumns);
    engine::RectLayout face = card->Rect();
    face.size.y = kHeader + kFooter + rows_ * kCellPitchY;
    card->SetRect(face);
    engine::RectLayout cells = grid->Rect();
    cells.size = {kColumns * kCellPitchX, rows_ * kCellPitchY};
    // The header is 40 units taller than the footer, so the grid sits 20 lower to lie between
    // them.
    cells.anchoredPosition = {0, (kFooter - kHeader) / 2};
    grid->SetRect(cells);
    FillPage();
}

// The cells are made once and filled again for each page; those a short last page leaves over
// are hidden.
void LevelMap::FillPage() {
    if (!set_) return;
    page_ = std::clamp(page_, 0, PageCount() - 1);
    const size_t perPage = static_cast<size_t>(rows_ * kColumns);
    // The grid only ever gains cells here. A failed Instantiate ends the fill, since the loop
    // would otherwise never reach its count.
    while (grid->Children().size() < perPage)
        if (!engine::Instantiate(*GetWorld(), cell, grid)) return;
    const int first = page_ * rows_ * kColumns + 1;
    for (size_t k = 0; k < grid->Children().size(); ++k) {
        engine::Object& made = *grid->Children()[k];
        const int level = first + static_cast<int>(k);
        // The first test hides cells left from a layout with more rows, the second those past the
        // mode's last level.
        const bool used = k < perPage && level <= progress_.total;
        made.SetActive(used);
        if (!used) continue;
        engine::RectLayout at = made.Rect();
        at.anchor = {0, 1};
        // Cell centres, measured from the grid's top left corner with y going down as negative: k
        // = 4 is column 1 of row 1, at 465, -420.
        at.anchoredPosition = {(static_cast<float>(k % kColumns) + 0.5f) * kCellPitchX,
                               -(static_cast<float>(k / kColumns) + 0.5f) * kCellPitchY};
        made.SetRect(at);
        FillCell(made, level);
    }
    if (page) page->text = std::to_string(page_ + 1) + " / " + std::to_string(PageCount());
    Show(previousPage, page_ > 0);
    Show(nextPage, page_ + 1 < PageCount());
    if (page) Show(page->GetObject(), PageCount() > 1);
}

void LevelMap::FillCell(engine::Object& made, int level) const {
    // Needs a level from 1 to the total; FillPage skips the cells outside that range.
    const LevelRecord& record = progress_.levels[static_cast<size_t>(level - 1)];
    const bool playable = level <= progress_.playable;
    made.SetName("Level" + std::to_string(level));
    SetLabel(LabelOf(made, "Number"), std::to_string(level));
    SetLabel(LabelOf(made, "Stars"), playable ? StarsText(record.stars) : "");
    SetLabel(LabelOf(made, "Best"), record.won ? Filled("levels.best", {{"n", record.best}}) : "");
    Show(made.FindChild("Lock"), !playable);
    Show(made.FindChild("Reached"), level == progress_.reach);
    if (auto* face = made.GetComponent<engine::Image>())
        face->color =
            !playable ? lockedColor : (level == progress_.reach ? reachedColor : playableColor);
    if (auto* button = made.GetComponent<engine::Button>()) {
        button->interactable = playable;
        // The whole list is replaced, not added to, so a cell filled again for another page plays
        // only its new level.
        button->onClick = {{GetObject(), "PlayLevel", std::make_shared<engine::Json>(level)}};
    }
}

}  // namespace onet
