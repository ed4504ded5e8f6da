// Turns the autoplay's JSON reports into one page about the levels' balance.
//   balance_report DIR OUT.md [PLAYER]
// DIR holds the reports of `onet --autoplay ... --report`: files named campaign-*.json
// are whole campaigns (carrying swaps from level to level), every other *.json holds
// levels played on their own with the set's own swaps; PLAYER says who played, for the
// page's first line. The page: the targets missed, campaigns per mode and pace, the stars
// of won levels, each mode's climb of the clock, every level in a table, and the levels
// out of line.
#include <algorithm>
#include <cmath>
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

// One game of one level. main fills it from a braced list, so the field order matters: exchanging
// two of the ints would still compile and put the numbers in the wrong columns. share is a
// fraction of the clock, 0.3 for 30%.
struct Play {
    int swaps, stuck, stars;
    double share;
    bool won;
    std::string result;
};

// Sorts by mode, then by level number. The climb and the out-of-line checks walk a map with this
// key and rely on meeting a mode's levels in rising order.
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
    // Keyed by the exact number read from the report. Lookups use paces collected from the same
    // reports, so they match without a tolerance.
    std::map<double, std::vector<Play>> byPace;
};

struct Campaign {
    double pace;
    unsigned long long seed;
    bool completed;
    int reached;         // the last level played
    std::string result;  // how that level ended
};

// What the sets are tuned for: campaigns of twelve a person completes at 1.5, 2.5 and 3.5 s a
// pair, at least.
struct CampaignTarget {
    std::string mode;
    // Indexed by PaceIndex, so the three numbers stand in the order of kTargetPaces.
    int completed[3];
};
// The names have to equal the mode names in the reports. A mode that isn't listed has no target
// and so can't miss one.
const CampaignTarget kCampaignTargets[] = {
    {"Classic Easy", {12, 12, 10}},       {"Classic Medium", {12, 10, 4}},
    {"Classic Hard", {12, 6, 1}},         {"Arcade Explosion", {12, 10, 6}},
    {"Arcade TimeChallenge", {12, 8, 2}}, {"Arcade NoMistake", {8, 6, 2}},
};
const double kTargetPaces[] = {1.5, 2.5, 3.5};

// The climb: the median clock share rises with the level (rank correlation at least this), and
// no level stands more than this share above the next.
constexpr double kClimbRho = 0.8;
// A fraction of the clock like Play::share: 0.10 is ten percentage points.
constexpr double kClimbStep = 0.10;

// Finds the target pace within a small tolerance. -1 means the pace has no target, and both
// CampaignGoal and StarsGoal then ask nothing of it.
int PaceIndex(double pace) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(kTargetPaces[k] - pace) < 1e-6) return k;
    return -1;
}

// Returns a pointer into the table so that null can say "no target". Classic Hard at 2.5 s has
// index 1 and gives 6.
const int* CampaignGoal(const std::string& mode, double pace) {
    int k = PaceIndex(pace);
    for (const CampaignTarget& t : kCampaignTargets)
        if (t.mode == mode && k >= 0) return &t.completed[k];
    return nullptr;
}

// Stars of won levels: whether a pace's shares of one, two and three stars (in %) are on target.
std::string StarsGoal(double pace, const double share[4]) {
    // An empty text means on target, and a pace without a target gets one too. Only the first
    // failed check is named: at 2.5 s, 25% two stars and 70% three stars reports just the two
    // stars. With no won plays the shares are 0, which misses at each of the three target paces.
    switch (PaceIndex(pace)) {
        case 0:
            return share[3] >= 80 ? "" : "under 80% three stars";
        case 1:
            if (share[2] < 30) return "under 30% two stars";
            return share[3] <= 60 ? "" : "over 60% three stars";
        case 2:
            return share[2] + share[3] >= 30 ? "" : "under 30% two stars or more";
        default:
            return "";
    }
}

