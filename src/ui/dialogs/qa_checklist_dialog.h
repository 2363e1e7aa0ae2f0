#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace maquetra {

// "First-Project Checklist": the steps worth trying once before sharing a first design, one
// unticked check box each. The ticks are not stored. The home window and the editor open it.
class QAChecklistDialog : public QDialog {
  Q_OBJECT

 public:
  // The steps, in the interface's language.
  static QStringList items();

  explicit QAChecklistDialog(QWidget* parent = nullptr);
};

}  // namespace maquetra
