/*
 * Lays out an icon, a text, a foldable list of items and a row of buttons, and remembers which
 * button closed the box. Each button ends the dialog as Accepted, so callers tell them apart by
 * answer() and not by the result code. Escape or closing the window goes through reject(), which
 * makes the answer -1.
 */
#include "ui/widgets/result_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/utils/window_geometry.h"

namespace maquetra {

// Before the box is closed, answer() already gives the last button: three buttons start it at 2,
// no buttons at -1.
ResultBox::ResultBox(const QString& title, const QString& text, const QStringList& items, const QStringList& buttons,
                     QWidget* parent)
    : QDialog(parent), answer_(static_cast<int>(buttons.size()) - 1), item_count_(static_cast<int>(items.size())) {
  setWindowTitle(title);
  setMaximumWidth(kMaxWidth);

  auto* icon = new QLabel;
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(side, side));
  icon->setAlignment(Qt::AlignTop);
  text_ = new QLabel(text);
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->setMinimumWidth(420);
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(text_, 1);

  toggle_ = new QToolButton;
  toggle_->setCheckable(true);
  toggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  toggle_->setAutoRaise(true);
  toggle_->setVisible(!items.isEmpty());
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("resultItems"));
  // A long path loses its middle, so its start and the file name stay readable; the tool tip holds
  // it in full.
  list_->setTextElideMode(Qt::ElideMiddle);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  for (const QString& item : items) {
    auto* row = new QListWidgetItem(QDir::toNativeSeparators(item), list_);
    row->setToolTip(row->text());
  }
  // An empty list has no row to measure and reports -1, so the font height stands in.
  const int row_height = list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) : fontMetrics().height() + 4;
  // Room for one to kListRows rows, the rest scrolls: with rows of 20 px and a frame of 1 px, 50
  // items give 8 * 20 + 2 + 2 = 164 px.
  list_->setFixedHeight(row_height * std::min<int>(kListRows, std::max<int>(1, item_count_)) + 2 * list_->frameWidth() + 2);
  connect(toggle_, &QToolButton::toggled, this, &ResultBox::show_list);

  auto* box = new QDialogButtonBox;
  for (int index = 0; index < buttons.size(); ++index) {
    const bool last = index == buttons.size() - 1;
    // The role only decides where the platform places the button, since the box's accepted and
    // rejected signals are not connected.
    QPushButton* button = box->addButton(buttons[index], last ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole);
    if (last) button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this, index] {
      answer_ = index;
      // The last button ends this way too; reject() would overwrite its index with -1.
      done(QDialog::Accepted);
    });
  }

  auto* layout = new QVBoxLayout(this);
  // Holds the window at its size hint, so it grows and shrinks as the list unfolds and folds.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(top);
  layout->addWidget(toggle_, 0, Qt::AlignLeft);
  layout->addWidget(list_);
  layout->addWidget(box);
  // The toggle starts unchecked and so sends no signal; its first text and arrow are set by this
  // call.
  show_list(false);
}

void ResultBox::show_list(bool shown) {
  list_->setVisible(shown);
  toggle_->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
  toggle_->setText(shown ? tr("Hide Files") : tr("Show %n File(s)", nullptr, item_count_));
}

void ResultBox::reject() {
  answer_ = -1;
  QDialog::reject();
}

}  // namespace maquetra
