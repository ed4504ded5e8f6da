#pragma once
// The play screen's video offers: a watch button asks the ad controller for a
// rewarded video, and when one has been watched the VidroAds whose button started
// it pays out swaps, hints or a fresh time limit, chosen by its object's name and
// by the name its last watch button passed.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace onet {

class VidroAds : public engine::Component {
    ONET_COMPONENT(VidroAds)
public:
    static VidroAds* instance;

    engine::AudioClip soundReward;
    engine::Object* AddTimeMenu = nullptr;

    void ShowRewardVideo(const std::string& typeBtton);
    void FinishVideoADS();
    void AddSwaps(int num);
    void AddHints(int num);
    // A new limit of `time` seconds from now, not an extension of the old one.
    void AddTime(int time);
    void CloseMenuAds();
    void NoAddTimeButton();

    const std::string& NameButton() const { return nameButton; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Fixed by the component; scenes can't change them.
    int swapReward = 1;
    int hintReward = 1;
    int timeReward = 201;
    std::string nameButton;
};

}  // namespace onet
