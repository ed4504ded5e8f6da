#pragma once
// The game controller of the play screen: the state of the game, the counters
// the player sees, the broadcast of state changes to every listener, the
// outcomes of a board and the ways off the screen.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TemplateRef.h"
#include "engine/data/TypeTable.h"
#include "game/common/GameTypes.h"

namespace onet {

class GUI_UI;

class GameManager : public engine::Component {
    ONET_COMPONENT(GameManager)
public:
    static GameManager* Instance;

    // Properties.
    GameState State = GameState::Menu;
    int Combo = 0;
    std::string GameMode;
    std::string Message;
    int CurrentLevel = 0;
    int TotalLevel = 0;
    int SwapLeft = 0;
    int HintLeft = 0;
    int BestScore = 0;
    int Score = 0;
    float Timer = 0;
    bool isPlaying = false;
    float time = 0;
    // A level of the map played again: its result goes to its own record only, never to the
    // mode's run (its level, score, hints and swaps).
    bool Replay = false;

    // Fields.
    float comboTime = 2.0f;
    engine::TemplateRef FloatingText;
    GUI_UI* menuManager = nullptr;  // the heads-up display: parent of the floating texts

    void StartGame();
    // Does nothing once the game is over or won: the pause toggle would bring it back to life.
    void Pause();
    void UnPause();
    // Won, lost, or lost to a wrong pick on a no-mistake board, whose state stays Playing
    // while its panel comes up.
    bool GameEnded() const;
    // The clock ran relaxed at some moment of this level: nothing of it is recorded.
    bool PlayedRelaxed() const { return playedRelaxed_; }
    // The clock runs again after an offer or a payout, unless the game is paused or has ended.
    void ResumeClock();

    void Success();
    void WrongLink();
    void CantLink();
    // The tiles in play hold no two of one picture: no swap can ever make a move.
    void NoPairsLeft();
    void OutOfTime();
    void Home();
    void Next();
    void Restart();
    void DeleteAll();
    // After the last level: the home screen with this mode's level map open, or the mode's
    // run again from level 1.
    void LevelMap();
    void PlayFromLevel1();
    // Every stored mode was just cleared under this game: its level, score and counts must not
    // be written back, so the game is given up and the home screen loaded.
    void AbandonAfterReset();
    // Scores one resolved tile (5 + 5 × Combo) and floats the points at the tile.
    void ShowFloatingText(const std::string* text, engine::Vec2 positon, engine::Color color);
    // Floats a short text at a place on the board, as the points do, without scoring.
    void ShowBoardMessage(const std::string& text, engine::Vec2 position, engine::Color color);

    // The listeners told of the last StartGame, in the order gathered. A tile destroyed
    // since then stays in the list as an empty handle and is skipped.
    const std::vector<engine::Handle<engine::Component>>& Listeners() const { return listeners; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    template <class F>
    void Broadcast(F notify);
    // Once per level: at the win, or at Next when the board was never won.
    void SaveLevel();
    // The hints and swaps left, under the mode's name; nothing once the progress was cleared.
    void StoreCounts();
    void EndStuckGame();
    // The stars and points of the level won, raised into its record.
    void RecordWonLevel();
    void TellScore();
    engine::Routine SaveWonLevel();
    engine::Routine LoadHome();
    engine::Routine LoadRestart();

    std::vector<engine::Handle<engine::Component>> listeners;
    bool lostToWrongPick_ = false;
    bool levelSaved_ = false;
    bool progressCleared_ = false;
    // The clock ran relaxed at some moment of this level: its outcome is not recorded.
    bool playedRelaxed_ = false;
    static constexpr float kSecondsBetweenScores = 4.0f;
    int scoreTold_ = 0;
    int scoreAtStart_ = 0;  // the score carried into the level
    float scoreToldAt_ = -kSecondsBetweenScores;
};

}  // namespace onet
