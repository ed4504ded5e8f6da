#include "engine/gfx/Occlusion.h"

#include <algorithm>

namespace engine {

std::vector<bool> FindCovered(const std::vector<Footprint>& items,
                              std::vector<PixelEdges>& solids) {
    std::vector<bool> covered(items.size(), false);
    solids.clear();
    // From the last item back, so each one meets only what is drawn over it.
    for (std::size_t i = items.size(); i-- > 0;) {
        const Footprint& item = items[i];
        covered[i] = item.coverable &&
                     std::any_of(solids.begin(), solids.end(),
                                 [&](const PixelEdges& s) { return item.bounds.Inside(s); });
        if (!covered[i] && item.solid) solids.push_back(*item.solid);
    }
    return covered;
}

}  // namespace engine
