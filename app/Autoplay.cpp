#include "app/Autoplay.h"

#include <algorithm>

#include "app/AutoplayMoves.h"
#include "app/GameSession.h"
#include "app/LevelSetFile.h"
#include "app/TapPoints.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/progress/GlobalValue.h"
#include "game/tiles/OnetItem.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"
#include "game/ui/UI_StarsManager.h"

namespace onet {
namespace {

// A board with no outcome after this long is left unfinished; so is a run that never gets
// a board open (a button the bot looks for is gone, a panel it does not know is up).
constexpr double kGiveUpSeconds = 3600;
constexpr double kNoBoardGiveUpSeconds = 600;

bool Visible(const engine::Object* o) {
    return o && o->ActiveInHierarchy() && !o->IsMarkedForDestroy();
}

}  // namespace

Autoplay::Autoplay(GameSession& session, const ModeSet& set, const AutoplayOptions& options,
                   unsigned long long seed)
    : session_(session), set_(set), options_(options), random_(seed) {
    record_.mode = set.storeName;
    record_.seed = seed;
    record_.pace = options.pace;
    record_.firstLevel = options.firstLevel;
    if (options.firstLevel > 1) {
        // A later level played on its own: the set's own allowance, as at its first level.
        std::string error;
        const std::optional<LevelSetFile> file = ReadLevelSetFile(session.AssetsDir(), set, error);
        if (!file) engine::LogError("autoplay: " + error + "; no allowance of hints and swaps");
        engine::Store& store = session.Store();
        GlobalValue::Reach(store, set.storeName, options.firstLevel);
        GlobalValue::HINT(store, set.storeName, file ? file->hint : 0);
        GlobalValue::SWAP(store, set.storeName, file ? file->swap : 0);
    }
}

GameRecord Autoplay::Play() {
    engine::World& world = session_.World();
    engine::LogCapture log;
    readyAt_ = world.Time() + Reaction();
    double boardSince = world.Time();
    double lastBoardAt = world.Time();
    while (true) {
        double before = world.Time();
        session_.Step();
        log.TakeLines();  // the game's chatter; only its errors matter here
        for (std::string& e : log.TakeErrors()) record_.errors.push_back(std::move(e));
        if (levelOpen_) {
            WatchLevel(world.Time() - before);
            lastBoardAt = world.Time();
        } else {
            boardSince = world.Time();
        }
        if (world.Time() - boardSince > kGiveUpSeconds) {
            EndLevel("unfinished");
            break;
        }
        if (world.Time() - lastBoardAt > kNoBoardGiveUpSeconds) {
            record_.errors.push_back("autoplay: no board opened in " +
                                     std::to_string(static_cast<int>(kNoBoardGiveUpSeconds)) +
                                     " s of play; giving up");
            break;
        }
        if (world.Time() + 1e-9 >= readyAt_ && !Act()) break;
    }
    return record_;
}

double Autoplay::Reaction() {
    return std::uniform_real_distribution<double>(0.4, 0.9)(random_);
}

void Autoplay::Wait(double seconds) {
    readyAt_ = session_.World().Time() + seconds;
}

bool Autoplay::TapVisible(engine::Object* object) {
    if (!Visible(object)) return false;
    engine::World& world = session_.World();
    return TouchAt(world, ObjectPixel(world, *object));
}

bool Autoplay::TapObject(const std::string& path) {
    return TapVisible(session_.World().Find(path));
}

bool Autoplay::Act() {
    engine::World& world = session_.World();
    // An advert covers the screen: close it as soon as its button answers.
    if (Visible(world.Find("Adverts/Card"))) {
        TapObject("Adverts/Card/Frame/Dismiss");
        Wait(Reaction());
        return true;
    }
    if (world.ActiveSceneName() == "Home") return ActOnHome();
    if (world.ActiveSceneName() == "play") return ActOnPlay();
    Wait(Reaction());
    return true;
}

bool Autoplay::ActOnHome() {
    Wait(Reaction());
    if (modeChosen_) return true;  // the play screen loads five seconds after the mode's button
    engine::World& world = session_.World();
    engine::Object* button = world.Find(set_.button);
    if (Visible(button))
        modeChosen_ = TapVisible(button);
    else
        TapObject(set_.group);
    return true;
}

bool Autoplay::ActOnPlay() {
    MenuManager* menu = MenuManager::Instance;
    GameManager* gm = GameManager::Instance;
    if (!menu || !gm) {
        Wait(Reaction());
        return true;
    }
    modeChosen_ = false;
    if (Visible(menu->Loading)) {
        Wait(Reaction());
        return true;
    }
    if (Visible(menu->GUI_WIN) || Visible(menu->GUI_Success)) {
        if (levelOpen_) EndLevel("won");
        bool enough =
            options_.levels > 0 && static_cast<int>(record_.levels.size()) >= options_.levels;
        if (Visible(menu->GUI_WIN) || enough) return false;
        TapObject(menu->GUI_Success->Path() + "/Card/NextButton");
        Wait(Reaction());
        return true;
    }
    if (Visible(menu->GUI_OutOfSwap)) {
        bool wrongPick = HandleGameplay::Instance &&
                         HandleGameplay::Instance->Mode == GameMode::NoMistake &&
                         gm->State != GameState::GameOver;
        EndLevel(wrongPick                      ? "wrong pick"
                 : Visible(menu->noPairsReason) ? "no pairs"
                                                : "out of swaps");
        return false;
    }
    if (Visible(menu->GUI_ShowRunOutOfTime)) {
        EndLevel("out of time");
        return false;
    }
    Wait(Reaction());
    if (GUI_UI* hud = GUI_UI::instance; hud && Visible(hud->AddTimeMenu)) {
        // More time costs an advert: the bot plays on the board's own clock.
        TapObject(hud->AddTimeMenu->Path() + "/Card/NoThanksButton");
        return true;
    }
    // The video offers for swaps and hints: the bot declines adverts.
    for (engine::Object* offer : {menu->GUI_VideoAdsLives, menu->GUI_VideoAdsHints}) {
        if (Visible(offer)) {
            TapObject(offer->Path() + "/Card/CloseButton");
            return true;
        }
    }
    if (Visible(menu->GUI_CantLinkItems)) {
        // Stuck: the panel's own button spends a swap.
        if (!stuckShown_) ++current_.stuck;
        stuckShown_ = true;
        SpendSwap(menu->GUI_CantLinkItems->Path() + "/Card/SwapButton");
        return true;
    }
    stuckShown_ = false;
    if (Visible(menu->GUI_StartUI)) {
        BeginLevel();
        TapObject(menu->GUI_StartUI->Path() + "/Card/PlayButton");
        return true;
    }
    if (gm->State == GameState::Playing && gm->isPlaying) ActOnBoard();
    return true;
}

void Autoplay::ActOnBoard() {
    HandleGameplay* board = HandleGameplay::Instance;
    if (!board) return;
    engine::World& world = session_.World();
    // The second tap of a pair under way, if it still links.
    if (OnetItem* first = first_.Get()) {
        OnetItem* second = second_.Get();
        first_ = second_ = nullptr;
        if (second && second->IsEnabled() && first->IsEnabled() && Links(*board, {first, second})) {
            TouchAt(world, TilePixel(world, *second));
            pairSeconds_ =
                options_.pace * std::uniform_real_distribution<double>(0.8, 1.2)(random_);
            Wait(pairSeconds_ * 0.6);
            return;
        }
    }
    // A person waits for falling tiles to settle before looking for the next pair.
    if (!board->RestingGrid()) {
        Wait(0);
        return;
    }
    std::vector<PairMove> pairs = LinkablePairs(*board);
    if (pairs.empty()) {
        Wait(0.25);  // the board notices a stuck board a second after the last link
        return;
    }
    std::vector<PairMove> safe;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(safe),
                 [&](const PairMove& m) { return !StrandsALock(*board, m); });
    // Every pair would leave a lock that can never be matched: a swap deals another chance.
    if (safe.empty() && GameManager::Instance->SwapLeft > 0 && GUI_UI::instance) {
        SpendSwap(GUI_UI::instance->GetObject()->Path() + "/BottomBar/SwapButton");
        return;
    }
    const std::vector<PairMove>& choice = safe.empty() ? pairs : safe;
    PairMove move = choice[std::uniform_int_distribution<size_t>(0, choice.size() - 1)(random_)];
    TouchAt(world, TilePixel(world, *move.first));
    first_ = move.first;
    second_ = move.second;
    Wait(pairSeconds_ * 0.4);
}

