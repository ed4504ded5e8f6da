#include "game/home/Loading.h"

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

}  // namespace onet
