/*
 * Builds a form for picking an AI tool and passes the choice on as a signal. A tool is known by
 * its item's text: set_tool_available finds it by that text and request_run sends it. The receiver
 * of run_ai_requested does the work, and show_result puts text for the user into the read-only
 * view.
 */
#include "ui/panels/ai_tools_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/copy_assistant.h"

namespace maquetra {

AIPanel::AIPanel(QWidget* parent)
    : QWidget(parent),
      objective_(new QComboBox),
      prompt_(new QLineEdit),
      tools_(new QListWidget),
      result_(new QPlainTextEdit) {
  objective_->addItems(COPY_OBJECTIVES);
  prompt_->setPlaceholderText(tr("Prompt or text input"));
  tools_->addItems(AI_TOOL_NAMES);
  auto* run = new QPushButton(tr("Run Selected AI Tool"));
  connect(run, &QPushButton::clicked, this, &AIPanel::request_run);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("AI Tools")));
  layout->addWidget(objective_);
  layout->addWidget(prompt_);
  layout->addWidget(tools_);
  layout->addWidget(run);
  result_->setObjectName(QStringLiteral("aiResult"));
  result_->setReadOnly(true);
  result_->setPlaceholderText(tr("What a tool suggests, and its notes, shows here."));
  result_->setMaximumHeight(200);
  layout->addWidget(result_);
}

void AIPanel::show_result(const QString& text) { result_->setPlainText(text); }

void AIPanel::set_tool_available(const QString& tool, bool available, const QString& reason) {
  // The whole text has to match; a name that is not in the list changes nothing.
  for (QListWidgetItem* item : tools_->findItems(tool, Qt::MatchExactly)) {
    constexpr Qt::ItemFlags kOffered = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Touches just these two flags and leaves the item's others as they were.
    item->setFlags(available ? item->flags() | kOffered : item->flags() & ~kOffered);
    item->setToolTip(available ? QString() : reason);
    // A disabled item could otherwise stay the current one, looking chosen while request_run turns
    // it down.
    if (!available && tools_->currentItem() == item) tools_->setCurrentItem(nullptr);
  }
}

void AIPanel::request_run() {
  const QListWidgetItem* tool = tools_->currentItem();
  if (tool == nullptr || !tool->flags().testFlag(Qt::ItemIsEnabled)) return;
  // The prompt is not checked: a blank field goes out as an empty string.
  emit run_ai_requested(QVariantMap{{"tool", tool->text()},
                                    {"prompt", prompt_->text().trimmed()},
                                    {"objective", objective_->currentText()}});
}

}  // namespace maquetra
