#pragma once

#include <QDialog>

class QComboBox;

namespace maquetra {

// "Language": the interface's language, the system's or one of interface_languages().
// The choice takes effect the next time Maquetra starts.
class LanguageDialog : public QDialog {
  Q_OBJECT

 public:
  // `chosen` is the stored choice (empty: the system's language).
  explicit LanguageDialog(const QString& chosen, QWidget* parent = nullptr);

  // The code picked, or empty for the system's language.
  QString chosen() const;
  QComboBox* language_box() const { return languages_; }

 private:
  QComboBox* languages_;
};

}  // namespace maquetra
