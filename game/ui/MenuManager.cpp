/*
 * Switches the play screen's panels as buttons and game events arrive. Button handlers play the
 * click and hand the work to GameManager, the ones that leave the level raising Loading first. At
 * the end of a level the callbacks start a routine that changes the panels after 1 or 1.5 seconds,
 * while the adverts are asked for at once. Panels, managers and the advert controller are tested
 * for null before use, so a scene may leave any of them unset.
 */
#include "game/ui/MenuManager.h"

#include "engine/data/Schema.h"
#include "engine/store/Store.h"
#include "game/ads/PlexaController.h"
#include "game/control/GameManager.h"
#include "game/daily/DailyPlay.h"
#include "game/progress/GlobalValue.h"
#include "game/sound/SoundManager.h"
#include "game/ui/GUI_UI.h"

namespace onet {

MenuManager* MenuManager::Instance = nullptr;

namespace {
void Show(engine::Object* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
void Click() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
}
void AskBanner() {
    if (PlexaController::instance) PlexaController::instance->ShowBanner();
}
void HideBanner() {
    if (PlexaController::instance) PlexaController::instance->HideBanner();
}
void AskInterstitial() {
    if (PlexaController::instance) PlexaController::instance->ShowInterstitial();
}
}  // namespace

ONET_TYPE_TABLE(MenuManager)

void MenuManager::Describe(engine::Schema<MenuManager>& s) {
    s.Field("GUI_StartUI", &MenuManager::GUI_StartUI)
        .Field("GUI_UI", &MenuManager::GUI_UI)
        .Field("GUI_Success", &MenuManager::GUI_Success)
        .Field("GUI_Pause", &MenuManager::GUI_Pause)
        .Field("GUI_OutOfSwap", &MenuManager::GUI_OutOfSwap)
        .Field("GUI_ShowRunOutOfTime", &MenuManager::GUI_ShowRunOutOfTime)
        .Field("GUI_CantLinkItems", &MenuManager::GUI_CantLinkItems)
        .Field("GUI_WIN", &MenuManager::GUI_WIN)
        .Field("GUI_Daily", &MenuManager::GUI_Daily)
        .Field("GUI_VideoAdsLives", &MenuManager::GUI_VideoAdsLives)
        .Field("GUI_VideoAdsHints", &MenuManager::GUI_VideoAdsHints)
        .Field("Loading", &MenuManager::Loading)
        .Field("swapCantLinkUI", &MenuManager::swapCantLinkUI)
        .Field("noPairsReason", &MenuManager::noPairsReason)
        .Field("Music", &MenuManager::Music)
        .Field("musicOn", &MenuManager::musicOn)
        .Field("musicOff", &MenuManager::musicOff)
        .Field("Sound", &MenuManager::Sound)
        .Field("soundOn", &MenuManager::soundOn)
        .Field("soundOff", &MenuManager::soundOff)
        .Method("PlayGame", &MenuManager::PlayGame)
        .Method("Restart", &MenuManager::Restart)
        .Method("Home", &MenuManager::Home)
        .Method("Next", &MenuManager::Next)
        .Method("LevelMap", &MenuManager::LevelMap)
        .Method("PlayFromLevel1", &MenuManager::PlayFromLevel1)
        .Method("Pause", &MenuManager::Pause)
        .Method("TurnMusic", &MenuManager::TurnMusic)
        .Method("TurnSound", &MenuManager::TurnSound)
        .Method("WIN", &MenuManager::WIN);
}

// PanelOverBoard walks this list as well, so a panel missing here would not hold back the board's
// keys. Entries may be null. The time offer is not in it, because it belongs to the GUI_UI
// component and is tested separately.
std::vector<std::pair<std::string, engine::Object*>> MenuManager::Panels() const {
    return {{"GUI_StartUI", GUI_StartUI},
            {"GUI_UI", GUI_UI},
            {"GUI_Success", GUI_Success},
            {"GUI_Pause", GUI_Pause},
            {"GUI_OutOfSwap", GUI_OutOfSwap},
            {"GUI_ShowRunOutOfTime", GUI_ShowRunOutOfTime},
            {"GUI_CantLinkItems", GUI_CantLinkItems},
            {"GUI_WIN", GUI_WIN},
            {"GUI_Daily", GUI_Daily},
            {"GUI_VideoAdsLives", GUI_VideoAdsLives},
            {"GUI_VideoAdsHints", GUI_VideoAdsHints},
            {"Loading", Loading}};
}

// Only the display starts visible. The start panel stays hidden until FinishInit, and hiding the
// rest here means a panel left active in the scene does not show over the board.
void MenuManager::Awake() {
    Instance = this;
    Show(GUI_StartUI, false);
    Show(GUI_UI, true);
    for (engine::Object* panel :
         {GUI_Success, GUI_Pause, GUI_OutOfSwap, GUI_ShowRunOutOfTime, GUI_CantLinkItems, GUI_WIN,
          GUI_VideoAdsLives, GUI_VideoAdsHints, Loading, noPairsReason, GUI_Daily})
        Show(panel, false);
}

// The icons and the music volume are taken from GlobalValue, so they agree with the player's
// setting before either button is pressed.
void MenuManager::Start() {
    if (GlobalValue::isMusic) {
        if (Music) Music->sprite = musicOn;
        SoundManager::SetMusicVolume(1);
    } else {
        if (Music) Music->sprite = musicOff;
        SoundManager::SetMusicVolume(0);
    }
    if (Sound) Sound->sprite = GlobalValue::isSound ? soundOn : soundOff;
}

void MenuManager::OnDestroy() {
    // Another manager may have taken Instance by now; clearing it without this test would drop the
    // newer one.
    if (Instance == this) Instance = nullptr;
}

void MenuManager::FinishInit() {
    Show(GUI_StartUI, true);
}

// The swap count is written once, as the panel opens; this label does not follow later changes of
// SwapLeft.
void MenuManager::ShowCantLinkBoard() {
    Show(GUI_CantLinkItems, true);
    if (swapCantLinkUI && GameManager::Instance)
        swapCantLinkUI->text = std::to_string(GameManager::Instance->SwapLeft);
}

void MenuManager::ShowRunOutOfSwap() {
    StartRoutine(DelayShowRunOutOfSwap());
    AskBanner();
}

// The reason line is part of the out-of-swap panel, so it can be switched on at once: it appears
// with the panel 1.5 seconds later.
void MenuManager::ShowNoPairsLeft() {
    Show(noPairsReason, true);
    ShowRunOutOfSwap();
}

// The game-over notification that follows asks for the ending's one interstitial.
void MenuManager::ShowRunOutOfTime() {
    StartRoutine(DelayShowRunOutOfTime());
    AskBanner();
}

// This only opens the offer. The clock stops because GUI_UI's Spend clears isPlaying after calling
// it; the same holds for the hints offer.
void MenuManager::ShowVideoAdsPanel() {
    Show(GUI_VideoAdsLives, true);
}
void MenuManager::ShowVideoAdsHints() {
    Show(GUI_VideoAdsHints, true);
}
// Narrower than PanelOverBoard: the start, result and loading panels do not count here.
// ActiveInHierarchy is asked, so a panel whose parent is hidden does not count either.
bool MenuManager::BoardCovered() const {
    // Before "::" the name GUI_UI means the class, although this class has a field of the same
    // name, because that lookup ignores variables.
    engine::Object* timeOffer = GUI_UI::instance ? GUI_UI::instance->AddTimeMenu : nullptr;
    for (engine::Object* panel :
         {GUI_Pause, GUI_CantLinkItems, GUI_VideoAdsLives, GUI_VideoAdsHints, timeOffer})
        if (panel && panel->ActiveInHierarchy()) return true;
    return false;
}

void MenuManager::CloseVideoOffers() {
    Show(GUI_VideoAdsLives, false);
    Show(GUI_VideoAdsHints, false);
}

// The start panel is not closed here but in IPlay.
void MenuManager::PlayGame() {
    Click();
    if (GameManager::Instance) GameManager::Instance->StartGame();
    HideBanner();
}

void MenuManager::Restart() {
    Click();
    // Raised before the manager is asked, so it is already up when the manager acts. In this class
    // only Awake takes it down, and the same goes for the next four handlers.
    Show(Loading, true);
    if (GameManager::Instance) GameManager::Instance->Restart();
}

void MenuManager::Home() {
    Click();
    Show(Loading, true);
    if (GameManager::Instance) GameManager::Instance->Home();
}

void MenuManager::Next() {
    Click();
    Show(Loading, true);
    if (GameManager::Instance) GameManager::Instance->Next();
}

void MenuManager::LevelMap() {
    Click();
    Show(Loading, true);
    if (GameManager::Instance) GameManager::Instance->LevelMap();
}

void MenuManager::PlayFromLevel1() {
    Click();
    Show(Loading, true);
    if (GameManager::Instance) GameManager::Instance->PlayFromLevel1();
}

// Only passes the press on; the panel, the clock flag and the banner are switched in IPause.
void MenuManager::Pause() {
    Click();
    if (GameManager::Instance) GameManager::Instance->Pause();
}

void MenuManager::TurnMusic() {
    Click();
    // The setting changes first, and the icon and the volume are then both read from it, so they
    // cannot disagree. TurnSound keeps the same order.
    GlobalValue::TurnMusic(engine::StoreOf(*GetWorld()));
    if (Music) Music->sprite = GlobalValue::isMusic ? musicOn : musicOff;
    SoundManager::SetMusicVolume(GlobalValue::isMusic ? 1 : 0);
}

void MenuManager::TurnSound() {
    Click();
    GlobalValue::TurnSound(engine::StoreOf(*GetWorld()));
    if (Sound) Sound->sprite = GlobalValue::isSound ? soundOn : soundOff;
    SoundManager::SetSoundVolume(GlobalValue::isSound ? 1 : 0);
}

// Unlike ISuccess, this leads to the win panel whatever the level or mode, and after 1 second
// instead of 1.5.
void MenuManager::WIN() {
    StartRoutine(DelayWin());
    AskBanner();
    AskInterstitial();
}

void MenuManager::IPlay() {
    Show(GUI_StartUI, false);
}

void MenuManager::ISuccess() {
    StartRoutine(DelayISuccess());
    AskBanner();
    AskInterstitial();
}

// The pause button is a toggle keyed on whether the clock runs, not on the state.
void MenuManager::IPause() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (gm->isPlaying) {
        Show(GUI_Pause, true);
        gm->isPlaying = false;
        AskBanner();
    } else {
        Show(GUI_Pause, false);
        // UnPause runs while isPlaying is still false; the flag goes up only afterwards.
        gm->UnPause();
        gm->isPlaying = true;
        HideBanner();
    }
}

