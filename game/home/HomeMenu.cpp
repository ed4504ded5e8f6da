#include "game/home/HomeMenu.h"

#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/OpenUrl.h"
#include "engine/store/Store.h"
#include "game/ads/PlexaController.h"
#include "game/daily/DailyPlay.h"
#include "game/progress/GlobalValue.h"
#include "game/sound/SoundManager.h"

namespace onet {
namespace {
void Click() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
}
void Show(engine::Object* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
void ShowSprite(engine::Image* holder, const engine::Sprite& sprite) {
    if (holder) holder->sprite = sprite;
}
}  // namespace

ONET_TYPE_TABLE(HomeMenu)

void HomeMenu::Describe(engine::Schema<HomeMenu>& s) {
    s.Field("UI", &HomeMenu::UI)
        .Field("Classic", &HomeMenu::Classic)
        .Field("Arcade", &HomeMenu::Arcade)
        .Field("Loading", &HomeMenu::Loading)
        .Field("faceBookLink", &HomeMenu::faceBookLink)
        .Field("twitterLink", &HomeMenu::twitterLink)
        .Field("faceBookButton", &HomeMenu::faceBookButton)
        .Field("twitterButton", &HomeMenu::twitterButton)
        .Field("Sound", &HomeMenu::Sound)
        .Field("soundOff", &HomeMenu::soundOff)
        .Field("soundOn", &HomeMenu::soundOn)
        .Field("Music", &HomeMenu::Music)
        .Field("musicOff", &HomeMenu::musicOff)
        .Field("musicOn", &HomeMenu::musicOn)
        .Field("version", &HomeMenu::version)
        .Field("storeHost", &HomeMenu::storeHost)
        .Method("Facebook", &HomeMenu::Facebook)
        .Method("Twitter", &HomeMenu::Twitter)
        .Method("RateGame", &HomeMenu::RateGame)
        .Method("TurnMusic", &HomeMenu::TurnMusic)
        .Method("TurnSound", &HomeMenu::TurnSound)
        .Method("OpenClassicEasy", &HomeMenu::OpenClassicEasy)
        .Method("OpenClassicMedium", &HomeMenu::OpenClassicMedium)
        .Method("OpenClassicHard", &HomeMenu::OpenClassicHard)
        .Method("OpenArcadeNoMistake", &HomeMenu::OpenArcadeNoMistake)
        .Method("OpenArcadeExplosion", &HomeMenu::OpenArcadeExplosion)
        .Method("OpenArcadeTimeChallenge", &HomeMenu::OpenArcadeTimeChallenge)
        .Method("OpenDaily", &HomeMenu::OpenDaily)
        .Method("LoadPlay", &HomeMenu::LoadPlay);
}

// The rating link is built from the host, so the host alone must be given.
std::string HomeMenu::Validate() const {
    if (storeHost.empty() || storeHost.find_first_of("/:?#@ \t") != std::string::npos)
        return "storeHost must be a bare host name such as play.google.com, not \"" + storeHost +
               "\"";
    return {};
}

void HomeMenu::Awake() {
    Show(UI, true);
    Show(Classic, false);
    Show(Arcade, false);
    Show(Loading, false);
}

void HomeMenu::Start() {
    if (GlobalValue::isMusic) {
        ShowSprite(Music, musicOn);
        SoundManager::SetMusicVolume(1);
    } else {
        ShowSprite(Music, musicOff);
        SoundManager::SetMusicVolume(0);
    }
    ShowSprite(Sound, GlobalValue::isSound ? soundOn : soundOff);
    // A button that would open nothing is not offered.
    Show(faceBookButton, engine::IsWebLink(faceBookLink));
    Show(twitterButton, engine::IsWebLink(twitterLink));
    CentreLinks();
    // Named, not a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + temporary.
    const std::string number = engine::AppVersion();
    if (version) version->text = "v" + number;
    if (PlexaController::instance) PlexaController::instance->ShowBanner();
    // Back home, no daily is in progress. The page opened on a day's challenge (?daily=) plays
    // it at once, one time.
    GlobalValue::dailyDate = 0;
    if (std::optional<DailyDate> asked = DateFromNumber(GlobalValue::dailyToOpen)) {
        GlobalValue::dailyToOpen = 0;
        ChooseDaily(*asked);
        LoadPlay();
    }
}

// The link buttons left on their row stand side by side about its middle, however many are shown.
void HomeMenu::CentreLinks() {
    engine::Object* row = faceBookButton ? faceBookButton->Parent() : nullptr;
    if (!row) return;
    std::vector<engine::Object*> shown;
    for (const auto& child : row->Children())
        if (child->ActiveSelf() && child->HasRect()) shown.push_back(child.get());
    const float middle = (static_cast<float>(shown.size()) - 1) / 2;
    for (size_t k = 0; k < shown.size(); ++k) {
        engine::RectLayout rect = shown[k]->Rect();
        rect.anchor.x = 0.5f + (static_cast<float>(k) - middle) * kLinkSpacing;
        shown[k]->SetRect(rect);
    }
}

void HomeMenu::Facebook() {
    Click();
    engine::OpenUrl(faceBookLink);
}

void HomeMenu::Twitter() {
    engine::OpenUrl(twitterLink);
}

void HomeMenu::RateGame() {
    Click();
    engine::OpenUrl(RatingLink());
}

std::string HomeMenu::RatingLink() const {
    return "https://" + storeHost + "/store/apps/details?id=" + engine::AppIdentifier();
}

void HomeMenu::TurnMusic() {
    Click();
    GlobalValue::TurnMusic(engine::StoreOf(*GetWorld()));
    ShowSprite(Music, GlobalValue::isMusic ? musicOn : musicOff);
    SoundManager::SetMusicVolume(GlobalValue::isMusic ? 1 : 0);
}

// The click comes after the change: switching the sound off makes no audible click.
void HomeMenu::TurnSound() {
    GlobalValue::TurnSound(engine::StoreOf(*GetWorld()));
    ShowSprite(Sound, GlobalValue::isSound ? soundOn : soundOff);
    SoundManager::SetSoundVolume(GlobalValue::isSound ? 1 : 0);
    Click();
}

void HomeMenu::OpenMode(GameMode mode) {
    Click();
    GlobalValue::Mode(mode);
    // A mode's button plays its run; a level of the map is chosen there.
    GlobalValue::chosenLevel = 0;
    LoadPlay();
}

void HomeMenu::OpenClassicEasy() {
    OpenMode(GameMode::ClassicEasy);
}
void HomeMenu::OpenClassicMedium() {
    OpenMode(GameMode::ClassicMedium);
}
void HomeMenu::OpenClassicHard() {
    OpenMode(GameMode::ClassicHard);
}
void HomeMenu::OpenArcadeNoMistake() {
    OpenMode(GameMode::NoMistake);
}
void HomeMenu::OpenArcadeExplosion() {
    OpenMode(GameMode::Explosion);
}
void HomeMenu::OpenArcadeTimeChallenge() {
    OpenMode(GameMode::TimeChallenge);
}

void HomeMenu::OpenDaily() {
    Click();
    ChooseDaily(Today());
    LoadPlay();
}

// The load runs on this controller, not on the loading panel: hiding the panel doesn't stop it.
void HomeMenu::LoadPlay() {
    Show(Loading, true);
    StartRoutine(LoadScene());
}

engine::Routine HomeMenu::LoadScene() {
    co_await engine::Seconds(5.0);
    GetWorld()->LoadScene("play");
}

}  // namespace onet
