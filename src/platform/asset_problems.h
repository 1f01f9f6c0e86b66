#pragma once
// Broken or missing assets met since the last reset (sprites, sounds, the font). Each loader logs its
// own error line and goes on with its placeholder; the count only lets a headless run end with an
// exit code that says so, so a replay over a broken asset cannot pass as a clean one.
// Main thread only; reset with the other process-wide state (global_reset.h).
namespace platform::assets {

void reportBroken();
int brokenCount();

}  // namespace platform::assets
