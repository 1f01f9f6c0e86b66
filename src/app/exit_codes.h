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

}  // namespace app
