// The game's real assets, broken one way at a time the way hand edits and hostile files
// break them: truncated, wrong types, huge and negative numbers, missing and cyclic
// templates, bytes that are not UTF-8, deep nesting. Each broken copy is played in a child
// process: the game must refuse it with a message naming the broken file, or play it
// normally. A crash, a hang or a refusal that names no file fails the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/SceneReader.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/store/Store.h"
#include "game/Register.h"
#include "game/progress/GlobalValue.h"
#include "tests/TempDir.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;
using onet::GameMode;

struct Mutation {
    std::string file;  // under assets/, e.g. "templates/Tile.json"
    std::string what;
    std::string text;  // the file's new content
};

// How a child process ended.
enum Outcome { kPlayed = 0, kRefusedNamingFile = 10, kRefusedNamingNoFile = 11 };

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every value in the tree with its pointer, parents before children.
void Walk(const Json& j, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    out.push_back(at);
    if (j.is_object())
        for (auto& [k, v] : j.items()) Walk(v, at / k, out);
    else if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) Walk(j[i], at / i, out);
}

// Up to `count` entries spread evenly over the list, always the same ones.
template <class T>
std::vector<T> Spread(const std::vector<T>& all, size_t count) {
    std::vector<T> picked;
    for (size_t k = 0; k < count && k < all.size(); ++k)
        picked.push_back(all[k * all.size() / std::min(count, all.size())]);
    return picked;
}

std::string WrongType(const Json& v) {
    if (v.is_number()) return "\"7\"";
    if (v.is_string()) return "7";
    if (v.is_boolean()) return "\"yes\"";
    if (v.is_array()) return "{\"a\": 1}";
    if (v.is_object()) return "[1]";
    return "true";
}

