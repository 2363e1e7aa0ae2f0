#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

namespace maquetra {

// Everything a window asks of the person in front of it, or of the desktop: file and folder
// choices, questions, message boxes, custom dialogs and the file manager. Windows go through
// this one seam so that tests can replace it with scripted answers.
class UserInteraction {
  Q_DECLARE_TR_FUNCTIONS(UserInteraction)

 public:
  virtual ~UserInteraction() = default;

  // File choices return an empty text (or list) when cancelled.
  virtual QString open_file(QWidget* parent, const QString& title, const QString& dir,
                            const QString& filter) = 0;
  virtual QStringList open_files(QWidget* parent, const QString& title, const QString& dir,
                                 const QString& filter) = 0;
  virtual QString save_file(QWidget* parent, const QString& title, const QString& path,
                            const QString& filter) = 0;
  virtual QString choose_folder(QWidget* parent, const QString& title, const QString& dir) = 0;

  // A yes/no question; true for yes.
  virtual bool ask(QWidget* parent, const QString& title, const QString& question) = 0;
  // A box with the given buttons; the index of the one pressed, -1 when closed otherwise.
  // Escape answers the last button (a Cancel, an OK), as closing the box does.
  virtual int choose(QWidget* parent, const QString& title, const QString& text,
                     const QStringList& buttons) = 0;
  // The same with a list of `items` (files written) folded away below the text, which
  // opens as a list that scrolls: the box fits the screen however long the list. Escape
  // and closing the box answer -1.
  virtual int choose_with_list(QWidget* parent, const QString& title, const QString& text, const QStringList& items,
                               const QStringList& buttons) = 0;
  // The question before unsaved changes are lost: "Save", "Discard" or "Cancel" (Escape
  // and closing the box cancel too).
  enum class SaveChoice { Save, Discard, Cancel };
  virtual SaveChoice ask_save_changes(QWidget* parent, const QString& title, const QString& question);
  virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void warn(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;

  // One line of text; none when cancelled.
  virtual std::optional<QString> get_text(QWidget* parent, const QString& title, const QString& label,
                                          const QString& initial) = 0;
  // Runs a modal dialog; its result code (QDialog::Accepted or QDialog::Rejected).
  virtual int exec(QDialog& dialog) = 0;

  // Starts the system's file manager on a folder and waits for the launcher to return;
  // false when no program could be started or the launcher reported a failure.
  virtual bool show_in_file_manager(const QString& folder) = 0;
};

// The interaction in use: the desktop's own unless a test installed another.
UserInteraction& user_interaction();

// Installs `replacement` for its lifetime (tests); the previous one comes back afterwards.
class ScopedUserInteraction {
 public:
  explicit ScopedUserInteraction(UserInteraction& replacement);
  ~ScopedUserInteraction();
  ScopedUserInteraction(const ScopedUserInteraction&) = delete;
  ScopedUserInteraction& operator=(const ScopedUserInteraction&) = delete;

 private:
  UserInteraction* previous_;
};

// Creates the folder when it is missing, then shows it in the system's file manager. When no
// program can open it, an information box gives the folder's path with a "Copy Path" button.
void open_in_file_explorer(const QString& path, QWidget* parent = nullptr);

}  // namespace maquetra
