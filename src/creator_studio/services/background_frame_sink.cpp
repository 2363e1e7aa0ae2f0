/*
 * Passes frames from the calling thread to an inner sink through a bounded queue that one worker
 * thread drains. write_frame adds to the queue and run takes from it, both under mutex_, while
 * changed_ announces new work, free room and closing alike. finish lets the queue drain and joins
 * the worker before it finishes the inner sink; destruction without it drops the waiting frames.
 */
#include "creator_studio/services/background_frame_sink.h"

namespace maquetra {

BackgroundFrameSink::BackgroundFrameSink(std::unique_ptr<VideoFrameSink> inner, size_t capacity)
    : inner_(std::move(inner)), capacity_(capacity), worker_([this] { run(); }) {}

BackgroundFrameSink::~BackgroundFrameSink() {
  {
    const std::lock_guard lock(mutex_);
    queue_.clear();  // an abandoned video is not written to the end
  }
  stop();
}

void BackgroundFrameSink::run() {
  while (true) {
    QImage frame;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !queue_.empty() || closing_; });
      // closing_ alone does not end the thread: frames still queued are written first.
      if (queue_.empty()) return;
      frame = std::move(queue_.front());
      queue_.pop_front();
    }
    changed_.notify_all();
    try {
      inner_->write_frame(frame);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      failure_ = std::current_exception();
      queue_.clear();
      closing_ = true;
      changed_.notify_all();
      return;
    }
  }
}

void BackgroundFrameSink::stop() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void BackgroundFrameSink::rethrow_failure() {
  if (failure_) std::rethrow_exception(failure_);
}

void BackgroundFrameSink::write_frame(const QImage& frame) {
  std::unique_lock lock(mutex_);
  // closing_ must end this wait too, as a failed worker makes no more room.
  changed_.wait(lock, [this] { return queue_.size() < capacity_ || closing_; });
  rethrow_failure();
  queue_.push_back(frame);
  lock.unlock();
  changed_.notify_all();
}

void BackgroundFrameSink::finish() {
  // After the join, failure_ can be read without the lock.
  stop();
  rethrow_failure();
  inner_->finish();
}

}  // namespace maquetra
