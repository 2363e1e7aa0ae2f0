#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QScrollArea;

namespace maquetra {

// A labelled row of chips of which exactly one is chosen: the first chip ("All Sizes")
// restricts nothing, each of the others names one value. The row scrolls sideways.
class ChipRow : public QWidget {
  Q_OBJECT

 public:
  ChipRow(const QString& label, const QString& all, QWidget* parent = nullptr);

  // Offers these values after the first chip, keeping the chosen one when it is still
  // offered (else the first chip is chosen); no notification.
  void set_values(const QStringList& values);
  // The chosen chip's text.
  QString current() const;
  // Chooses the chip of that text (the first chip when none has it), without notification.
  void choose(const QString& value);
  QStringList values() const;

 signals:
  void changed(const QString& value);

 private:
  QString all_;
  QButtonGroup* chips_;
  QHBoxLayout* chips_layout_;
  QScrollArea* scroller_;
};

}  // namespace maquetra
