#pragma once

#include <QVariantMap>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace maquetra {

// The "AI Tools" panel: the campaign objective, a prompt field, the list of tools, the
// button that asks the window to run the selected one, and a result view under it for what
// a tool has to say to the user (the options, the style cue, why a shorter text was
// written). It changes nothing itself.
class AIPanel : public QWidget {
  Q_OBJECT

 public:
  explicit AIPanel(QWidget* parent = nullptr);

  QComboBox& objective_box() const { return *objective_; }
  // Offers a tool or shows it disabled, with the reason as its tooltip.
  void set_tool_available(const QString& tool, bool available, const QString& reason);
  QListWidget& tool_list() const { return *tools_; }
  QPlainTextEdit& result_view() const { return *result_; }
  void show_result(const QString& text);

 signals:
  // "tool" (the selected tool's text), "prompt" (the field's text, stripped) and
  // "objective" (the drop-down's text).
  void run_ai_requested(const QVariantMap& request);

 private:
  void request_run();

  QComboBox* objective_;
  QLineEdit* prompt_;
  QListWidget* tools_;
  QPlainTextEdit* result_;
};

}  // namespace maquetra
