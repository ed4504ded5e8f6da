#include "game/home/Loading.h"

#include "engine/data/Schema.h"

namespace onet {

void Loading::Write(const char* frame) {
    if (text) text->text = frame;
}

engine::Routine Loading::LoadingCo() {
    for (;;) {
        for (const char* frame : {"LOADING", "LOADING.", "LOADING..", "LOADING..."}) {
            Write(frame);
            co_await engine::Seconds(time);
        }
    }
}

ONET_TYPE_TABLE(Loading)

void Loading::Describe(engine::Schema<Loading>& s) {
    s.Field("text", &Loading::text);
}

}  // namespace onet
