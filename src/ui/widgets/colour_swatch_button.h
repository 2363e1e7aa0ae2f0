#pragma once

#include <QColor>
#include <QStringList>
#include <QToolButton>
#include <functional>

class QLineEdit;

namespace maquetra {

// The small button beside a colour field. It shows the colour typed in the field (crossed
// out while the text is no colour) and, when clicked, opens a colour dialog whose custom
// colours are the given ones, usually the brand kit's; the chosen colour is written into
// the field as "#RRGGBB", or "#RRGGBBAA" when made translucent with the dialog's alpha
// channel, and reported by `colour_chosen`. It is enabled while its field is.
class ColourSwatchButton : public QToolButton {
  Q_OBJECT

 public:
  // The colours to offer; may throw, the dialog then opens without them.
  using ColourSource = std::function<QStringList()>;

  explicit ColourSwatchButton(QLineEdit* field, QWidget* parent = nullptr);

  void set_custom_colours(ColourSource source) { custom_colours_ = std::move(source); }
  // The field's colour; invalid while its text is empty or no colour.
  QColor colour() const;
  QLineEdit* field() const { return field_; }

 signals:
  void colour_chosen(const QString& colour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void choose();
  void show_colour();
  void offer_custom_colours() const;

  QLineEdit* field_;
  ColourSource custom_colours_;
};

// A colour field with its swatch to the right, as one widget for a form row.
QWidget* colour_row(QLineEdit* field, ColourSwatchButton* swatch);

}  // namespace maquetra
