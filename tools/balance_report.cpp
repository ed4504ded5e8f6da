// Turns the autoplay's JSON reports into one page about the levels' balance.
//   balance_report DIR OUT.md
// DIR holds the reports of `onet --autoplay ... --report`: files named campaign-*.json
// are whole campaigns (carrying swaps from level to level), every other *.json holds
// levels played on their own with the set's own swaps. The page: campaigns per mode,
// the difficulty curve per mode, every level in a table, and the levels out of line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/progress/ModeSets.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// The paces the reports were played at, as scripts/balance chose them: the sets are tuned for
// the quickest, and the slowest shows how much slack they leave.
struct Paces {
    double quick = 0, slow = 0;
};

struct Play {
    int swaps, stuck, stars;
    double share;
    bool won;
    std::string result;
};

struct LevelKey {
    std::string mode;
    int level;
    bool operator<(const LevelKey& o) const {
        return std::tie(mode, level) < std::tie(o.mode, o.level);
    }
};

struct LevelInfo {
    int rows = 0, cols = 0;
    std::string gravity;
    double limit = 0;
    std::map<double, std::vector<Play>> byPace;
};

struct Campaign {
    double pace;
    unsigned long long seed;
    bool completed;
    int reached;         // the last level played
    std::string result;  // how that level ended
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class F>
std::vector<double> Column(const std::vector<Play>& plays, F field) {
    std::vector<double> out;
    for (const Play& p : plays) out.push_back(field(p));
    return out;
}

int Wins(const std::vector<Play>& plays) {
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [](const Play& p) { return p.won; }));
}

bool Trivial(const std::vector<Play>& plays) {
    if (plays.empty()) return false;
    for (const Play& p : plays)
        if (p.stuck > 0 || p.share >= 0.3 || !p.won) return false;
    return true;
}

