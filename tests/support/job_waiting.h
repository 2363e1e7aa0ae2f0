#pragma once

// Waiting for background jobs in tests: the GUI thread handles its events until the jobs
// have ended and their results have been applied.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "jobs/job_runner.h"

namespace maquetra::test {

// Handles events until every job of `runner` has ended (and the events their ends posted
// were handled), at most `timeout_ms`; false on a timeout.
inline bool finish_jobs(JobRunner& runner, int timeout_ms = 60000) {
  const QDeadlineTimer deadline(timeout_ms);
  while (!runner.jobs().isEmpty()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  QCoreApplication::processEvents();
  return true;
}

// Handles events until `done` holds, at most `timeout_ms`; false on a timeout.
template <class Condition>
bool handle_events_until(Condition done, int timeout_ms = 60000) {
  const QDeadlineTimer deadline(timeout_ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace maquetra::test
