#pragma once
// What the game asks of the device: opening web and store links, quitting, screen sleep, network
// reachability, vibration, the running platform and application identity, and the current UTC time.
//
// openUrl accepts only https:// addresses and the store's own market:// scheme. On a desktop it starts
// xdg-open directly (no shell; the address is one argument) and does not wait for it; in recording mode
// it starts nothing. Every accepted address is recorded either way, so tests and replay runs can read
// them. Main thread only.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

class AppServices {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Clock = std::function<TimePoint()>;

  // Screen sleep timeouts in seconds, or one of these.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  AppServices() = default;
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // False (with an error line) for a refused address or when the opener cannot be started.
  bool openUrl(std::string_view url);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  void setRecording(bool recording) { recording_ = recording; }
  bool recording() const { return recording_; }
  // A headless replay run (test rigs), never the shipped game in a window.
  void setReplayRun(bool replay) { replayRun_ = replay; }
  bool replayRun() const { return replayRun_; }

  // Asks the main loop to end after the current frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void setScreenSleepTimeout(int seconds) { screenSleepTimeout_ = seconds; }
  int screenSleepTimeout() const { return screenSleepTimeout_; }

  void setReachability(Reachability reachability) { reachability_ = reachability; }
  Reachability reachability() const { return reachability_; }

  // Counts and calls the hook (the window shakes the screen briefly).
  void vibrate();
  int vibrationCount() const { return vibrationCount_; }
  void setOnVibrate(std::function<void()> hook) { onVibrate_ = std::move(hook); }

  const std::string& platform() const { return platform_; }
  void setPlatform(std::string name) { platform_ = std::move(name); }
  const std::string& applicationIdentifier() const { return applicationIdentifier_; }
  void setApplicationIdentifier(std::string identifier) { applicationIdentifier_ = std::move(identifier); }

  TimePoint utcNow() const { return clock_ ? clock_() : std::chrono::system_clock::now(); }
  // An empty clock restores the system clock.
  void setClock(Clock clock) { clock_ = std::move(clock); }

 private:
  // Collects openers that have finished, so that none lingers as a zombie.
  void reapOpeners();

  std::vector<std::string> openedUrls_;
  std::vector<pid_t> openers_;
  bool recording_ = false;
  bool replayRun_ = false;
  bool quitRequested_ = false;
  int screenSleepTimeout_ = kSystemSetting;
  Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
  int vibrationCount_ = 0;
  std::function<void()> onVibrate_;
  std::string platform_ = defaultPlatform();
  std::string applicationIdentifier_ = "com.playhouse.pretendplay";
  Clock clock_;

  static std::string defaultPlatform();
};

}  // namespace platform
