/*
 * Keeps a small icon button in step with a line edit and lets a dialog fill that edit in. The
 * field's text is the only store of the colour: each text change redraws the icon, and a colour
 * accepted in the dialog is written to the field, so it reaches the icon by the same path. The
 * button holds a plain pointer to the field and also follows its object name and enabled state.
 */
#include "ui/widgets/colour_swatch_button.h"

#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <exception>

#include "document/colors.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

namespace {

constexpr int kSwatchSide = 16;

// The colour as the document reads it (eight digits are "#RRGGBBAA").
QColor colour_of(const QString& text) { return document_color(text.trimmed()); }

// A filled square for a colour, a white one crossed out in red when there is none. A
// translucent colour shows over a chequer, so that its see-through part can be told.
QPixmap swatch_pixmap(const QColor& colour, qreal device_pixel_ratio) {
  // The pixmap is sized in device pixels and then given its ratio, so the painting below stays in
  // 16 by 16 logical units; at a ratio of 2 it holds 32 by 32 pixels.
  QPixmap pixmap(QSize(kSwatchSide, kSwatchSide) * device_pixel_ratio);
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-unit inset centres the 1-wide outline on whole pixels: the left edge at 0.5 covers 0
  // to 1, the right edge at 15.5 covers 15 to 16.
  const QRectF square(0.5, 0.5, kSwatchSide - 1, kSwatchSide - 1);
  if (colour.isValid() && colour.alpha() < 255) {
    QPainterPath inside;
    inside.addRoundedRect(square, 3, 3);
    painter.setClipPath(inside);
    painter.fillRect(square, Qt::white);
    constexpr int kCell = kSwatchSide / 4;
    for (int row = 0; row < 4; ++row) {
      // Odd rows start one cell in: row 0 fills columns 0 and 2, row 1 fills columns 1 and 3.
      for (int column = row % 2; column < 4; column += 2)
        painter.fillRect(QRectF(column * kCell, row * kCell, kCell, kCell), QColor(0xCB, 0xD5, 0xE1));
    }
    // Half of the outline's width lies outside the clip path, so the clip has to go before the
    // outline is drawn.
    painter.setClipping(false);
  }
  painter.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 1));
  painter.setBrush(colour.isValid() ? colour : QColor(Qt::white));
  painter.drawRoundedRect(square, 3, 3);
  if (!colour.isValid()) {
    painter.setPen(QPen(QColor(0xDC, 0x26, 0x26), 1.5));
    painter.drawLine(square.bottomLeft() + QPointF(3, -3), square.topRight() + QPointF(-3, 3));
  }
  return pixmap;
}

}  // namespace

ColourSwatchButton::ColourSwatchButton(QLineEdit* field, QWidget* parent)
    : QToolButton(parent), field_(field) {
  setObjectName(field->objectName() + QStringLiteral("_swatch"));
  setToolTip(tr("Choose a colour"));
  setIconSize(QSize(kSwatchSide, kSwatchSide));
  setProperty("colourSwatch", true);  // the theme keeps it small
  // Clicking it must not pull the keyboard focus away from the canvas or the field.
  setFocusPolicy(Qt::NoFocus);
  connect(field_, &QLineEdit::textChanged, this, &ColourSwatchButton::show_colour);
  connect(field_, &QObject::objectNameChanged, this,
          [this](const QString& name) { setObjectName(name + QStringLiteral("_swatch")); });
  connect(this, &QToolButton::clicked, this, &ColourSwatchButton::choose);
  // QLineEdit has no signal for being enabled or disabled, so its events are watched instead.
  field_->installEventFilter(this);
  setEnabled(field_->isEnabled());
  show_colour();
}

bool ColourSwatchButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::EnabledChange) setEnabled(field_->isEnabled());
  return QToolButton::eventFilter(watched, event);
}

QColor ColourSwatchButton::colour() const { return colour_of(field_->text()); }

void ColourSwatchButton::show_colour() { setIcon(QIcon(swatch_pixmap(colour(), devicePixelRatioF()))); }

void ColourSwatchButton::offer_custom_colours() const {
  if (!custom_colours_) return;
  QStringList colours;
  try {
    colours = custom_colours_();
  } catch (const std::exception&) {
    return;  // An unreadable brand kit takes nothing from choosing a colour.
  }
  int slot = 0;
  for (const QString& text : colours) {
    const QColor colour = colour_of(text);
    // The slot advances only for a valid colour, so unreadable entries leave no gaps. Entries
    // beyond customCount are dropped, and slots not reached keep what they held, since the custom
    // colours are shared by the application's colour dialogs.
    if (colour.isValid() && slot < QColorDialog::customCount()) QColorDialog::setCustomColor(slot++, colour);
  }
}

void ColourSwatchButton::choose() {
  QColor initial = colour();
  if (!initial.isValid()) initial = colour_of(field_->placeholderText());
  if (!initial.isValid()) initial = Qt::white;
  offer_custom_colours();
  QColorDialog dialog(initial, window());
  dialog.setWindowTitle(tr("Choose Colour"));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setOption(QColorDialog::ShowAlphaChannel);
  if (user_interaction().exec(dialog) != QDialog::Accepted) return;
  const QColor chosen = dialog.currentColor();
  if (!chosen.isValid()) return;
  const QString text = document_color_text(chosen);
  // The field is written before the signal, so a listener that reads colour() already gets the
  // chosen one. A cancelled dialog returns above and leaves the field untouched.
  field_->setText(text);
  emit colour_chosen(text);
}

// The layout reparents both widgets to the new row, which then owns them. The row itself has no
// parent until the caller places it.
QWidget* colour_row(QLineEdit* field, ColourSwatchButton* swatch) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(field, 1);
  layout->addWidget(swatch);
  return row;
}

}  // namespace maquetra
