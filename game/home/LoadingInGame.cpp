/*
 * Runs two routines side by side from Start: one animates the label without end, the other waits
 * and then loads the scene. Neither waits for the other, so the load can cut the dots off at any
 * frame.
 */
#include "game/home/LoadingInGame.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/ui/Language.h"

namespace onet {

void LoadingInGame::Start() {
    StartRoutine(LoadInGame());
    StartRoutine(InGame());
}

void LoadingInGame::Write(const char* dots) {
    if (loadingText) loadingText->text = engine::Translate("loading") + dots;
}

// The scene's own text stays for the first half second.
engine::Routine LoadingInGame::LoadInGame() {
    co_await engine::Seconds(0.5);
    for (;;) {
        // The line break belongs to the frame, so the empty last one drops the second line too; a
        // full cycle takes 4 x 0.5 = 2 seconds.
        for (const char* dots : {"\n.", "\n..", "\n...", ""}) {
            Write(dots);
            co_await engine::Seconds(0.5);
        }
    }
}

engine::Routine LoadingInGame::InGame() {
    int seconds = engine::RandomRange(6, 15);
    co_await engine::Seconds(seconds);
    GetWorld()->LoadScene(1);
}

ONET_TYPE_TABLE(LoadingInGame)

void LoadingInGame::Describe(engine::Schema<LoadingInGame>& s) {
    s.Field("loadingText", &LoadingInGame::loadingText);
}

}  // namespace onet
