#include "app/App.h"

#include <cstdio>

namespace onet {
int RunApp(int, char**) {
    std::puts("onet");
    return 0;
}
}  // namespace onet
