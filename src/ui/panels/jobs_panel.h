#pragma once

#include <QWidget>

class QListWidget;

namespace maquetra {

class JobRunner;

// The "Jobs" list: every job of the runner's queue, newest first, as "{STATUS} | {job_type}
// | {id prefix}[ | {error}]", a running job that reported progress with " | {percent}%" in
// place of the error. It changes nothing itself (cancelling and clearing are requests to
// the window) and follows the runner: whenever a job starts, moves or ends, the list is
// read again once the events of that moment have been handled.
class JobsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit JobsPanel(JobRunner& runner, QWidget* parent = nullptr);

  void refresh();
  QListWidget* list() const { return list_; }

 signals:
  void cancel_requested(const QString& job_id);
  void clear_requested();

 private:
  void cancel_selected();
  void schedule_refresh();

  JobRunner& runner_;
  QListWidget* list_;
  bool refresh_scheduled_ = false;
};

}  // namespace maquetra
