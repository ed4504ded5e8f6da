/*
 * Turns text boards into positions standing on a live game board. Reading gives plain BoardFile
 * values; building one brings up a store, templates and a world, steps frames until the board has
 * a pitch, starts play, then lays the file's pictures over the dealt tiles. Each set-up step
 * returns an error string, empty on success, and the first failure ends the build.
 */
#include "bench/BoardFiles.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/data/SceneReader.h"
#include "game/Register.h"
#include "game/board/MatrixDefault.h"
#include "game/control/GameManager.h"

namespace onet::bench {
namespace {

constexpr double kFrame = 1.0 / 60;  // the headless frame
constexpr double kFreezeBy = 3.0;    // the board freezes after one second; give up well after

// A play screen reduced to what a board needs: the game controller and one Large board on the
// canvas, without gravity, dealt from up to 30 pictures as the board files are.
const char* SceneText() {
    return R"({"objects": [
  {"name": "Managers", "components": [{"type": "GameManager", "FloatingText": null}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Levels", "rect": {"fill": [1, 1]}, "children": [
      {"template": "templates/Board", "name": "Board", "set": {"HandleGameplay": {
        "Mode": "ClassicEasy", "_ArcadeGravityDirection": "None", "matrixSize": "Large",
        "maxTypeOfItems": 30, "timer": 300}}}
    ]}
  ]}
]})";
}

// Log lines go to a capture while the game sets up (it names every tile it checks); the
// errors among them explain a failed set-up.
class QuietLog {
public:
    QuietLog() { engine::SetLogEcho(false); }
    ~QuietLog() { engine::SetLogEcho(true); }
    // Joins the captured errors as "a; b"; an empty result means none were logged, which Build
    // tests for.
    std::string Errors() const {
        std::string all;
        for (const std::string& e : capture_.Errors()) all += (all.empty() ? "" : "; ") + e;
        return all;
    }

private:
    engine::LogCapture capture_;
};

}  // namespace

std::vector<BoardFile> ReadLargeBoards(const std::string& folder) {
    std::vector<std::string> paths;
    // With an error code, a folder that can't be opened gives an end iterator, so the loop is
    // skipped and the result is an empty list.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            paths.push_back(entry.path().string());
    if (ec) std::cerr << folder << ": cannot list the board files (" << ec.message() << ")\n";
    // Directory order is unspecified; sorting gives the same sequence on every run.
    std::sort(paths.begin(), paths.end());

    std::vector<BoardFile> boards;
    const BoardShape large{MatrixDefault::LargeRow, MatrixDefault::LargeColumn};
    for (const std::string& path : paths) {
        BoardFile file;
        if (std::string error = ReadBoardFile(path, large, file); !error.empty()) {
            std::cerr << error << "\n  skipping the board "
                      << std::filesystem::path(path).stem().string() << "\n";
            continue;
        }
        boards.push_back(std::move(file));
    }
    return boards;
}

std::unique_ptr<FixedPosition> FixedPosition::Build(const BoardFile& file, std::string& error) {
    RegisterGameTypes();
    // The constructor is private, so make_unique can't reach it.
    std::unique_ptr<FixedPosition> position(new FixedPosition);
    QuietLog quiet;
    error = position->SetUp(file);
    if (error.empty()) return position;
    // The capture is read while quiet still lives, adding the game's own errors to the reason.
    if (std::string logged = quiet.Errors(); !logged.empty()) error += " (" + logged + ")";
    return nullptr;
}

FixedPosition::~FixedPosition() {
    // Components talk to the store while they are torn down.
    world_.reset();
}

