#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <mutex>

#include "document/errors.h"

namespace maquetra {

// Raised by long work that stopped because its job was cancelled. Callers that offered a
// Cancel button report it as "Cancelled" and show no failure box.
class CancelledError : public Error {
 public:
  CancelledError() : Error("Cancelled") {}
  const char* type_name() const noexcept override { return "CancelledError"; }
};

// Progress and cancellation of one piece of long work, handed down to the services doing it.
// The UI side calls cancel() (any thread); the working side calls step() between units of
// work (frames, pack sizes, pages, tiles), which reports progress and throws CancelledError
// once cancel() was called. Services take it as an optional pointer: without one they run to
// the end and report nothing.
class JobControl {
 public:
  using ProgressHandler = std::function<void(int done, int total, const QString& text)>;

  JobControl() = default;
  explicit JobControl(ProgressHandler handler) : handler_(std::move(handler)) {}
  JobControl(const JobControl&) = delete;
  JobControl& operator=(const JobControl&) = delete;

  void cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
  bool is_cancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }

  // Throws CancelledError when the work was cancelled.
  void check_cancelled() const {
    if (is_cancelled()) throw CancelledError();
  }

  // Reports `done` of `total` units (with an optional line of text), then checks for cancel.
  void step(int done, int total, const QString& text = {}) const {
    report(done, total, text);
    check_cancelled();
  }

  void report(int done, int total, const QString& text = {}) const {
    std::lock_guard lock(mutex_);
    if (handler_) handler_(done, total, text);
  }

  void set_progress_handler(ProgressHandler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }

 private:
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  ProgressHandler handler_;
};

// The helpers services use with an optional control.
inline void job_step(const JobControl* control, int done, int total, const QString& text = {}) {
  if (control) control->step(done, total, text);
}
inline void job_check_cancelled(const JobControl* control) {
  if (control) control->check_cancelled();
}

}  // namespace maquetra
