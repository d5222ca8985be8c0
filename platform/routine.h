#pragma once
// Timed routines as C++20 coroutines. A routine belongs to the component that started it,
// is resumed once per frame in the routine step, and is destroyed with its component.
//   Routine tired() { for (;;) { co_await Wait(20); ... } }
// Waits run on game time. A capturing lambda used as a coroutine dangles: use member functions
// or pass state as parameters.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

class Routine {
 public:
  struct promise_type {
    // What the routine waits for since `suspendFrame`.
    double waitSeconds = 0;  // resume once game time reaches start + waitSeconds
    double wakeTime = 0;
    bool timed = false;
    std::function<bool()> until;  // resume once this holds
    long long suspendFrame = -1;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await Wait(seconds): resume on the first frame at least `seconds` of game time later.
struct Wait {
  // Spelled out for compilers without C++20's Wait(20) of an aggregate (the browser build's clang 14).
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().timed = true;
    h.promise().waitSeconds = seconds;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle) const noexcept {}
  void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resume on the first later frame where pred() holds.
// A lambda written inside the co_await may capture only pointers and references: g++ 12 destroys
// that temporary twice, which frees an owned capture (a shared_ptr) twice. Keep owned state in a
// local of the routine and capture a pointer to it.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> pred) : predicate(std::move(pred)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) { h.promise().until = std::move(predicate); }
  void await_resume() const noexcept {}
};
