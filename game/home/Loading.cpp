/*
 * Cycles the label through the translated word with no dots, then one, two and three, rebuilding
 * the whole text at each step and holding it for `time` seconds.
 */
#include "game/home/Loading.h"

#include "engine/data/Schema.h"
#include "engine/ui/Language.h"

namespace onet {

void Loading::Write(const char* dots) {
    if (text) text->text = engine::Translate("loading") + dots;
}

engine::Routine Loading::LoadingCo() {
    for (;;) {
        for (const char* dots : {"", ".", "..", "..."}) {
            Write(dots);
            co_await engine::Seconds(time);
        }
    }
}

ONET_TYPE_TABLE(Loading)

void Loading::Describe(engine::Schema<Loading>& s) {
    s.Field("text", &Loading::text);
}

}  // namespace onet
