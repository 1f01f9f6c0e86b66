#pragma once
// Exit codes of the `playhouse` executable.
namespace app {

inline constexpr int kExitOk = 0;
// The run could not do everything it was asked (e.g. the screenshot could not be written).
inline constexpr int kExitFailed = 1;
// Bad command line or script: reported before anything runs.
inline constexpr int kExitUsage = 2;
// A script named an object (@NAME) that could not be found when its command ran.
inline constexpr int kExitUnresolved = 3;
// A headless run met a broken or missing asset (a sprite, sound or the font): it played on with the
// placeholder and logged an error line for it. Failures (1) take precedence, then this, then 3.
inline constexpr int kExitBrokenAsset = 4;

}  // namespace app