std::string FixedPosition::SetUp(const BoardFile& file) {
    store_ = engine::Store::OpenInMemory();
    templates_ = std::make_unique<engine::TemplateLibrary>(ONET_ASSETS_DIR);
    world_ = std::make_unique<engine::World>();
    // The world only borrows the store, which therefore has to outlive it.
    world_->Services().store = store_.get();

    std::vector<std::unique_ptr<engine::Object>> roots;
    const std::string sceneName = "fixed board " + file.name;
    if (std::string error = engine::ReadSceneText(SceneText(), sceneName, *templates_, roots);
        !error.empty())
        return error;
    for (auto& root : roots) world_->AddRoot(std::move(root));

    // The static slots are read only after the roots have joined the world; a null one means that
    // component didn't come up.
    board_ = HandleGameplay::Instance;
    if (!board_ || !GameManager::Instance)
        return sceneName + ": no board or no game controller came up";
    rows_ = board_->Rows();
    cols_ = board_->Columns();
    // Lay walks the file and cells_ with the same r and c, so both grids must have the same size.
    if (rows_ != file.rows || cols_ != file.cols)
        return sceneName + ": the board has " + std::to_string(rows_) + " × " +
               std::to_string(cols_) + " cells, the file " + std::to_string(file.rows) + " × " +
               std::to_string(file.cols);
    if (std::string error = StepUntilFrozen(); !error.empty()) return sceneName + ": " + error;
    // Play starts while the full deal still stands; Lay takes tiles off only afterwards.
    GameManager::Instance->StartGame();
    if (std::string error = Lay(file); !error.empty()) return sceneName + ": " + error;
    return {};
}

std::string FixedPosition::StepUntilFrozen() {
    while (board_->Pitch() <= 0 && world_->Time() < kFreezeBy) world_->Step(kFrame);
    // The loop also ends at the time limit, about 180 frames, so the pitch is tested again to tell
    // the two exits apart.
    if (board_->Pitch() <= 0) return "the board never measured its pitch";
    return {};
}

// As the script driver's layout command does it: a free cell loses its tile for good, as a
// resolved tile does, and every other tile shows the file's picture.
std::string FixedPosition::Lay(const BoardFile& file) {
    // Row by row: with 9 columns, cell (2, 3) is index 2 * 9 + 3 = 21. Slots start null so that
    // unfilled ones can be counted.
    cells_.assign(static_cast<size_t>(rows_ * cols_), nullptr);
    for (OnetItem* tile : board_->onetItems) {
        int r, c;
        CellOf(*tile, r, c);
        // Checked before indexing, as a cell outside the grid would write past the array or into
        // another row.
        if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return "a tile stands outside the grid";
        cells_[static_cast<size_t>(r * cols_ + c)] = tile;
    }
    // The loop below uses every slot's tile without a null test, so a single gap ends the set-up
    // here.
    if (std::count(cells_.begin(), cells_.end(), nullptr) > 0)
        return "some cell has no tile after the deal";

    const std::vector<engine::Sprite>& sprites = board_->itemSprites;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            // A reference to the slot, so clearing it below changes cells_ itself.
            OnetItem*& tile = cells_[static_cast<size_t>(r * cols_ + c)];
            const int id = file.Id(r, c);
            if (id >= 0) {
                // The picture wraps round but the id doesn't: with 30 sprites, id 31 shows sprite
                // 1 and is still passed on as 31.
                engine::Sprite sprite = sprites.empty()
                                            ? engine::Sprite{}
                                            : sprites[static_cast<size_t>(id) % sprites.size()];
                tile->Init(sprite, id, false, false);
                continue;
            }
            board_->TakeOff(tile);
            // Leaves no pointer to a removed tile behind; TileAt then reports the cell as free.
            tile = nullptr;
        }
    }
    // Carries out pending removals now, so they don't fall into a later step.
    world_->FlushDestroyed();
    return {};
}

OnetItem* FixedPosition::TileAt(int r, int c) const {
    // Off the grid answers like a free cell, so callers may probe past an edge but can't tell the
    // two apart.
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return nullptr;
    return cells_[static_cast<size_t>(r * cols_ + c)];
}

void FixedPosition::CellOf(const OnetItem& tile, int& r, int& c) const {
    // Works from the tile's present centre, not from cells_, so Lay can use it to fill that table.
    board_->NearestCell(tile.Centre(), r, c);
}

}  // namespace onet::bench
