/*
 * Moves between two panels, the question and the answer, and keeps at most one of them up: each
 * step hides the other before it shows its own. Only ResetAll touches the store; asking and
 * cancelling change nothing but the panels. Either panel may be unset, and Show then skips it.
 */
#include "game/home/Reset.h"

#include "engine/data/Schema.h"
#include "engine/store/Store.h"
#include "game/progress/GlobalValue.h"
#include "game/sound/SoundManager.h"

namespace onet {
namespace {
void Show(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void Reset::OnEnable() {
    Show(confirm, false);
    Show(done, false);
}

void Reset::AskReset() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
    Show(done, false);
    Show(confirm, true);
}

void Reset::CancelReset() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
    Show(confirm, false);
}

void Reset::ResetAll() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
    GlobalValue::DeleteAll(engine::StoreOf(*GetWorld()));
    Show(confirm, false);
    Show(done, true);
    // Without a `done` panel there is nothing to take down later, so no wait is started.
    if (done) StartRoutine(HideDone());
}

engine::Routine Reset::HideDone() {
    co_await engine::Seconds(doneSeconds);
    Show(done, false);
}

ONET_TYPE_TABLE(Reset)

void Reset::Describe(engine::Schema<Reset>& s) {
    s.Field("confirm", &Reset::confirm)
        .Field("done", &Reset::done)
        .Field("doneSeconds", &Reset::doneSeconds)
        .Method("AskReset", &Reset::AskReset)
        .Method("CancelReset", &Reset::CancelReset)
        .Method("ResetAll", &Reset::ResetAll);
}

}  // namespace onet
