/*
 * Puts the windows' questions to the user through Qt dialogs and opens folders with a separate
 * program. Callers go through user_interaction(), which returns the object `current` points to, or
 * a desktop implementation kept for the whole run. ScopedUserInteraction swaps that pointer and
 * later puts the earlier one back, so nested scopes must end in the reverse order of their start.
 * open_in_file_explorer() uses the same path for both its steps, so a replacement sees the launch
 * as well as the message that follows a failed one.
 */
#include "ui/utils/user_interaction.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include "ui/widgets/result_box.h"

namespace maquetra {

namespace {

class DesktopInteraction final : public UserInteraction {
  Q_DECLARE_TR_FUNCTIONS(DesktopInteraction)

 public:
  QString open_file(QWidget* parent, const QString& title, const QString& dir,
                    const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
  }
  QStringList open_files(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override {
    return QFileDialog::getOpenFileNames(parent, title, dir, filter);
  }
  QString save_file(QWidget* parent, const QString& title, const QString& path,
                    const QString& filter) override {
    return QFileDialog::getSaveFileName(parent, title, path, filter);
  }
  QString choose_folder(QWidget* parent, const QString& title, const QString& dir) override {
    return QFileDialog::getExistingDirectory(parent, title, dir);
  }
  bool ask(QWidget* parent, const QString& title, const QString& question) override {
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
  }
  int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons) override {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    // Kept in the order of the labels, so that a button's position here is the answer to return.
    // The box owns the buttons, so the pointers are good only until this method returns.
    QList<QAbstractButton*> added;
    for (const QString& label : buttons) added.append(box.addButton(label, QMessageBox::AcceptRole));
    // With several buttons that all accept, Qt finds no escape button by itself and would ignore
    // Escape and the close button.
    if (!added.isEmpty()) box.setEscapeButton(added.last());
    box.exec();
    // With "Copy Path" and "OK", Escape counts as a click on "OK" and gives 1. For an empty
    // `buttons` Qt adds an OK button of its own, which is not in the list, so the answer is -1.
    return static_cast<int>(added.indexOf(box.clickedButton()));
  }
  int choose_with_list(QWidget* parent, const QString& title, const QString& text, const QStringList& items,
                       const QStringList& buttons) override {
    ResultBox box(title, text, items, buttons, parent);
    box.exec();
    return box.answer();
  }
  // Replaces the inherited version to give each button its own role. The platform may order
  // buttons by role, so the answer comes from comparing pointers and not positions.
  SaveChoice ask_save_changes(QWidget* parent, const QString& title, const QString& question) override {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == save      ? SaveChoice::Save
           : box.clickedButton() == discard ? SaveChoice::Discard
                                            : SaveChoice::Cancel;
  }
  void inform(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox::information(parent, title, text);
  }
  void warn(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox::warning(parent, title, text);
  }
  void critical(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox::critical(parent, title, text);
  }
  std::optional<QString> get_text(QWidget* parent, const QString& title, const QString& label,
                                  const QString& initial) override {
    // Tells an empty line that was accepted, which is returned as an empty text, from a cancelled
    // dialog, which also yields an empty string but returns no value.
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
    return ok ? std::optional(text) : std::nullopt;
  }
  int exec(QDialog& dialog) override { return dialog.exec(); }
  bool show_in_file_manager(const QString& folder) override {
#ifdef Q_OS_WIN
    const QString program = QStringLiteral("explorer");
#else
    const QString program = QStringLiteral("xdg-open");
#endif
    // The program and its one argument, no shell: a folder name cannot become a command.
    QProcess process;
    process.start(program, {QDir::toNativeSeparators(folder)});
    // Fails when the program is not installed, for example; there is then nothing to wait for.
    if (!process.waitForStarted()) return false;
    // -1 lifts the default time limit. The process must have ended before `process` goes out of
    // scope, because the destructor of QProcess kills one that still runs. The calling thread is
    // blocked meanwhile.
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }
};

// Null stands for the desktop implementation. The object pointed to is not owned here.
UserInteraction* current = nullptr;

}  // namespace

// A box with the three buttons in this order; anything but Save or Discard cancels.
UserInteraction::SaveChoice UserInteraction::ask_save_changes(QWidget* parent, const QString& title,
                                                              const QString& question) {
  // Built on choose() alone, so an implementation that scripts only choose() answers this question
  // too. Both 2 (Cancel) and -1 (no button) end as Cancel.
  const int answer =
      choose(parent, title, question, {tr("Save"), tr("Discard"), tr("Cancel")});
  return answer == 0 ? SaveChoice::Save : answer == 1 ? SaveChoice::Discard : SaveChoice::Cancel;
}

// The choice is made anew on each call, so a reference kept from before a scope starts or ends may
// name the wrong object.
UserInteraction& user_interaction() {
  static DesktopInteraction desktop;
  return current != nullptr ? *current : desktop;
}

// `previous_` takes the old pointer before the body overwrites it. Only the address of
// `replacement` is stored, so that object must outlive this one.
ScopedUserInteraction::ScopedUserInteraction(UserInteraction& replacement) : previous_(current) {
  current = &replacement;
}

ScopedUserInteraction::~ScopedUserInteraction() { current = previous_; }

void open_in_file_explorer(const QString& path, QWidget* parent) {
  // Creates missing parent folders as well, and leaves an existing folder as it is.
  QDir().mkpath(path);
  if (user_interaction().show_in_file_manager(path)) return;
  const QString folder = QDir::toNativeSeparators(path);
  // "OK" comes last because choose() gives Escape and closing the box the last button's answer;
  // only an explicit press on "Copy Path" gives 0 and touches the clipboard.
  const int answer = user_interaction().choose(
      parent, UserInteraction::tr("Open Folder"),
      UserInteraction::tr("No program on this computer could open the folder:\n%1").arg(folder),
      {UserInteraction::tr("Copy Path"), UserInteraction::tr("OK")});
  if (answer == 0) QGuiApplication::clipboard()->setText(folder);
}

}  // namespace maquetra
