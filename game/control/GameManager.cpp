#include "game/control/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/store/Store.h"
#include "engine/ui/Language.h"
#include "game/board/HandleGameplay.h"
#include "game/daily/DailyPlay.h"
#include "game/progress/GlobalValue.h"
#include "game/progress/LevelRecords.h"
#include "game/settings/RelaxedPlay.h"
#include "game/settings/Settings.h"
#include "game/sound/SoundManager.h"
#include "game/tiles/FloatingText.h"
#include "game/ui/Announcer.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"
#include "game/ui/UI_StarsManager.h"

namespace onet {

GameManager* GameManager::Instance = nullptr;

ONET_TYPE_TABLE(GameManager)

void GameManager::Describe(engine::Schema<GameManager>& s) {
    s.Field("comboTime", &GameManager::comboTime)
        .Field("FloatingText", &GameManager::FloatingText)
        .Method("StartGame", &GameManager::StartGame)
        .Method("Pause", &GameManager::Pause)
        .Method("UnPause", &GameManager::UnPause)
        .Method("Home", &GameManager::Home)
        .Method("Next", &GameManager::Next)
        .Method("Restart", &GameManager::Restart)
        .Method("DeleteAll", &GameManager::DeleteAll)
        .Method("LevelMap", &GameManager::LevelMap)
        .Method("PlayFromLevel1", &GameManager::PlayFromLevel1);
}

void GameManager::Awake() {
    Instance = this;
    // The game runs as fast as the device allows; every rule is timed in seconds.
    GetWorld()->SetVSync(false);
    GetWorld()->SetTargetFrameRate(999);
}

void GameManager::Start() {
    Combo = 0;
    menuManager = GetWorld()->FindObjectOfType<GUI_UI>();
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::Update(float dt) {
    if (isPlaying) {
        time += dt * Settings::ClockRate();
        if (Settings::relaxedClock) playedRelaxed_ = true;
    }
    if (Score > BestScore) BestScore = Score;
    TellScore();
}

// A link scores both its tiles; the score is told a frame on, whole, and not more often
// than every few seconds, so a quick run of links is not read out pair by pair.
void GameManager::TellScore() {
    if (scoreTold_ == Score || State != GameState::Playing) return;
    if (time < scoreToldAt_ + kSecondsBetweenScores) return;
    scoreTold_ = Score;
    scoreToldAt_ = time;
    Announce(engine::Translate("announce.score") + std::to_string(Score));
}

template <class F>
void GameManager::Broadcast(F notify) {
    // A listener may broadcast again from inside its handler; copy so the outer loop is unaffected.
    auto snapshot = listeners;
    for (auto& h : snapshot)
        if (auto* l = dynamic_cast<IListener*>(h.Get())) notify(*l);
}

void GameManager::StartGame() {
    State = GameState::Playing;
    listeners.clear();
    for (IListener* l : GetWorld()->FindObjectsOfType<IListener>())
        listeners.emplace_back(dynamic_cast<engine::Component*>(l));
    auto snapshot = listeners;
    for (auto& h : snapshot) {
        auto* l = dynamic_cast<IListener*>(h.Get());
        if (!l) continue;
        isPlaying = true;
        l->IPlay();
    }
    scoreTold_ = Score;
    scoreAtStart_ = Score;
    Announce(engine::Translate("announce.level") + std::to_string(CurrentLevel));
}

void GameManager::Pause() {
    if (GameEnded()) return;
    // The clock stopped for a panel other than the pause panel (a video offer): the pause
    // toggle must not start it behind that panel.
    if (!isPlaying && State != GameState::Pause) return;
    State = GameState::Pause;
    Broadcast([](IListener& l) { l.IPause(); });
    Announce(engine::Translate("announce.paused"));
}

void GameManager::UnPause() {
    State = GameState::Playing;
    Broadcast([](IListener& l) { l.IUnPause(); });
}

bool GameManager::GameEnded() const {
    return State == GameState::GameOver || State == GameState::GameSuccess || lostToWrongPick_;
}

void GameManager::ResumeClock() {
    if (State != GameState::Pause && !GameEnded()) isPlaying = true;
}

void GameManager::Success() {
    State = GameState::GameSuccess;
    Broadcast([](IListener& l) { l.ISuccess(); });
    Announce(engine::Translate("announce.levelClear"));
    SoundManager::PlaySfx(&SoundManager::winning);
    SoundManager::SetMusicVolume(0.15f);
    StartRoutine(SaveWonLevel());
}

// The level is saved as soon as it is won, star reward included: a tab closed or a
// phone that kills the game while the advert and the panel come up loses nothing.
// One frame on, because the last pair scores after the board has seen its last tile go.
engine::Routine GameManager::SaveWonLevel() {
    co_await engine::NextFrame();
    for (UI_StarsManager* stars : GetWorld()->FindObjectsOfType<UI_StarsManager>())
        stars->PayRewardIfReached();
    SaveLevel();
}

void GameManager::WrongLink() {
    HandleGameplay* board = HandleGameplay::Instance;
    if (!board || board->Mode != GameMode::NoMistake || GameEnded()) return;
    // The level is lost: the clock stops, so no time-out offer comes over the panel.
    lostToWrongPick_ = true;
    isPlaying = false;
    FinishDaily(*GetWorld(), false);
    Announce(engine::Translate("announce.gameOver"));
    if (MenuManager::Instance) MenuManager::Instance->ShowRunOutOfSwap();
}

void GameManager::CantLink() {
    // Two links in quick succession leave two checks; a game already over ends only once.
    if (GameEnded()) return;
    if (SwapLeft >= 1) {
        if (MenuManager::Instance) MenuManager::Instance->ShowCantLinkBoard();
        return;
    }
    if (MenuManager::Instance) MenuManager::Instance->ShowRunOutOfSwap();
    EndStuckGame();
}

// A board that can never be cleared ends as a stuck one with no swap left, without
// spending any: offering swaps would only leave the player waiting out the clock.
void GameManager::NoPairsLeft() {
    if (GameEnded()) return;
    if (MenuManager::Instance) MenuManager::Instance->ShowNoPairsLeft();
    EndStuckGame();
}

// The game is over before the listeners hear of it, so their panels and banner come for an
// ended game.
void GameManager::EndStuckGame() {
    isPlaying = false;
    State = GameState::GameOver;
    Broadcast([](IListener& l) { l.IGameOver(); });
    Announce(engine::Translate("announce.gameOver"));
    // A daily board's end is the day's result; its mode's own levels stay as they were, as
    // they do when a level played again from the map ends. Relaxed play starts again from
    // level 1 in this session only.
    if (IsDaily())
        FinishDaily(*GetWorld(), false);
    else if (playedRelaxed_ && !Replay)
        KeepRelaxedProgress(GameMode, {1, 0});
    else if (!Replay)
        GlobalValue::ResetMode(engine::StoreOf(*GetWorld()), GameMode);
    SoundManager::PlaySfx(&SoundManager::gameover);
}

void GameManager::OutOfTime() {
    if (GameEnded()) return;
    isPlaying = false;
    State = GameState::GameOver;
    FinishDaily(*GetWorld(), false);
    if (MenuManager::Instance) MenuManager::Instance->ShowRunOutOfTime();
    Broadcast([](IListener& l) { l.IGameOver(); });
    Announce(engine::Translate("announce.gameOver"));
    SoundManager::PlaySfx(&SoundManager::gameover);
}

void GameManager::SaveLevel() {
    if (levelSaved_ || progressCleared_) return;
    levelSaved_ = true;
    if (IsDaily()) {
        FinishDaily(*GetWorld(), true);
        return;
    }
    auto save = GlobalValue::SaveTogether(engine::StoreOf(*GetWorld()));
    // A relaxed level goes on in this session only: no level, score, best or stars are
    // recorded. A level played again from the map records its own stars and best, no more.
    if (playedRelaxed_) {
        if (Replay) return;
        const bool last = CurrentLevel >= TotalLevel;
        KeepRelaxedProgress(GameMode, {last ? 1 : CurrentLevel + 1, last ? 0 : Score});
        StoreCounts();
        return;
    }
    if (State == GameState::GameSuccess) RecordWonLevel();
    if (Replay) return;
    if (CurrentLevel < TotalLevel) {
        GlobalValue::Reach(engine::StoreOf(*GetWorld()), GameMode, CurrentLevel + 1);
    } else {
        engine::Log("Complete this Mode");
        GlobalValue::ResetMode(engine::StoreOf(*GetWorld()), GameMode);
    }
    GlobalValue::CurrentScore(engine::StoreOf(*GetWorld()), GameMode, Score);
    if (Score >= BestScore) GlobalValue::HighScore(engine::StoreOf(*GetWorld()), GameMode, Score);
    StoreCounts();
}

void GameManager::RecordWonLevel() {
    UI_StarsManager* stars = GetWorld()->FindObjectOfType<UI_StarsManager>();
    RecordLevel(engine::StoreOf(*GetWorld()), GameMode, CurrentLevel,
                stars ? stars->EarnedStars() : 0, Score - scoreAtStart_);
}

void GameManager::Home() {
    auto save = GlobalValue::SaveTogether(engine::StoreOf(*GetWorld()));
    if (State == GameState::GameSuccess) SaveLevel();
    StoreCounts();
    StartRoutine(LoadHome());
}

void GameManager::Next() {
    SaveLevel();
    // Levels played again from the map go on one by one, into the run once they reach it.
    if (Replay) GlobalValue::chosenLevel = CurrentLevel + 1;
    Restart();
}

void GameManager::LevelMap() {
    GlobalValue::openLevelMap = true;
    Home();
}

void GameManager::PlayFromLevel1() {
    GlobalValue::chosenLevel = 1;
    Restart();
}

void GameManager::Restart() {
    {
        auto save = GlobalValue::SaveTogether(engine::StoreOf(*GetWorld()));
        StoreCounts();
    }
    StartRoutine(LoadRestart());
}

void GameManager::StoreCounts() {
    if (progressCleared_ || Replay || IsDaily()) return;
    GlobalValue::HINT(engine::StoreOf(*GetWorld()), GameMode, HintLeft);
    GlobalValue::SWAP(engine::StoreOf(*GetWorld()), GameMode, SwapLeft);
}

void GameManager::AbandonAfterReset() {
    progressCleared_ = true;
    isPlaying = false;
    if (MenuManager::Instance && MenuManager::Instance->Loading)
        MenuManager::Instance->Loading->SetActive(true);
    StartRoutine(LoadHome());
}

void GameManager::DeleteAll() {
    GlobalValue::DeleteAll(engine::StoreOf(*GetWorld()));
    Restart();
}

engine::Routine GameManager::LoadHome() {
    co_await engine::Seconds(5.0);
    GetWorld()->LoadScene("Home");
}

engine::Routine GameManager::LoadRestart() {
    co_await engine::Seconds(5.0);
    GetWorld()->LoadScene(GetWorld()->ActiveSceneIndex());
}

void GameManager::ShowFloatingText(const std::string* text, engine::Vec2 positon,
                                   engine::Color color) {
    int points = 5 * Combo + 5;
    Score += points;
    // Named, not a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + temporary.
    const std::string gained = std::to_string(points);
    ShowBoardMessage(text ? *text : "+" + gained, positon, color);
}

void GameManager::ShowBoardMessage(const std::string& text, engine::Vec2 position,
                                   engine::Color color) {
    if (!FloatingText.IsSet()) return;
    engine::Object* parent = menuManager ? menuManager->GetObject() : nullptr;
    engine::Object* copy = engine::Instantiate(*GetWorld(), FloatingText, parent);
    if (!copy) return;
    copy->SetWorldPosition({position.x, position.y, 0});
    if (auto* label = copy->GetComponent<onet::FloatingText>()) label->SetText(text, color);
}

}  // namespace onet