std::vector<Mutation> MutationsOf(const std::string& file, const std::string& text) {
    std::vector<Mutation> out;
    auto add = [&](const std::string& what, const std::string& t) {
        out.push_back({file, what, t});
    };
    // As text.
    for (size_t cut : {text.size() / 3, 2 * text.size() / 3, text.size() - 1})
        add("cut at byte " + std::to_string(cut), text.substr(0, cut));
    size_t quote = text.find('"', text.size() / 2);
    add("bytes that are not UTF-8 in a text",
        text.substr(0, quote + 1) + "\xff\xfe\xc3" + text.substr(quote + 1));

    // As a tree.
    const Json tree = Json::parse(text);
    std::vector<Json::json_pointer> all, numbers, keys, templates;
    Walk(tree, Json::json_pointer(), all);
    const std::string own = file.substr(0, file.size() - 5);  // "templates/Tile"
    for (auto& p : all) {
        const Json& v = tree.at(p);
        if (v.is_number()) numbers.push_back(p);
        if (!p.empty() && tree.at(p.parent_pointer()).is_object()) keys.push_back(p);
        bool namesTemplate =
            v.is_string() && p.back() != "name" && p.back() != "type" &&
            (p.back() == "template" || fs::exists(fs::path(ONET_ASSETS_DIR) / "templates" /
                                                  (v.get<std::string>() + ".json")));
        if (namesTemplate) templates.push_back(p);
    }
    auto with = [&](const Json::json_pointer& p, const std::string& value) {
        Json t = tree;
        t[p] = Json::parse(value);
        return t.dump(1);
    };
    for (auto& p : Spread(numbers, 2))
        for (const char* n : {"4294967302", "-2147483649", "1e300", "-1", "0"})
            add(p.to_string() + " = " + n, with(p, n));
    for (auto& p : Spread(std::vector<Json::json_pointer>(all.begin() + 1, all.end()), 3))
        add(p.to_string() + " of the wrong type", with(p, WrongType(tree.at(p))));
    for (auto& p : Spread(keys, 2)) {
        Json t = tree;
        t[p.parent_pointer()].erase(p.back());
        add(p.to_string() + " removed", t.dump(1));
    }
    for (auto& p : Spread(templates, 2)) {
        add(p.to_string() + " names a missing template", with(p, "\"templates/Nowhere\""));
        if (file.rfind("scenes/", 0) != 0)
            add(p.to_string() + " names its own file", with(p, "\"" + own + "\""));
    }
    if (file.rfind("scenes/", 0) != 0) {
        Json t = tree;
        t["children"].push_back({{"name", "Again"}, {"template", own}});
        add("a child copies its own file", t.dump(1));
    }
    // Nesting far past the limit, under the file's first object.
    Json t = tree;
    Json& first = t.contains("objects") ? t["objects"][0] : t;
    if (!first.contains("children")) first["children"] = Json::array();
    first["children"].insert(first["children"].begin(), Json{{"name", "DeepChainHere"}});
    std::string chain;
    for (int k = 0; k < 100'000; ++k) chain += R"({"name":"N","children":[)";
    chain += R"({"name":"N"})";
    for (int k = 0; k < 100'000; ++k) chain += "]}";
    std::string deep = t.dump();
    const std::string mark = R"({"name":"DeepChainHere"})";
    add("children nested 100000 deep", deep.replace(deep.find(mark), mark.size(), chain));
    return out;
}

// The scenes that read a file, in the order a player meets them: the home screen, then
// the file's own scene, or the play screen in the mode of its level set (the play screen
// reads every level set and through them every template), then home again.
std::vector<std::pair<std::string, GameMode>> VisitsFor(const std::string& file) {
    static const std::map<std::string, GameMode> modes = {
        {"levels/ClassicEasy.json", GameMode::ClassicEasy},
        {"levels/ClassicMedium.json", GameMode::ClassicMedium},
        {"levels/ClassicHard.json", GameMode::ClassicHard},
        {"levels/ArcadeExplosion.json", GameMode::Explosion},
        {"levels/ArcadeNoMistake.json", GameMode::NoMistake},
        {"levels/ArcadeTimeChallenge.json", GameMode::TimeChallenge}};
    std::string scene = "play";
    GameMode mode = GameMode::ClassicEasy;
    if (auto m = modes.find(file); m != modes.end()) mode = m->second;
    if (file == "scenes/practice.json" || file == "scenes/bench_large.json")
        scene = fs::path(file).stem().string();
    return {{"Home", mode}, {scene, mode}, {"Home", mode}};
}

// In the child: the game's world on the broken assets, each scene loaded and played for
// two seconds; exits with an Outcome. Silent audio, so no sound is made at start-up.
[[noreturn]] void PlayInChild(const std::string& assets, const std::string& file) {
    engine::SetLogEcho(false);
    onet::RegisterGameTypes();
    onet::GlobalValue::ResetSession();
    engine::SeedRandom(1);
    auto store = engine::Store::OpenInMemory();
    engine::SilentAudio audio;
    engine::LogCapture log;
    {
        engine::TemplateLibrary templates(assets);
        engine::World world;
        world.Services().store = store.get();
        engine::HandAudioTo(world, &audio);
        world.SetWindowSize(1080, 1920);
        world.SetSceneList({"Home", "play"});
        world.SetSceneSource(
            [&](const std::string& name, std::vector<std::unique_ptr<engine::Object>>& out) {
                return engine::ReadSceneFile(assets + "/scenes/" + name + ".json", templates, out);
            });
        for (auto& [scene, mode] : VisitsFor(file)) {
            onet::GlobalValue::Mode(mode);
            if (!world.LoadSceneNow(scene)) {
                std::string error = log.Errors().empty() ? "" : log.Errors().back();
                _exit(error.find(file) != std::string::npos ? kRefusedNamingFile
                                                            : kRefusedNamingNoFile);
            }
            for (int frame = 0; frame < 20; ++frame) world.Step(0.1);
        }
    }
    _exit(kPlayed);
}

struct Counts {
    int tried = 0, refused = 0, played = 0, crashed = 0;
};

TEST(MutationRun, EveryBrokenAssetIsRefusedByNameOrPlaysNormally) {
    const fs::path source = ONET_ASSETS_DIR;
    std::vector<Mutation> mutations;
    for (auto& e : fs::recursive_directory_iterator(source))
        if (e.is_regular_file() && e.path().extension() == ".json") {
            std::string file = fs::relative(e.path(), source).string();
            for (Mutation& m : MutationsOf(file, ReadAll(e.path())))
                mutations.push_back(std::move(m));
        }
    std::sort(mutations.begin(), mutations.end(), [](auto& a, auto& b) { return a.file < b.file; });

    onet::testing::TempDir work;
    Counts counts;
    std::vector<std::string> faults;
    struct Running {
        pid_t pid;
        size_t index;
        std::chrono::steady_clock::time_point started;
    };
    std::vector<Running> running;
    const size_t parallel = 4;
    size_t next = 0;
    auto finish = [&](const Running& r, int status) {
        const Mutation& m = mutations[r.index];
        ++counts.tried;
        if (WIFEXITED(status) && WEXITSTATUS(status) == kPlayed)
            ++counts.played;
        else if (WIFEXITED(status) && WEXITSTATUS(status) == kRefusedNamingFile)
            ++counts.refused;
        else if (WIFEXITED(status) && WEXITSTATUS(status) == kRefusedNamingNoFile)
            faults.push_back(m.file + " (" + m.what + "): refused without naming the file");
        else {
            ++counts.crashed;
            faults.push_back(m.file + " (" + m.what + "): " +
                             (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                  : "exit " + std::to_string(WEXITSTATUS(status))));
        }
    };
    while (next < mutations.size() || !running.empty()) {
        while (running.size() < parallel && next < mutations.size()) {
            const fs::path dir = fs::path(work.Path()) / std::to_string(next);
            fs::create_directories(dir);
            fs::copy(source, dir / "assets", fs::copy_options::recursive);
            std::ofstream(dir / "assets" / mutations[next].file, std::ios::binary)
                << mutations[next].text;
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) PlayInChild((dir / "assets").string(), mutations[next].file);
            running.push_back({pid, next++, std::chrono::steady_clock::now()});
        }
        for (size_t k = 0; k < running.size();) {
            int status = 0;
            pid_t done = waitpid(running[k].pid, &status, WNOHANG);
            if (done == 0 &&
                std::chrono::steady_clock::now() - running[k].started > std::chrono::seconds(60)) {
                kill(running[k].pid, SIGKILL);
                continue;  // reaped, as killed, on the next pass
            }
            if (done == 0) {
                ++k;
                continue;
            }
            finish(running[k], status);
            fs::remove_all(fs::path(work.Path()) / std::to_string(running[k].index));
            running.erase(running.begin() + static_cast<long>(k));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    std::printf("mutation run: %d tried, %d refused naming the file, %d played, %d crashed\n",
                counts.tried, counts.refused, counts.played, counts.crashed);
    EXPECT_EQ(counts.tried, static_cast<int>(mutations.size()));
    EXPECT_EQ(counts.crashed, 0);
    EXPECT_GT(counts.refused, 0);
    EXPECT_GT(counts.played, 0);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
