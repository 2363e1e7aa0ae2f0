#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace maquetra {

// A manual check list before calling a build ready: one unticked check box per item. The
// ticks are not stored. The editor opens it under its own title.
class QAChecklistDialog : public QDialog {
  Q_OBJECT

 public:
  static const QStringList kItems;

  explicit QAChecklistDialog(QWidget* parent = nullptr,
                             const QString& title = QStringLiteral("V1 QA Checklist"));
};

}  // namespace maquetra