std::string Fixed(double v, int digits = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// Hardest first: losses at the slow pace, then at the quick one, then swaps, then the clock.
std::tuple<int, int, double, double> Difficulty(const LevelInfo& l, Paces paces) {
    auto at = [&](double pace) -> const std::vector<Play>& {
        static const std::vector<Play> none;
        auto it = l.byPace.find(pace);
        return it == l.byPace.end() ? none : it->second;
    };
    const auto& quick = at(paces.quick);
    const auto& slow = at(paces.slow);
    return {static_cast<int>(slow.size()) - Wins(slow),
            static_cast<int>(quick.size()) - Wins(quick),
            Median(Column(quick, [](const Play& p) { return p.swaps; })),
            Median(Column(quick, [](const Play& p) { return p.share; }))};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: balance_report DIR OUT.md\n");
        return 2;
    }
    std::map<LevelKey, LevelInfo> levels;
    std::map<std::string, std::vector<Campaign>> campaigns;
    // The home screen's order; a mode it doesn't know comes after.
    std::vector<std::string> modes;
    for (const onet::ModeSet& set : onet::ModeSets()) modes.push_back(set.storeName);
    std::set<double> played;
    std::vector<std::string> errors;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(argv[1]))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream in(path);
        Json report = Json::parse(in, nullptr, false);
        if (report.is_discarded() || !report.contains("levels") || !report.contains("games")) {
            std::fprintf(stderr, "balance_report: %s is not an autoplay report\n", path.c_str());
            return 1;
        }
        bool campaign = path.filename().string().rfind("campaign-", 0) == 0;
        for (auto& l : report["levels"]) {
            std::string mode = l["mode"];
            if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
            if (campaign) continue;
            played.insert(l["pace"].get<double>());
            LevelInfo& info = levels[{mode, l["level"].get<int>()}];
            info.rows = l["rows"], info.cols = l["cols"], info.gravity = l["gravity"],
            info.limit = l["limit"];
            info.byPace[l["pace"].get<double>()].push_back({l["swaps"], l["stuck"], l["stars"],
                                                            l["share"], l["result"] == "won",
                                                            l["result"]});
        }
        if (campaign) {
            const Json& all = report["levels"];
            for (auto& g : report["games"]) {
                int reached = 0;
                std::string result = "none";
                for (auto& l : all)
                    if (l["seed"] == g["seed"]) reached = l["level"], result = l["result"];
                campaigns[g["mode"]].push_back(
                    {g["pace"], g["seed"], g["completed"], reached, result});
            }
        }
        for (auto& e : report.value("errors", Json::array())) errors.push_back(e);
    }

    const Paces paces = played.empty() ? Paces{} : Paces{*played.begin(), *played.rbegin()};
    std::ostringstream md;
    md << "# Level balance\n\nThe autoplay played every level on its own (the set's own hints and "
          "swaps, a few "
          "seeds) and every set as a whole campaign (swaps carried from level to level, four "
          "seeds), at "
       << paces.quick << " and " << paces.slow << " seconds per pair. It never uses hints.\n\n";

    md << "## Campaigns\n\n| mode | completed at " << paces.quick << " s | completed at "
       << paces.slow << " s | where the others ended |\n|---|---|---|---|\n";
    for (const std::string& mode : modes) {
        std::map<double, std::pair<int, int>> done;
        std::string ends;
        for (const Campaign& c : campaigns[mode]) {
            auto& [won, all] = done[c.pace];
            won += c.completed, ++all;
            if (!c.completed)
                ends += (ends.empty() ? "" : ", ") + Fixed(c.pace) + " s: level " +
                        std::to_string(c.reached) + " " + c.result;
        }
        auto cell = [&](double pace) {
            auto it = done.find(pace);
            return it == done.end() ? std::string("-")
                                    : std::to_string(it->second.first) + " of " +
                                          std::to_string(it->second.second);
        };
        md << "| " << mode << " | " << cell(paces.quick) << " | " << cell(paces.slow) << " | "
           << (ends.empty() ? "-" : ends) << " |\n";
    }

    md << "\n## Difficulty curve\n\nPer level, in order, at " << paces.quick
       << " s per pair: median swaps needed, median times stuck, median share of the clock "
          "used.\n\n";
    for (const std::string& mode : modes) {
        std::string swaps, stuck, share;
        for (auto& [key, info] : levels) {
            if (key.mode != mode) continue;
            const auto& plays = info.byPace[paces.quick];
            swaps += Fixed(Median(Column(plays, [](const Play& p) { return p.swaps; })), 1) + " ";
            stuck += Fixed(Median(Column(plays, [](const Play& p) { return p.stuck; })), 1) + " ";
            share +=
                Fixed(100 * Median(Column(plays, [](const Play& p) { return p.share; })), 0) + " ";
        }
        md << "- **" << mode << "**\n  - swaps: " << swaps << "\n  - stuck: " << stuck
           << "\n  - clock %: " << share << "\n";
    }

    md << "\n## Hardest and easiest\n\n| mode | hardest | easiest |\n|---|---|---|\n";
    for (const std::string& mode : modes) {
        const LevelKey* hardest = nullptr;
        const LevelKey* easiest = nullptr;
        for (auto& [key, info] : levels) {
            if (key.mode != mode) continue;
            if (!hardest || Difficulty(info, paces) > Difficulty(levels[*hardest], paces))
                hardest = &key;
            if (!easiest || Difficulty(info, paces) < Difficulty(levels[*easiest], paces))
                easiest = &key;
        }
        if (hardest)
            md << "| " << mode << " | " << hardest->level << " | " << easiest->level << " |\n";
    }

    md << "\n## Every level\n\nWon: games won of those played. Swaps, stuck and clock: medians. "
          "Stars: the "
          "fewest and the most.\n\n| mode | level | grid | fall | limit s |";
    for (double pace : {paces.quick, paces.slow})
        md << " won " << pace << " | swaps " << pace << " | stuck " << pace << " | clock % " << pace
           << " | stars " << pace << " |";
    md << "\n";
    for (int column = 0; column < 15; ++column) md << "|---";
    md << "|\n";
    for (auto& [key, info] : levels) {
        md << "| " << key.mode << " | " << key.level << " | " << info.rows << "x" << info.cols
           << " | " << info.gravity << " | " << Fixed(info.limit, 0) << " |";
        for (double pace : {paces.quick, paces.slow}) {
            const auto& plays = info.byPace[pace];
            auto stars = Column(plays, [](const Play& p) { return p.stars; });
            double few = stars.empty() ? 0 : *std::min_element(stars.begin(), stars.end());
            double most = stars.empty() ? 0 : *std::max_element(stars.begin(), stars.end());
            md << " " << Wins(plays) << "/" << plays.size() << " | "
               << Fixed(Median(Column(plays, [](const Play& p) { return p.swaps; })), 1) << " | "
               << Fixed(Median(Column(plays, [](const Play& p) { return p.stuck; })), 1) << " | "
               << Fixed(100 * Median(Column(plays, [](const Play& p) { return p.share; })), 0)
               << " | " << few << (few == most ? "" : "-" + Fixed(most, 0)) << " |";
        }
        md << "\n";
    }

    md << "\n## Out of line\n\n";
    int noted = 0;
    for (const std::string& mode : modes) {
        double lastSwaps = -1;
        for (auto& [key, info] : levels) {
            if (key.mode != mode) continue;
            const auto& quick = info.byPace[paces.quick];
            double swaps = Median(Column(quick, [](const Play& p) { return p.swaps; }));
            std::vector<std::string> why;
            if (Wins(quick) < static_cast<int>(quick.size())) {
                std::set<std::string> how;
                for (const Play& p : quick)
                    if (!p.won) how.insert(p.result);
                std::string list;
                for (auto& h : how) list += (list.empty() ? "" : ", ") + h;
                why.push_back("lost at " + Fixed(paces.quick) + " s per pair (" + list + ")");
            }
            if (lastSwaps >= 0 && swaps < lastSwaps - 1)
                why.push_back("median swaps fall from " + Fixed(lastSwaps) + " to " + Fixed(swaps));
            if (key.level > 3 && Trivial(quick))
                why.push_back("trivial: never stuck and under 30% of the clock");
            lastSwaps = swaps;
            for (auto& w : why) {
                md << "- " << mode << " " << key.level << ": " << w << "\n";
                ++noted;
            }
        }
    }
    if (!noted) md << "None.\n";
    if (!errors.empty()) {
        md << "\n## Error-log lines\n\n";
        for (auto& e : errors) md << "- " << e << "\n";
    }

    std::ofstream out(argv[2]);
    out << md.str();
    if (!out) {
        std::fprintf(stderr, "balance_report: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
