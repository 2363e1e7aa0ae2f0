#pragma once

#include <QFrame>
#include <QList>
#include <functional>

#include "services/onboarding_guidance.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace maquetra {

// "Get started": the guided path as a checklist of its four milestones, the next best
// action with its button, and the guided starts (Quick Start Brand Project, Continue Guided
// Project, Re-Run Last Campaign). The window hides it once the checklist is done or the
// user dismissed it.
class GetStartedCard : public QFrame {
  Q_OBJECT

 public:
  struct Actions {
    std::function<void()> run_next_best_action;
    std::function<void()> quick_start;
    std::function<void()> continue_guided;
    std::function<void()> rerun_last_campaign;
    std::function<void()> dismiss;
  };

  explicit GetStartedCard(Actions actions, QWidget* parent = nullptr);

  void show_steps(const QList<GetStartedStep>& steps);
  void show_next_best_action(const NextBestAction& action);

  QList<QLabel*> step_labels() const { return steps_; }
  QToolButton* dismiss_button() const { return dismiss_; }

 private:
  QList<QLabel*> steps_;
  QList<QPushButton*> starts_;
  QLabel* next_label_;
  QPushButton* next_button_;
  QToolButton* dismiss_;
};

}  // namespace maquetra