std::vector<double> Ranks(const std::vector<double>& v) {
    std::vector<size_t> order(v.size());
    for (size_t k = 0; k < v.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
    std::vector<double> rank(v.size());
    // Each pass takes one run of equal values, from a to b, and then jumps past it.
    for (size_t a = 0; a < order.size();) {
        size_t b = a;
        while (b + 1 < order.size() && v[order[b + 1]] == v[order[a]]) ++b;
        for (size_t k = a; k <= b; ++k) rank[order[k]] = (a + b) / 2.0;  // ties share a rank
        a = b + 1;
    }
    return rank;
}

// Spearman's rank correlation of the values against their order.
double RankCorrelation(const std::vector<double>& v) {
    // One level or none can't be out of order, so it counts as a perfect climb.
    if (v.size() < 2) return 1;
    std::vector<double> x(v.size());
    for (size_t k = 0; k < v.size(); ++k) x[k] = static_cast<double>(k);
    std::vector<double> y = Ranks(v);
    double mx = 0, my = 0;
    for (size_t k = 0; k < v.size(); ++k) mx += x[k], my += y[k];
    mx /= v.size(), my /= v.size();
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t k = 0; k < v.size(); ++k)
        sxy += (x[k] - mx) * (y[k] - my), sxx += (x[k] - mx) * (x[k] - mx),
            syy += (y[k] - my) * (y[k] - my);
    // If the values are all equal their ranks don't vary, and 0 avoids dividing by zero; a flat
    // mode therefore misses the climb target. For shares 0.2, 0.4, 0.3 the ranks are 0, 2, 1, the
    // sums 1, 2 and 2, and the result 0.5.
    return syy == 0 ? 0 : sxy / std::sqrt(sxx * syy);
}

// Takes a copy because it sorts. An even count gives the mean of the middle two: 1, 4, 2, 3 gives
// 2.5. No values give 0, which the page can't tell from a real 0.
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

// A level nobody played isn't trivial. Otherwise a single play that was lost, got stuck or used
// 30% of the clock or more is enough to clear it.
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

// Returns a reference, so a missing pace needs an empty list that outlives the call, hence the
// static one. Using find also keeps the lookup from adding paces to the map.
const std::vector<Play>& At(const LevelInfo& l, double pace) {
    static const std::vector<Play> none;
    auto it = l.byPace.find(pace);
    return it == l.byPace.end() ? none : it->second;
}

double MedianShare(const LevelInfo& l, double pace) {
    return Median(Column(At(l, pace), [](const Play& p) { return p.share; }));
}

}  // namespace