void Autoplay::SpendSwap(const std::string& button) {
    GameManager* gm = GameManager::Instance;
    int before = gm->SwapLeft;
    TapObject(button);
    if (gm->SwapLeft < before) ++current_.swaps;
    first_ = second_ = nullptr;  // a swap lets go of the waiting tile
}

void Autoplay::BeginLevel() {
    if (levelOpen_) return;
    GameManager* gm = GameManager::Instance;
    HandleGameplay* board = HandleGameplay::Instance;
    current_ = LevelRecord{};
    current_.mode = set_.storeName;
    current_.level = gm->CurrentLevel;
    if (board) {
        current_.rows = board->Rows();
        current_.cols = board->Columns();
        current_.gravity = engine::EnumName(board->_ArcadeGravityDirection);
    }
    scoreAtStart_ = gm->Score;
    pairSeconds_ = options_.pace;
    hintsAtStart_ = gm->HintLeft;
    outcomeSeen_ = false;
    levelOpen_ = true;
}

void Autoplay::WatchLevel(double dt) {
    GameManager* gm = GameManager::Instance;
    if (!gm || outcomeSeen_) return;
    if (gm->State == GameState::Playing && gm->isPlaying) current_.played += dt;
    current_.clock = std::max(current_.clock, static_cast<double>(gm->time));
    current_.limit = gm->Timer;
    // The clock goes on after a win until the panel shows: read it where the game ended.
    outcomeSeen_ = gm->State == GameState::GameSuccess || gm->State == GameState::GameOver;
}

void Autoplay::EndLevel(const std::string& result) {
    if (!levelOpen_) return;
    levelOpen_ = false;
    GameManager* gm = GameManager::Instance;
    current_.result = result;
    if (gm) {
        current_.score = gm->Score - scoreAtStart_;
        int rewarded = 0;
        for (UI_StarsManager* stars : session_.World().FindObjectsOfType<UI_StarsManager>(true)) {
            current_.stars = stars->numberStar();
            if (stars->is3Stars()) rewarded = stars->hintsRewardIf3Stars;
        }
        current_.hints = hintsAtStart_ + rewarded - gm->HintLeft;
        if (result != "won") current_.stars = 0;
    }
    record_.levels.push_back(current_);
    record_.completed = result == "won" && gm && gm->CurrentLevel >= gm->TotalLevel;
}

}  // namespace onet
