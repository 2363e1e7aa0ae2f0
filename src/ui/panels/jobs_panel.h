#pragma once

#include <QWidget>

class QListWidget;
class QTimer;

namespace maquetra {

class JobQueue;

// The "AI Jobs" list: every job of a queue, newest first, as "{STATUS} | {job_type} |
// {id prefix}[ | {error}]", a running job that reported progress with " | {percent}%" in
// place of the error. It changes nothing itself (cancelling and clearing are requests to
// the window) and reads the queue when refreshed, which it does by itself every half second
// while a listed job is queued or running, so that their progress moves.
class JobsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit JobsPanel(const JobQueue& queue, QWidget* parent = nullptr);

  void refresh();

 signals:
  void cancel_requested(const QString& job_id);
  void clear_requested();

 private:
  void cancel_selected();

  const JobQueue& queue_;
  QListWidget* list_;
  QTimer* poll_;
};

}  // namespace maquetra
