#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <utility>

namespace maquetra {

// Messages that arise where no window can show them (a folder made at start-up, a file read
// deep inside a service), kept until a window takes them. Safe to use from any thread; a
// message already waiting is not added again.
class NoticeBoard {
 public:
  void post(const QString& notice) {
    const QMutexLocker locker(&lock_);
    if (!pending_.contains(notice)) pending_.append(notice);
  }
  // The messages posted since the last call, oldest first.
  QStringList take() {
    const QMutexLocker locker(&lock_);
    return std::exchange(pending_, QStringList());
  }

 private:
  QMutex lock_;
  QStringList pending_;
};

}  // namespace maquetra
