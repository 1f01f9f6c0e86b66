#pragma once
// Timed sequences as C++20 coroutines. A behaviour member function returning Routine may co_await
// waitSeconds(s) (game time), waitRealSeconds(s) (real time), nextFrame() or waitUntil(pred).
// Behaviour::startRoutine runs it at once up to its first wait; the world resumes it after Update.
#include <coroutine>
#include <functional>
#include <utility>

namespace platform {

enum class WaitKind { None, GameSeconds, RealSeconds, Frame, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;          // target on the matching clock
  long long afterFrame = 0;  // never resumes in the frame it suspended in
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  WaitState& wait() { return handle_.promise().wait; }
  void resume() { handle_.resume(); }

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. They record what the routine waits for; the clocks are read when it suspends.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitAwaiter waitSeconds(double s) {
  return {WaitKind::GameSeconds, s, {}};
}
inline WaitAwaiter waitRealSeconds(double s) {
  return {WaitKind::RealSeconds, s, {}};
}
inline WaitAwaiter nextFrame() {
  return {WaitKind::Frame, 0, {}};
}
inline WaitAwaiter waitUntil(std::function<bool()> pred) {
  return {WaitKind::Until, 0, std::move(pred)};
}

}  // namespace platform
