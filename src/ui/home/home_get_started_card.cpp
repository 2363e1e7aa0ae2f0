/*
 * Builds the card that leads a new user along the guided path and keeps its changing parts up to
 * date. The constructor lays out the whole card once, with empty step labels and an empty
 * next-action button; show_steps and show_next_best_action then fill them and can be called again
 * whenever progress changes. The card decides nothing about progress itself: clicks go straight to
 * the caller's callbacks, and the dismiss button does not hide the card but only reports the
 * click.
 */
#include "ui/home/home_get_started_card.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/home/home_page_style.h"

namespace maquetra {

namespace {

// The number of step labels made, which has to agree with the milestones listed in the text below.
constexpr int kSteps = 4;

// The milestones as the path names them; each step's label says whether it is reached.
QString milestones_text() {
  return GetStartedCard::tr("Milestones: 1) Brand ready  2) Template chosen  3) Content customized  4) Export pack ready");
}

// The callback is copied into the handler and checked at the click, so a button with an empty
// callback simply does nothing.
QPushButton* action_button(const QString& caption, const std::function<void()>& run) {
  auto* button = new QPushButton(caption);
  QObject::connect(button, &QPushButton::clicked, button, [run] {
    if (run) run();
  });
  return button;
}

}  // namespace

// The actions are not kept as a member: each handler holds its own copy of the callback it needs,
// so replacing one later means connecting its button again.
GetStartedCard::GetStartedCard(Actions actions, QWidget* parent)
    : QFrame(parent),
      next_label_(new QLabel),
      next_button_(action_button(QString(), actions.run_next_best_action)),
      dismiss_(new QToolButton) {
  setObjectName(QStringLiteral("getStartedCard"));
  // The selector names this card alone. A plain QFrame rule would also reach the labels inside,
  // since QLabel is a QFrame, and would draw a border around each.
  setStyleSheet(QStringLiteral(
      "QFrame#getStartedCard { background: #FFFFFF; border: 1px solid #E2E8F0; border-radius: 12px; }"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 16, 16, 18);
  column->setSpacing(10);

  auto* heading_row = new QHBoxLayout;
  heading_row->addWidget(make_page_heading(tr("Get started")));
  heading_row->addStretch(1);
  dismiss_->setObjectName(QStringLiteral("getStartedDismissButton"));
  dismiss_->setIcon(QIcon(QStringLiteral(":/icons/x.svg")));
  dismiss_->setAutoRaise(true);
  dismiss_->setToolTip(tr("Hide Get started (it stays in the sidebar)"));
  // Called without a check, unlike the callbacks behind action_button, so the caller has to supply
  // it.
  connect(dismiss_, &QToolButton::clicked, this, [run = actions.dismiss] { run(); });
  heading_row->addWidget(dismiss_, 0, Qt::AlignTop);
  column->addLayout(heading_row);
  QLabel* promise = make_muted_label(
      tr("Create small-business promos and multi-size content packs from one guided brand-first workflow."));
  promise->setStyleSheet(QStringLiteral("color: #334155; font-size: 13px;"));
  column->addWidget(promise);

  auto* steps = new QWidget;
  steps->setObjectName(QStringLiteral("milestonesRow"));
  steps->setToolTip(milestones_text());
  steps->setAccessibleName(milestones_text());
  auto* steps_row = new QHBoxLayout(steps);
  steps_row->setContentsMargins(0, 2, 0, 2);
  steps_row->setSpacing(8);
  for (int i = 0; i < kSteps; ++i) {
    auto* step = new QLabel;
    step->setObjectName(QStringLiteral("getStartedStep"));
    step->setWordWrap(true);  // four steps share a row, in any language
    steps_.append(step);
    // Equal stretch factors share out the row's spare width evenly among the steps.
    steps_row->addWidget(step, 1);
  }
  column->addWidget(steps);

  auto* next_row = new QHBoxLayout;
  next_row->setSpacing(12);
  next_label_->setObjectName(QStringLiteral("nextBestActionLabel"));
  next_label_->setWordWrap(true);
  next_label_->setStyleSheet(QStringLiteral("color: #0F172A; font-size: 13px; font-weight: 600;"));
  next_row->addWidget(next_label_, 1);
  next_button_->setObjectName(QStringLiteral("nextBestActionButton"));
  make_primary(next_button_);
  next_row->addWidget(next_button_, 0, Qt::AlignVCenter);
  column->addLayout(next_row);
  column->addWidget(make_muted_label(
      tr("The quickest way to a first campaign: save your brand, choose a Brand Ready template, replace the "
         "placeholders, then export a campaign pack.")));

  auto* starts = new QHBoxLayout;
  starts->setSpacing(8);
  // Kept in a list because show_next_best_action later goes through these buttons and compares
  // their captions.
  starts_ = {action_button(tr("Quick Start Brand Project"), actions.quick_start),
             action_button(tr("Continue Guided Project"), actions.continue_guided),
             action_button(tr("Re-Run Last Campaign"), actions.rerun_last_campaign)};
  for (QPushButton* button : starts_) starts->addWidget(button);
  starts->addStretch(1);
  column->addLayout(starts);
}

// Labels and steps are matched by position. With fewer steps than labels the remaining labels lose
// their text; steps beyond the last label are ignored.
void GetStartedCard::show_steps(const QList<GetStartedStep>& steps) {
  for (int i = 0; i < steps_.size(); ++i) {
    QLabel* label = steps_[i];
    if (i >= steps.size()) {
      label->clear();
      continue;
    }
    const GetStartedStep& step = steps[i];
    // A check for a reached milestone, its number for one still ahead.
    label->setText(step.done ? tr("\u2713  ") + step.title
                             : QStringLiteral("%1  %2").arg(i + 1).arg(step.title));
    label->setAccessibleDescription(step.done ? tr("Done") : tr("To do"));
    // The open step has a 1px border and 7px of vertical padding, the reached one no border and
    // 8px, so a label keeps its height when its step is completed.
    label->setStyleSheet(step.done ? QStringLiteral("QLabel { background: #CCFBF1; color: #115E59; border-radius: 8px;"
                                                    " padding: 8px 10px; font-weight: 600; }")
                                   : QStringLiteral("QLabel { background: #F8FAFC; color: #475569; border: 1px solid"
                                                    " #E2E8F0; border-radius: 8px; padding: 7px 10px; }"));
  }
}

// The match is on the visible caption, so the action's caption must equal the translated button
// text exactly for that start to be hidden. If it matches none, all the starts are shown; each
// call sets every button anew.
void GetStartedCard::show_next_best_action(const NextBestAction& action) {
  next_label_->setText(action.label);
  next_button_->setText(action.caption);
  // A guided start that is the next best action already has its accent button.
  for (QPushButton* button : starts_) button->setVisible(button->text() != action.caption);
}

}  // namespace maquetra
