#include "ui/widgets/chip_row.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>


namespace maquetra {

ChipRow::ChipRow(const QString& label, const QString& all, QWidget* parent)
    : QWidget(parent), all_(all), chips_(new QButtonGroup(this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(label, this);
  caption->setMinimumWidth(48);
  row->addWidget(caption);
  // One line of chips that scrolls sideways when they do not fit.
  scroller_ = new QScrollArea(this);
  QScrollArea* scroller = scroller_;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* chips = new QWidget(scroller);
  chips_layout_ = new QHBoxLayout(chips);
  chips_layout_->setContentsMargins(0, 0, 0, 0);
  chips_layout_->setSpacing(4);
  chips_layout_->addStretch(1);
  scroller->setWidget(chips);
  row->addWidget(scroller, 1);
  chips_->setExclusive(true);
  connect(chips_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* chip) { emit changed(chip->text()); });
  set_values({});
}

void ChipRow::set_values(const QStringList& values) {
  const QString previous = current();
  // The chips stay as they are while the values do: a chip's own click refreshes its row.
  if (!chips_->buttons().isEmpty() && values == this->values()) {
    choose(previous);
    return;
  }
  for (QAbstractButton* chip : chips_->buttons()) {
    chips_->removeButton(chip);
    chips_layout_->removeWidget(chip);
    chip->setParent(nullptr);  // out of the row at once; deleted once its own events are done
    chip->deleteLater();
  }
  for (const QString& value : QStringList{all_} + values) {
    auto* chip = new QToolButton(chips_layout_->parentWidget());
    chip->setObjectName(QStringLiteral("chip"));
    chip->setText(value);
    chip->setCheckable(true);
    chip->setAutoRaise(true);
    chips_->addButton(chip);
    chips_layout_->insertWidget(chips_layout_->count() - 1, chip);
  }
  choose(previous);
  // As tall as a chip, with room for the scroll bar below when the chips overflow.
  scroller_->setFixedHeight(chips_layout_->sizeHint().height() + scroller_->horizontalScrollBar()->sizeHint().height());
}

QString ChipRow::current() const {
  return chips_->checkedButton() != nullptr ? chips_->checkedButton()->text() : all_;
}

void ChipRow::choose(const QString& value) {
  const QList<QAbstractButton*> chips = chips_->buttons();
  QAbstractButton* chosen = chips.value(0);
  for (QAbstractButton* chip : chips) {
    if (chip->text() == value) chosen = chip;
  }
  if (chosen != nullptr) chosen->setChecked(true);
}

QStringList ChipRow::values() const {
  QStringList values;
  for (const QAbstractButton* chip : chips_->buttons()) values << chip->text();
  return values.mid(1);
}

}  // namespace maquetra
