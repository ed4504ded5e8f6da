#pragma once
namespace onet {
// Makes every component type of the game known to scene files.
void RegisterGameTypes();

// One per subsystem, each in its own folder.
void RegisterControlTypes();
void RegisterBoardTypes();
void RegisterTileTypes();
void RegisterProgressTypes();
void RegisterUiTypes();
void RegisterSoundTypes();
void RegisterHomeTypes();
void RegisterAdsTypes();
void RegisterDailyTypes();
void RegisterTeachTypes();
void RegisterSettingsTypes();
}  // namespace onet
