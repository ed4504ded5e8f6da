#pragma once
// The home screen's controller: its panels, the music and sound switches, the
// rating and social links, the version label, and the six mode buttons that
// record the mode and leave for the play screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameTypes.h"

namespace onet {

class HomeMenu : public engine::Component {
    ONET_COMPONENT(HomeMenu)
public:
    engine::Object* UI = nullptr;
    engine::Object* Classic = nullptr;
    engine::Object* Arcade = nullptr;
    engine::Object* Loading = nullptr;
    std::string faceBookLink = "your facebook link";
    std::string twitterLink = "your twitter link";
    // The buttons of the two links: a link that is not set (no web link) hides its button.
    engine::Object* faceBookButton = nullptr;
    engine::Object* twitterButton = nullptr;
    engine::Image* Sound = nullptr;
    engine::Sprite soundOff, soundOn;
    engine::Image* Music = nullptr;
    engine::Sprite musicOff, musicOn;
    engine::Text* version = nullptr;
    // The application store the rating link goes to.
    std::string storeHost = "play.google.com";

    std::string Validate() const override;

    void Facebook();
    void Twitter();
    void RateGame();
    void TurnMusic();
    void TurnSound();
    void OpenClassicEasy();
    void OpenClassicMedium();
    void OpenClassicHard();
    void OpenArcadeNoMistake();
    void OpenArcadeExplosion();
    void OpenArcadeTimeChallenge();
    // The day's board: the same for every player today.
    void OpenDaily();
    void LoadPlay();

    // The store page of this application, where players rate it.
    std::string RatingLink() const;
    void CentreLinks();
    // Between the centres of two link buttons, as a share of their row's width.
    static constexpr float kLinkSpacing = 0.3f;

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenMode(GameMode mode);
    engine::Routine LoadScene();
};

}  // namespace onet
