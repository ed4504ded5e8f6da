#pragma once
// A tireless player. From the home screen it chooses a mode, presses play, links
// pairs at a person's pace, swaps when the board is stuck, closes adverts and
// goes on to the next level after a win, until it loses or has played enough
// levels. It only taps the screen: tiles and buttons through the window's input
// path. To choose its pairs it reads the board with the board's own link search.
#include <random>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Handle.h"
#include "game/progress/ModeSets.h"

namespace engine {
class Object;
}

namespace onet {

class GameSession;
class HandleGameplay;
class OnetItem;
struct PairMove;

// One level as the bot played it.
struct PlayedLevel {
    std::string mode;
    int level = 0;
    int rows = 0, cols = 0;
    std::string gravity;
    std::string result;  // "won", "out of time", "out of swaps", "wrong pick",
                         // "no pairs", "unfinished"
    double clock = 0;    // the highest reading of the board's clock, seconds
    double limit = 0;    // the board's time limit, seconds
    double played = 0;   // seconds of play on this board
    int swaps = 0;       // swaps the bot spent
    int hints = 0;       // hints the bot spent
    int stuck = 0;       // times the board had no move and said so
    int score = 0;       // points won on this board
    int stars = 0;
    bool Won() const { return result == "won"; }
};

// One game: the levels played in a row from the first one chosen.
struct GameRecord {
    std::string mode;
    unsigned long long seed = 0;
    double pace = 0;
    int firstLevel = 1;
    bool completed = false;           // the set's last level was won
    std::vector<std::string> errors;  // error-log lines written while it played
    std::vector<PlayedLevel> levels;
};

class Autoplay {
public:
    // The session must be started and on the home screen; `set` is the mode to play.
    Autoplay(GameSession& session, const ModeSet& set, const AutoplayOptions& options,
             unsigned long long seed);

    // Plays until a loss, the end of the set, or options.levels levels; gives up on a
    // board after an hour of game time without an outcome.
    GameRecord Play();

private:
    // One look at the screen and at most one tap; false once the game is over for the bot.
    bool Act();
    bool ActOnHome();
    bool ActOnPlay();
    void ActOnBoard();
    bool Retry(engine::Object* panel, const std::string& result);
    double SearchSeconds(size_t pairsOpen);
    PairMove Slip(HandleGameplay& board, PairMove move);
    void TapFirst(HandleGameplay& board, PairMove move);
    bool TapObject(const std::string& path);
    bool TapVisible(engine::Object* object);
    void SpendSwap(const std::string& button);
    void Wait(double seconds);
    double Reaction();
    void BeginLevel();
    void WatchLevel(double dt);
    void EndLevel(const std::string& result);

    GameSession& session_;
    ModeSet set_;
    AutoplayOptions options_;
    std::mt19937_64 random_;
    GameRecord record_;
    double readyAt_ = 0;        // the bot's next look at the screen
    bool modeChosen_ = false;   // the mode's button was pressed: the play screen is on its way
    bool levelOpen_ = false;    // a level is being played and not yet recorded
    bool outcomeSeen_ = false;  // the level was won or lost: its clock is read
    bool stuckShown_ = false;   // the cannot-link panel is up and counted
    PlayedLevel current_;
    int scoreAtStart_ = 0;
    int hintsAtStart_ = 0;
    double pairSeconds_ = 0;   // how long the pair under way takes, both taps
    double searchUntil_ = -1;  // the person: when the pair looked for is found; -1: not looking
    engine::Handle<OnetItem> foundFirst_;  // the person: the pair the search under way finds
    engine::Handle<OnetItem> foundSecond_;
    bool hintDue_ = false;            // the person: the search ends with a press of HINT
    int triesLeft_ = 0;               // plays left of the level under way, this one included
    int lastLevel_ = 0;               // the level the tries count for
    engine::Handle<OnetItem> first_;  // the pair under way: first tapped, to tap next
    engine::Handle<OnetItem> second_;
};

}  // namespace onet
