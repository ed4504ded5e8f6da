#include "app/Autoplay.h"

#include <algorithm>

#include "app/AutoplayMoves.h"
#include "app/GameSession.h"
#include "app/LevelSetFile.h"
#include "app/TapPoints.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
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

// The person: a pair is found after this share of the pace (the second tap takes the rest),
// and a search takes longer once fewer than kPlentyOfPairs pairs are open: with one open,
// 1 + kFewPairsCost x 5/6 times as long. Search times spread around their median as a
// log-normal of this sigma.
constexpr double kFirstTapShare = 0.6;
constexpr size_t kPlentyOfPairs = 6;
constexpr double kFewPairsCost = 2;
constexpr double kSearchSpread = 0.25;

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
        engine::Store& prefs = engine::StoreOf(session.World());
        GlobalValue::Reach(prefs, set.storeName, options.firstLevel);
        GlobalValue::HINT(prefs, set.storeName, file ? file->hint : 0);
        GlobalValue::SWAP(prefs, set.storeName, file ? file->swap : 0);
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
        int won = static_cast<int>(std::count_if(record_.levels.begin(), record_.levels.end(),
                                                 [](const PlayedLevel& l) { return l.Won(); }));
        bool enough = options_.levels > 0 && won >= options_.levels;
        if (Visible(menu->GUI_WIN) || enough) return false;
        TapObject(menu->GUI_Success->Path() + "/Card/NextButton");
        Wait(Reaction());
        return true;
    }
    if (Visible(menu->GUI_OutOfSwap)) {
        bool wrongPick = HandleGameplay::Instance &&
                         HandleGameplay::Instance->Mode == GameMode::NoMistake &&
                         gm->State != GameState::GameOver;
        if (wrongPick) return Retry(menu->GUI_OutOfSwap, "wrong pick");
        // Out of swaps sends the mode back to its first level: the run ends here.
        EndLevel(Visible(menu->noPairsReason) ? "no pairs" : "out of swaps");
        return false;
    }
    if (Visible(menu->GUI_ShowRunOutOfTime))
        return Retry(menu->GUI_ShowRunOutOfTime, "out of time");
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
        // A rule card new to this player stands over PLAY until it is read.
        const std::string card = menu->GUI_StartUI->Path() + "/RuleCard";
        if (Visible(session_.World().Find(card))) {
            TapObject(card + "/Card/GotItButton");
            Wait(Reaction());
            return true;
        }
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
    // A person taps only tiles that stand still, and looks afresh once they do.
    if (!options_.exact && !board->RestingGrid()) {
        searchUntil_ = -1;
        Wait(0);
        return;
    }
    // The second tap of a pair under way, if it still links (or is a slip).
    if (OnetItem* first = first_.Get()) {
        OnetItem* second = second_.Get();
        first_ = second_ = nullptr;
        bool slip = second && second->ID != first->ID;
        if (second && second->IsEnabled() && first->IsEnabled() &&
            (slip || Links(*board, {first, second}))) {
            TouchAt(world, TilePixel(world, *second));
            if (!options_.exact) {
                Wait(0);  // the search for the next pair starts once the tiles stand still
                return;
            }
            pairSeconds_ =
                options_.pace * std::uniform_real_distribution<double>(0.8, 1.2)(random_);
            Wait(pairSeconds_ * kFirstTapShare);
            return;
        }
    }
    // The exact bot waits for falling tiles to settle before looking for the next pair.
    if (!board->RestingGrid()) {
        Wait(0);
        return;
    }
    // The person's search under way: its pair was chosen when it began.
    if (!options_.exact && searchUntil_ >= 0) {
        double now = world.Time();
        if (now + 1e-9 < searchUntil_) {
            Wait(searchUntil_ - now);
            return;
        }
        if (hintDue_) {
            // The hint shows a pair; the person takes one a moment later.
            hintDue_ = false;
            TapObject(GUI_UI::instance->GetObject()->Path() + "/BottomBar/HintButton");
            searchUntil_ = now + Reaction();
            Wait(searchUntil_ - now);
            return;
        }
        searchUntil_ = -1;
        OnetItem* a = foundFirst_.Get();
        OnetItem* b = foundSecond_.Get();
        if (a && b && a->IsEnabled() && b->IsEnabled() && Links(*board, {a, b})) {
            TapFirst(*board, {a, b});
            return;
        }
        // The board changed under the search: look again.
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
    if (options_.exact) {
        TapFirst(*board, move);
        return;
    }
    double search = SearchSeconds(choice.size());
    hintDue_ = options_.hintAfter > 0 && search > options_.hintAfter &&
               GameManager::Instance->HintLeft > 0 && GUI_UI::instance;
    searchUntil_ = world.Time() + (hintDue_ ? options_.hintAfter : search);
    foundFirst_ = move.first;
    foundSecond_ = move.second;
    Wait(searchUntil_ - world.Time());
}

void Autoplay::TapFirst(HandleGameplay& board, PairMove move) {
    engine::World& world = session_.World();
    if (!options_.exact) move = Slip(board, move);
    TouchAt(world, TilePixel(world, *move.first));
    first_ = move.first;
    second_ = move.second;
    if (!options_.exact)
        pairSeconds_ = options_.pace * std::uniform_real_distribution<double>(0.8, 1.2)(random_);
    Wait(pairSeconds_ * (1 - kFirstTapShare));
}

// The person's time to find a pair: 60 % of the pace, longer with few pairs open, with a
// long tail of slow searches.
double Autoplay::SearchSeconds(size_t pairsOpen) {
    double crowd = 1;
    if (pairsOpen < kPlentyOfPairs)
        crowd += kFewPairsCost * (1.0 / static_cast<double>(pairsOpen) - 1.0 / kPlentyOfPairs);
    return kFirstTapShare * options_.pace * crowd *
           std::lognormal_distribution<double>(0, kSearchSpread)(random_);
}

// Now and then a person taps a tile of another picture as the pair's second.
PairMove Autoplay::Slip(HandleGameplay& board, PairMove move) {
    if (std::uniform_real_distribution<double>(0, 1)(random_) >= options_.slips) return move;
    std::vector<OnetItem*> others;
    for (OnetItem* t : board.onetItems)
        if (t->IsEnabled() && !t->GetObject()->IsMarkedForDestroy() && t->ID != move.first->ID)
            others.push_back(t);
    if (!others.empty())
        move.second = others[std::uniform_int_distribution<size_t>(0, others.size() - 1)(random_)];
    return move;
}

// A level lost on time or on a wrong pick is played again from its panel, while tries last.
bool Autoplay::Retry(engine::Object* panel, const std::string& result) {
    EndLevel(result);
    if (--triesLeft_ <= 0) return false;
    TapObject(panel->Path() + "/Card/RestartButton");
    Wait(Reaction());
    return true;
}

void Autoplay::SpendSwap(const std::string& button) {
    GameManager* gm = GameManager::Instance;
    int before = gm->SwapLeft;
    TapObject(button);
    if (gm->SwapLeft < before) ++current_.swaps;
    first_ = second_ = nullptr;  // a swap lets go of the waiting tile
    searchUntil_ = -1;
}

void Autoplay::BeginLevel() {
    if (levelOpen_) return;
    GameManager* gm = GameManager::Instance;
    HandleGameplay* board = HandleGameplay::Instance;
    current_ = PlayedLevel{};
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
    searchUntil_ = -1;
    hintDue_ = false;
    if (current_.level != lastLevel_) triesLeft_ = options_.tries;
    lastLevel_ = current_.level;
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
