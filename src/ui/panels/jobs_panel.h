#pragma once

#include <QWidget>

class QListWidget;

namespace maquetra {

class JobQueue;

// The "AI Jobs" list: every job of a queue, newest first, as "{STATUS} | {job_type} |
// {id prefix}[ | {error}]". It reads the queue only when refreshed and changes nothing
// itself: cancelling and clearing are requests to the window.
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
};

}  // namespace maquetra
