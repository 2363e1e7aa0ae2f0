#pragma once

// A UserInteraction for tests: answers come from queues filled by the test, and every
// message, question and opened folder is recorded so the test can check it. An empty
// queue answers as a cancelling user would.

#include <QColorDialog>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "ui/utils/user_interaction.h"

namespace maquetra::test {

struct ShownMessage {
  QString kind;  // "inform", "warn", "critical", "ask", "choose"
  QString title;
  QString text;
  QStringList items = {};  // the list of a box with one (choose_with_list)
};

// A dialog answer for a colour dialog: picks `colour` and accepts. `offered`, when given,
// receives the dialog's custom colours ("#RRGGBB") as they were when it opened.
inline std::function<int(QDialog&)> pick_colour(const QColor& colour, QStringList* offered = nullptr) {
  return [colour, offered](QDialog& dialog) {
    auto& colours = dynamic_cast<QColorDialog&>(dialog);
    if (offered != nullptr) {
      offered->clear();
      for (int slot = 0; slot < QColorDialog::customCount(); ++slot)
        offered->append(QColorDialog::customColor(slot).name().toUpper());
    }
    colours.setCurrentColor(colour);
    return int(QDialog::Accepted);
  };
}

class ScriptedInteraction final : public UserInteraction {
 public:
  std::deque<QString> file_answers;         // open_file, save_file, choose_folder
  std::deque<QStringList> files_answers;    // open_files
  std::deque<bool> ask_answers;             // default: no
  std::deque<int> choose_answers;           // default: -1
  std::deque<QString> text_answers;  // a null QString() answers as Cancel
  // Runs for each executed dialog, in order; returns the result code. Default: reject.
  std::deque<std::function<int(QDialog&)>> dialog_answers;
  // When set, folder choices are answered by it (a real folder dialog, say) instead of the
  // queue: parent, title and starting folder in, the chosen folder out.
  std::function<QString(QWidget*, const QString&, const QString&)> folder_dialog;

  QList<ShownMessage> messages;
  QStringList opened_folders;
  bool file_manager_opens = true;  // what show_in_file_manager reports
  QStringList dialog_titles;  // titles passed to file and folder choices
  QStringList dialog_paths;   // the folder or proposed file each of those opened at

  ShownMessage last_message() const { return messages.isEmpty() ? ShownMessage{} : messages.last(); }

  QString open_file(QWidget*, const QString& title, const QString& dir, const QString&) override {
    return next_file(title, dir);
  }
  QStringList open_files(QWidget*, const QString& title, const QString& dir, const QString&) override {
    dialog_titles.append(title);
    dialog_paths.append(dir);
    if (files_answers.empty()) return {};
    QStringList answer = files_answers.front();
    files_answers.pop_front();
    return answer;
  }
  QString save_file(QWidget*, const QString& title, const QString& path, const QString&) override {
    return next_file(title, path);
  }
  QString choose_folder(QWidget* parent, const QString& title, const QString& dir) override {
    if (folder_dialog) {
      dialog_titles.append(title);
      dialog_paths.append(dir);
      return folder_dialog(parent, title, dir);
    }
    return next_file(title, dir);
  }
  bool ask(QWidget*, const QString& title, const QString& question) override {
    messages.append({"ask", title, question});
    return pop_or(ask_answers, false);
  }
  int choose(QWidget*, const QString& title, const QString& text, const QStringList&) override {
    messages.append({"choose", title, text});
    return pop_or(choose_answers, -1);
  }
  int choose_with_list(QWidget*, const QString& title, const QString& text, const QStringList& items,
                       const QStringList&) override {
    messages.append({"choose", title, text, items});
    return pop_or(choose_answers, -1);
  }
  void inform(QWidget*, const QString& title, const QString& text) override {
    messages.append({"inform", title, text});
  }
  void warn(QWidget*, const QString& title, const QString& text) override {
    messages.append({"warn", title, text});
  }
  void critical(QWidget*, const QString& title, const QString& text) override {
    messages.append({"critical", title, text});
  }
  std::optional<QString> get_text(QWidget*, const QString& title, const QString&, const QString&) override {
    dialog_titles.append(title);
    const QString answer = pop_or(text_answers, QString());
    if (answer.isNull()) return std::nullopt;
    return answer;
  }
  int exec(QDialog& dialog) override {
    if (dialog_answers.empty()) return QDialog::Rejected;
    auto answer = std::move(dialog_answers.front());
    dialog_answers.pop_front();
    return answer(dialog);
  }
  bool show_in_file_manager(const QString& folder) override {
    opened_folders.append(folder);
    return file_manager_opens;
  }

 private:
  template <typename T>
  static T pop_or(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
  }
  QString next_file(const QString& title, const QString& path) {
    dialog_titles.append(title);
    dialog_paths.append(path);
    return pop_or(file_answers, QString());
  }
};

}  // namespace maquetra::test