// Reads the reports into maps, then writes the sections from them, collecting missed targets and
// odd levels on the way. Exit code 2 means wrong arguments, 1 a file that isn't a report or a page
// that couldn't be written.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: balance_report DIR OUT.md [PLAYER_OPTIONS]\n");
        return 2;
    }
    const std::string player = argc == 4 ? argv[3] : "";
    std::map<LevelKey, LevelInfo> levels;
    std::map<std::string, std::vector<Campaign>> campaigns;
    std::map<double, std::vector<int>> campaignStars;  // stars of won levels in campaigns
    // The home screen's order; a mode it doesn't know comes after.
    std::vector<std::string> modes;
    for (const onet::ModeSet& set : onet::ModeSets()) modes.push_back(set.storeName);
    // A set, so the paces come out once each and in rising order; the columns and the choice of
    // the quickest pace depend on that.
    std::set<double> played;
    std::vector<std::string> errors;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(argv[1]))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified. Sorting makes the page the same on each run, since file
    // order decides where unknown modes are appended and how campaign endings are listed.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream in(path);
        // With exceptions turned off, broken JSON comes back as a discarded value, which the next
        // line tests before looking for the keys.
        Json report = Json::parse(in, nullptr, false);
        if (report.is_discarded() || !report.contains("levels") || !report.contains("games")) {
            std::fprintf(stderr, "balance_report: %s is not an autoplay report\n", path.c_str());
            return 1;
        }
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        bool campaign = path.filename().string().rfind("campaign-", 0) == 0;
        for (auto& l : report["levels"]) {
            std::string mode = l["mode"];
            if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
            // The mode is already listed by now, so one seen only in campaigns still gets its row.
            // The pace isn't: a pace found only in campaigns gets no column on the page.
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
            for (auto& l : all)
                if (l["result"] == "won")
                    campaignStars[l["pace"].get<double>()].push_back(l["stars"].get<int>());
            // A game's entry doesn't carry its last level, so it is looked up by seed and pace.
            // Later matches overwrite earlier ones, which needs the report to list levels in the
            // order played, and the pair to be unique within it. No match leaves level 0 and
            // "none".
            for (auto& g : report["games"]) {
                int reached = 0;
                std::string result = "none";
                for (auto& l : all)
                    if (l["seed"] == g["seed"] && l["pace"] == g["pace"])
                        reached = l["level"], result = l["result"];
                campaigns[g["mode"]].push_back(
                    {g["pace"], g["seed"], g["completed"], reached, result});
            }
        }
        for (auto& e : report.value("errors", Json::array())) errors.push_back(e);
    }

    const std::vector<double> paces(played.begin(), played.end());
    // Joins the paces as in a sentence: 1.5, 2.5 and 3.5. The first gets no separator, so a single
    // pace stands alone.
    auto paceList = [&] {
        std::string text;
        for (size_t k = 0; k < paces.size(); ++k)
            text += (k == 0 ? "" : k + 1 == paces.size() ? " and " : ", ") + Fixed(paces[k]);
        return text;
    };
    std::vector<std::string> misses;  // targets missed, for the summary at the top
    std::ostringstream md;
    md << "# Level balance\n\nThe autoplay (" << (player.empty() ? "the person model" : player)
       << ") played every level on its own (the set's own hints and swaps, six seeds) and every "
          "set as a whole campaign (swaps carried from level to level, each level three tries), "
          "at "
       << paceList() << " seconds per pair.\n\n";

    // The sections go to their own stream because the list of missed targets stands above them on
    // the page but is complete only after they are built.
    std::ostringstream body;
    body << "## Campaigns\n\nCompleted, of those played, and the target.\n\n| mode |";
    for (double pace : paces) body << " " << Fixed(pace) << " s |";
    body << " where the others ended |\n|---|";
    for (size_t k = 0; k < paces.size(); ++k) body << "---|";
    body << "---|\n";
    for (const std::string& mode : modes) {
        std::map<double, std::pair<int, int>> done;
        std::map<double, std::string> ends;
        for (const Campaign& c : campaigns[mode]) {
            auto& [won, all] = done[c.pace];
            won += c.completed, ++all;
            if (!c.completed)
                ends[c.pace] +=
                    (ends[c.pace].empty() ? "" : ", ") + std::to_string(c.reached) + " " + c.result;
        }
        body << "| " << mode << " |";
        for (double pace : paces) {
            // A pace without campaigns gives 0 of 0, which the check on all below keeps from
            // counting as a miss.
            auto [won, all] = done[pace];
            const int* goal = CampaignGoal(mode, pace);
            // Targets are per twelve campaigns, and multiplying across scales them to the number
            // played without rounding. With a target of 10 and 6 played, 4 completed is short (48
            // < 60) and 5 is enough (60).
            bool miss = goal && all > 0 && won * 12 < *goal * all;
            body << " " << won << " of " << all
                 << (goal ? " (≥ " + std::to_string(*goal) + ")" : "") << (miss ? " **short**" : "")
                 << " |";
            if (miss)
                misses.push_back(mode + " campaigns at " + Fixed(pace) +
                                 " s: " + std::to_string(won) + " of " + std::to_string(all));
        }
        std::string where;
        for (auto& [pace, list] : ends) where += Fixed(pace) + " s: " + list + "; ";
        body << " " << (where.empty() ? "-" : where) << " |\n";
    }

    body << "\n## Stars of won levels\n\nShare of won levels with one, two and three stars, "
            "levels played on their own and in campaigns.\n\n| pace | plays won | levels on "
            "their own 1/2/3 % | campaigns 1/2/3 % | on target |\n|---|---|---|---|---|\n";
    for (double pace : paces) {
        std::vector<int> alone;
        for (auto& [key, info] : levels)
            for (const Play& p : At(info, pace))
                if (p.won) alone.push_back(p.stars);
        auto split = [](const std::vector<int>& stars, double share[4]) {
            for (int k = 0; k < 4; ++k) share[k] = 0;
            // The clamp keeps the index inside the array. An empty list skips the loop, so nothing
            // is divided by zero. Wins with 1, 2, 3 and 3 stars print as 25/25/50; wins without a
            // star go to share[0], which isn't printed but lowers the others.
            for (int s : stars) share[std::clamp(s, 0, 3)] += 100.0 / stars.size();
            return Fixed(share[1], 0) + "/" + Fixed(share[2], 0) + "/" + Fixed(share[3], 0);
        };
        double own[4], run[4];
        // split also fills own and run, so it has to run before StarsGoal reads own. Only levels
        // played on their own are held to the target; the campaign shares are there to compare.
        std::string ownText = split(alone, own), runText = split(campaignStars[pace], run);
        std::string miss = StarsGoal(pace, own);
        if (!miss.empty()) misses.push_back("stars at " + Fixed(pace) + " s: " + miss);
        body << "| " << Fixed(pace) << " s | " << alone.size() << " | " << ownText << " | "
             << runText << " | " << (miss.empty() ? "yes" : "**" + miss + "**") << " |\n";
    }

    body << "\n## The climb\n\nPer level, in order: the median share of the clock used (%), "
            "levels played on their own. ρ: rank correlation with the level number (target ≥ "
         << kClimbRho
         << "); step: the most a level's share stands above the next one's (target "
            "≤ "
         << Fixed(100 * kClimbStep, 0) << ").\n\n";
    std::vector<std::string> outOfLine;
    for (const std::string& mode : modes) {
        body << "- **" << mode << "**\n";
        for (double pace : paces) {
            std::vector<double> shares;
            std::vector<int> numbers;
            // The two lists grow together in level order, so index k is the same level in both and
            // k + 1 is the next one reported.
            for (auto& [key, info] : levels)
                if (key.mode == mode)
                    shares.push_back(MedianShare(info, pace)), numbers.push_back(key.level);
            std::string list;
            double step = 0;
            for (size_t k = 0; k < shares.size(); ++k) {
                list += Fixed(100 * shares[k], 0) + " ";
                if (k + 1 < shares.size()) {
                    // Only falls count, as step starts at 0. Shares of 0.40, 0.55 and 0.43 give a
                    // step of 0.12, which puts the climb off target and lists the middle level as
                    // out of line.
                    step = std::max(step, shares[k] - shares[k + 1]);
                    if (shares[k] - shares[k + 1] > kClimbStep)
                        outOfLine.push_back(mode + " " + std::to_string(numbers[k]) + ": at " +
                                            Fixed(pace) + " s its clock share " +
                                            Fixed(100 * shares[k], 0) + "% stands above level " +
                                            std::to_string(numbers[k + 1]) + "'s " +
                                            Fixed(100 * shares[k + 1], 0) + "%");
                }
            }
            double rho = RankCorrelation(shares);
            // The small slack keeps a step of exactly ten points from missing through
            // floating-point rounding.
            bool miss = rho < kClimbRho || step > kClimbStep + 1e-9;
            if (miss)
                misses.push_back(mode + " climb at " + Fixed(pace) + " s: ρ " + Fixed(rho, 2) +
                                 ", step " + Fixed(100 * step, 0));
            body << "  - " << Fixed(pace) << " s: " << list << " — ρ " << Fixed(rho, 2) << ", step "
                 << Fixed(100 * step, 0) << (miss ? " **off**" : "") << "\n";
        }
    }

    body << "\n## Every level\n\nWon: games won of those played. Swaps, stuck and clock: medians. "
            "Stars: the fewest and the most.\n\n| mode | level | grid | fall | limit s |";
    for (double pace : paces)
        body << " won " << pace << " | swaps " << pace << " | stuck " << pace << " | clock % "
             << pace << " | stars " << pace << " |";
    body << "\n";
    // Five fixed columns and five for each pace, the same as the header above; a column added
    // there has to be counted here too, or the Markdown table breaks.
    for (size_t column = 0; column < 5 + 5 * paces.size(); ++column) body << "|---";
    body << "|\n";
    for (auto& [key, info] : levels) {
        body << "| " << key.mode << " | " << key.level << " | " << info.rows << "x" << info.cols
             << " | " << info.gravity << " | " << Fixed(info.limit, 0) << " |";
        for (double pace : paces) {
            const auto& plays = At(info, pace);
            auto stars = Column(plays, [](const Play& p) { return p.stars; });
            // A level without plays at this pace has no smallest element to read, so it shows 0
            // stars.
            double few = stars.empty() ? 0 : *std::min_element(stars.begin(), stars.end());
            double most = stars.empty() ? 0 : *std::max_element(stars.begin(), stars.end());
            body << " " << Wins(plays) << "/" << plays.size() << " | "
                 << Fixed(Median(Column(plays, [](const Play& p) { return p.swaps; })), 1) << " | "
                 << Fixed(Median(Column(plays, [](const Play& p) { return p.stuck; })), 1) << " | "
                 << Fixed(100 * MedianShare(info, pace), 0) << " | " << few
                 << (few == most ? "" : "-" + Fixed(most, 0)) << " |";
        }
        body << "\n";
    }

    // Out of line: lost at the quickest pace, swaps that fall away, a trivial level, a step down
    // in the climb.
    const double quickest = paces.empty() ? 0 : paces.front();
    for (const std::string& mode : modes) {
        // -1 means no earlier level in this mode, so the first one has nothing to fall from.
        double lastSwaps = -1;
        for (auto& [key, info] : levels) {
            if (key.mode != mode) continue;
            const auto& quick = At(info, quickest);
            double swaps = Median(Column(quick, [](const Play& p) { return p.swaps; }));
            std::string name = mode + " " + std::to_string(key.level) + ": ";
            // A wrong pick is the person's slip, not the level's doing.
            std::set<std::string> how;
            // The set names each way of losing once, however many games ended so.
            for (const Play& p : quick)
                if (!p.won && p.result != "wrong pick") how.insert(p.result);
            if (!how.empty()) {
                std::string list;
                for (auto& h : how) list += (list.empty() ? "" : ", ") + h;
                outOfLine.push_back(name + "lost at " + Fixed(quickest) + " s per pair (" + list +
                                    ")");
            }
            // A fall of one swap is let pass: from 5 to 4 is fine, from 5 to 3.5 is listed.
            if (lastSwaps >= 0 && swaps < lastSwaps - 1)
                outOfLine.push_back(name + "median swaps fall from " + Fixed(lastSwaps) + " to " +
                                    Fixed(swaps));
            // The first three levels are allowed to be this easy.
            if (key.level > 3 && Trivial(quick))
                outOfLine.push_back(name + "trivial: never stuck and under 30% of the clock");
            // Updated after a reported fall as well, so each level is compared with its neighbour
            // and one drop isn't listed again for later levels.
            lastSwaps = swaps;
        }
    }
    body << "\n## Out of line\n\n";
    for (const std::string& line : outOfLine) body << "- " << line << "\n";
    if (outOfLine.empty()) body << "None.\n";
    if (!errors.empty()) {
        body << "\n## Error-log lines\n\n";
        for (auto& e : errors) body << "- " << e << "\n";
    }

    md << "## Targets missed\n\n";
    for (const std::string& m : misses) md << "- " << m << "\n";
    if (misses.empty()) md << "None.\n";
    md << "\n" << body.str();

    std::ofstream out(argv[2]);
    out << md.str();
    // A file that couldn't be opened also ends up here, since writing to a failed stream does
    // nothing and leaves it failed.
    if (!out) {
        std::fprintf(stderr, "balance_report: cannot write %s\n", argv[2]);
        return 1;
    }
    // Missed targets don't change the exit code; they are only told on the page.
    return 0;
}
