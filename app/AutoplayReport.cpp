/*
 * Turns the records of played games into text lines and into one JSON object. The two text
 * functions fill their lines through Format. ReportJson walks the games and their levels itself
 * and takes its summary text from ModeSummary. Share gives both the summary and the JSON the same
 * fraction of the clock. The records are only read, so the functions can be called in any order.
 */
#include "app/AutoplayReport.h"

#include <algorithm>
#include <cstdio>

namespace onet {
namespace {

using Json = nlohmann::ordered_json;

// snprintf cuts the text at 511 characters and still ends it with a zero, so a long mode name
// shortens the line and can't overrun the buffer. The values go through C varargs: a std::string
// has to be passed as c_str(), and each type must fit its conversion.
std::string Format(const char* format, auto... values) {
    char line[512];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// A clock of 45 with a limit of 90 gives 0.5. A level without a limit counts as 0, which also
// keeps the division away from zero.
double Share(const PlayedLevel& l) {
    return l.limit > 0 ? l.clock / l.limit : 0;
}

}  // namespace

// The fixed widths keep the columns of successive lines aligned; a longer value widens its column
// and is not cut. Seed and pace come from the game, since its levels share them.
std::string LevelLine(const GameRecord& game, const PlayedLevel& l) {
    return Format(
        "%-20s level %2d  %2dx%-2d %-5s %-12s clock %6.1f/%-4.0f s  swaps %2d  hints %d  stuck %2d "
        " score %5d  "
        "stars %d  seed %llu  pace %.1f",
        l.mode.c_str(), l.level, l.rows, l.cols, l.gravity.c_str(), l.result.c_str(), l.clock,
        l.limit, l.swaps, l.hints, l.stuck, l.score, l.stars, game.seed, game.pace);
}

std::string ModeSummary(const std::vector<GameRecord>& games) {
    // Must come first: the line below reads games[0].
    if (games.empty()) return {};
    int completed = 0, played = 0, won = 0, swaps = 0, stuck = 0;
    double share = 0;
    for (const GameRecord& g : games) {
        completed += g.completed;
        for (const PlayedLevel& l : g.levels) {
            ++played;
            won += l.Won();
            swaps += l.swaps;
            stuck += l.stuck;
            share += Share(l);
        }
    }
    // Mode, pace and first level are taken from the first game alone, so the list should hold
    // games of one mode played with the same settings. The average weighs levels equally, whatever
    // their limits: shares of 0.5 and 1.0 print as 75%. With no level played it prints 0%.
    return Format(
        "%s: %zu games at %.1f s per pair from level %d, %d completed the set; %d of %d levels "
        "won, %d swaps, "
        "stuck %d times, %.0f%% of the clock on average",
        games[0].mode.c_str(), games.size(), games[0].pace, games[0].firstLevel, completed, won,
        played, swaps, stuck, played ? 100 * share / played : 0.0);
}

Json ReportJson(const std::vector<GameRecord>& games) {
    Json levels = Json::array(), list = Json::array(), errors = Json::array();
    for (const GameRecord& g : games) {
        int won = 0;
        for (const std::string& e : g.errors) errors.push_back(e);
        for (const PlayedLevel& l : g.levels) {
            won += l.Won();
            // nlohmann turns a braced list of pairs that start with a string into an object, and
            // ordered_json keeps the keys in the order written. The levels of all games land in
            // one flat list, so seed and pace are repeated to tell which game a row belongs to.
            levels.push_back({{"mode", l.mode},
                              {"level", l.level},
                              {"rows", l.rows},
                              {"cols", l.cols},
                              {"gravity", l.gravity},
                              {"result", l.result},
                              {"clock", l.clock},
                              {"limit", l.limit},
                              {"share", Share(l)},
                              {"played", l.played},
                              {"swaps", l.swaps},
                              {"hints", l.hints},
                              {"stuck", l.stuck},
                              {"score", l.score},
                              {"stars", l.stars},
                              {"seed", g.seed},
                              {"pace", g.pace}});
        }
        list.push_back({{"mode", g.mode},
                        {"seed", g.seed},
                        {"pace", g.pace},
                        {"firstLevel", g.firstLevel},
                        {"levelsPlayed", g.levels.size()},
                        {"levelsWon", won},
                        {"completed", g.completed}});
    }
    return {
        {"levels", levels}, {"games", list}, {"summary", ModeSummary(games)}, {"errors", errors}};
}

}  // namespace onet
