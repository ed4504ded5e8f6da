#pragma once
// The video-advert network as the game sees it: named placements that are
// ready or not, shown with a callback that gets how the video ended. The
// callback runs on the frame loop.
#include <functional>
#include <string>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };
using ShowCallback = std::function<void(ShowResult result)>;

class VideoAds {
public:
    virtual ~VideoAds() = default;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // The network's default placement.
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placementId, ShowCallback onResult) = 0;
    // The default placement, with nobody told how it ended.
    virtual void Show() = 0;
};

}  // namespace engine
