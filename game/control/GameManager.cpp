#include "game/control/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/store/Store.h"
#include "game/board/HandleGameplay.h"
#include "game/progress/GlobalValue.h"
#include "game/sound/SoundManager.h"
#include "game/tiles/FloatingText.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"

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
        .Method("DeleteAll", &GameManager::DeleteAll);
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
    if (isPlaying) time += dt;
    if (Score > BestScore) BestScore = Score;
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
}

void GameManager::Pause() {
    if (GameEnded()) return;
    State = GameState::Pause;
    Broadcast([](IListener& l) { l.IPause(); });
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
    SoundManager::PlaySfx(&SoundManager::winning);
    SoundManager::SetMusicVolume(0.15f);
}

void GameManager::WrongLink() {
    HandleGameplay* board = HandleGameplay::Instance;
    if (!board || board->Mode != GameMode::NoMistake || GameEnded()) return;
    // The level is lost: the clock stops, so no time-out offer comes over the panel.
    lostToWrongPick_ = true;
    isPlaying = false;
    if (MenuManager::Instance) MenuManager::Instance->ShowRunOutOfSwap();
}

void GameManager::CantLink() {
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

void GameManager::EndStuckGame() {
    Broadcast([](IListener& l) { l.IGameOver(); });
    GlobalValue::ResetMode(engine::StoreOf(*GetWorld()), GameMode);
    isPlaying = false;
    State = GameState::GameOver;
    SoundManager::PlaySfx(&SoundManager::gameover);
}

void GameManager::OutOfTime() {
    isPlaying = false;
    State = GameState::GameOver;
    if (MenuManager::Instance) MenuManager::Instance->ShowRunOutOfTime();
    Broadcast([](IListener& l) { l.IGameOver(); });
    SoundManager::PlaySfx(&SoundManager::gameover);
}

void GameManager::SaveLevel() {
    if (CurrentLevel < TotalLevel) {
        GlobalValue::Reach(engine::StoreOf(*GetWorld()), GameMode, CurrentLevel + 1);
    } else {
        engine::Log("Complete this Mode");
        GlobalValue::ResetMode(engine::StoreOf(*GetWorld()), GameMode);
    }
    GlobalValue::CurrentScore(engine::StoreOf(*GetWorld()), GameMode, Score);
    if (Score >= BestScore) GlobalValue::HighScore(engine::StoreOf(*GetWorld()), GameMode, Score);
    GlobalValue::HINT(engine::StoreOf(*GetWorld()), GameMode, HintLeft);
    GlobalValue::SWAP(engine::StoreOf(*GetWorld()), GameMode, SwapLeft);
}

void GameManager::Home() {
    if (State == GameState::GameSuccess) SaveLevel();
    GlobalValue::HINT(engine::StoreOf(*GetWorld()), GameMode, HintLeft);
    GlobalValue::SWAP(engine::StoreOf(*GetWorld()), GameMode, SwapLeft);
    StartRoutine(LoadHome());
}

void GameManager::Next() {
    SaveLevel();
    Restart();
}

void GameManager::Restart() {
    GlobalValue::HINT(engine::StoreOf(*GetWorld()), GameMode, HintLeft);
    GlobalValue::SWAP(engine::StoreOf(*GetWorld()), GameMode, SwapLeft);
    StartRoutine(LoadRestart());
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
    std::string shown = text ? *text : "+" + gained;
    if (!FloatingText.IsSet()) return;
    engine::Object* parent = menuManager ? menuManager->GetObject() : nullptr;
    engine::Object* copy = engine::Instantiate(*GetWorld(), FloatingText, parent);
    if (!copy) return;
    copy->SetWorldPosition({positon.x, positon.y, 0});
    if (auto* label = copy->GetComponent<onet::FloatingText>()) label->SetText(shown, color);
}

}  // namespace onet