// Opens no panel of its own: the routine takes the display away, and the panel naming the cause
// comes from ShowRunOutOfTime or ShowRunOutOfSwap.
void MenuManager::IGameOver() {
    StartRoutine(DelayIGameOver());
    AskBanner();
    AskInterstitial();
}

engine::Routine MenuManager::DelayWin() {
    co_await engine::Seconds(1.0);
    Show(GUI_WIN, true);
}

engine::Routine MenuManager::DelayShowRunOutOfSwap() {
    co_await engine::Seconds(1.5);
    Show(GUI_OutOfSwap, true);
}

engine::Routine MenuManager::DelayShowRunOutOfTime() {
    co_await engine::Seconds(1.5);
    Show(GUI_ShowRunOutOfTime, true);
}

engine::Routine MenuManager::DelayISuccess() {
    co_await engine::Seconds(1.5);
    GameManager* gm = GameManager::Instance;
    // Chosen after the wait, from the state at that moment. With TotalLevel 100, level 99 opens
    // GUI_Success and level 100 opens GUI_WIN. A daily game without a GUI_Daily panel falls
    // through to the level test, and a missing manager gives GUI_WIN.
    if (IsDaily() && GUI_Daily)
        Show(GUI_Daily, true);
    else if (gm && gm->CurrentLevel < gm->TotalLevel)
        Show(GUI_Success, true);
    else
        Show(GUI_WIN, true);
}

engine::Routine MenuManager::DelayIGameOver() {
    // The same wait as the out-of-time and out-of-swap panels, so when started together the
    // display leaves as they arrive.
    co_await engine::Seconds(1.5);
    Show(GUI_UI, false);
}

}  // namespace onet
