/*
 * Lays out groups of command buttons in one row and swaps groups for menu buttons when the row
 * gets too narrow. Each group of two or more buttons is built twice up front, as a widget with its
 * buttons and as a hidden menu button; folding only changes which of the two is visible. The
 * choice is made afresh from size hints on each resize, so no earlier fold state is carried over.
 * Buttons made here mirror their action through its changed signal.
 */
#include "ui/widgets/command_bar.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QToolButton>

namespace maquetra {

namespace {

constexpr int kGroupSpacing = 6;

QFrame* group_separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setObjectName(QStringLiteral("commandBarSeparator"));
  line->setFixedWidth(1);
  return line;
}

}  // namespace

QString tool_tip_with_shortcut(const QString& label, const QAction* action) {
  const QString keys = action != nullptr ? action->shortcut().toString(QKeySequence::NativeText) : QString();
  return keys.isEmpty() ? label : QStringLiteral("%1 (%2)").arg(label, keys);
}

QToolButton* make_command_button(QAction* action, const QString& label, QWidget* parent, QMenu* menu,
                                 const QIcon& icon) {
  auto* button = new QToolButton(parent);
  button->setText(label);
  // An icon passed in wins over the action's own; with neither, the button shows its label alone.
  button->setIcon(!icon.isNull() ? icon : action != nullptr ? action->icon() : QIcon());
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  button->setToolTip(tool_tip_with_shortcut(label, action));
  if (menu != nullptr) {
    button->setMenu(menu);
    button->setPopupMode(action != nullptr ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
  }
  if (action != nullptr) {
    // Which action a click runs, for whoever walks the window's controls.
    button->setProperty(kCommandActionProperty, QVariant::fromValue<QObject*>(action));
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
    // The action's own tool tip once one is set, else its name once it renames itself (Undo
    // names the step it takes back), else the label.
    const QString first_text = action->text();
    const auto follow = [button, action, label, first_text] {
      button->setEnabled(action->isEnabled());
      const QString tip = action->toolTip();
      // An action without a tool tip of its own reports one derived from its text. A throwaway
      // action with the same text yields that default, so a difference means that a tip was really
      // set.
      const bool own_tip = tip != QAction(action->text()).toolTip();
      const QString shown = own_tip ? tip : action->text() != first_text ? action->text() : label;
      button->setToolTip(tool_tip_with_shortcut(shown, action));
    };
    // With the button as context object the connection ends when the button is destroyed, so the
    // lambda never runs with a dangling button.
    QObject::connect(action, &QAction::changed, button, follow);
    // Run once by hand, because changed does not fire for the state the action already has.
    follow();
  }
  return button;
}

CommandBar::CommandBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("commandBar"));
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(6, 2, 6, 2);
  outer->setSpacing(kGroupSpacing);
  row_ = new QHBoxLayout;
  row_->setSpacing(kGroupSpacing);
  outer->addLayout(row_);
  outer->addStretch(1);
  trailing_ = new QHBoxLayout;
  trailing_->setSpacing(kGroupSpacing);
  outer->addLayout(trailing_);
  // Ignoring the width hint lets a parent layout make the bar narrower than its contents, which is
  // what gives folding a chance to happen.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void CommandBar::add_group(const QString& name, const QIcon& icon, const QList<QToolButton*>& buttons,
                           const QList<QAction*>& actions) {
  // The separator belongs to the row and not to the group, so it stays in place when the group
  // folds.
  if (row_->count() > 0) row_->addWidget(group_separator(this));
  Group group;
  group.name = name;
  group.expanded = new QWidget(this);
  group.expanded->setObjectName(QStringLiteral("commandGroup_") + name);
  auto* layout = new QHBoxLayout(group.expanded);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  for (QToolButton* button : buttons) {
    button->setParent(group.expanded);
    layout->addWidget(button);
  }
  row_->addWidget(group.expanded);
  // A group of one button leaves `folded` null, which is how the other methods tell that it cannot
  // fold; its `actions` go unused.
  if (buttons.size() > 1) {
    auto* menu = new QMenu(this);
    for (QAction* action : actions) {
      if (action == nullptr) {
        menu->addSeparator();
      } else {
        menu->addAction(action);
      }
    }
    group.folded = make_command_button(nullptr, name, this, menu, icon);
    group.folded->setObjectName(QStringLiteral("foldedGroup_") + name);
    group.folded->hide();
    row_->addWidget(group.folded);
  }
  groups_.push_back(group);
}

void CommandBar::add_fixed(QWidget* widget) {
  widget->setParent(this);
  // The widget lands at the row's current end, so it stands before the groups only if it is added
  // before them.
  row_->addWidget(widget);
  fixed_.push_back(widget);
}

void CommandBar::add_trailing(QWidget* widget) {
  widget->setParent(this);
  trailing_->addWidget(widget);
}

const CommandBar::Group* CommandBar::find(const QString& name) const {
  for (const Group& group : groups_) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

bool CommandBar::is_folded(const QString& name) const {
  const Group* group = find(name);
  // isHidden looks at the button's own flag, so the answer also holds while the bar itself is not
  // on screen.
  return group != nullptr && group->folded != nullptr && !group->folded->isHidden();
}

// Every group's width is taken from its size hint whether it is shown or not, so that a
// row that grew again unfolds exactly the groups that fit once more.
void CommandBar::fit_to_width() {
  const QMargins margins = layout()->contentsMargins();
  int needed = margins.left() + margins.right() + trailing_->sizeHint().width() + kGroupSpacing;
  // Each group is allowed two gaps, one for itself and one for its separator: three groups reserve
  // 36.
  needed += static_cast<int>(groups_.size()) * 2 * kGroupSpacing;
  for (const QWidget* widget : fixed_) needed += widget->sizeHint().width() + kGroupSpacing;
  std::vector<int> widths;
  for (const Group& group : groups_) widths.push_back(group.expanded->sizeHint().width());
  for (const int width : widths) needed += width;
  std::vector<bool> fold(groups_.size(), false);
  // The test reads i before lowering it, so the body sees the last index down to 0 without the
  // unsigned value wrapping. With 700 needed and 600 available, folding a last group from 200 to
  // 80 leaves 580, and the loop stops there. If the row is still too wide with every foldable
  // group folded, it stays that way.
  for (size_t i = groups_.size(); i-- > 0 && needed > width();) {
    if (groups_[i].folded == nullptr) continue;
    fold[i] = true;
    needed += groups_[i].folded->sizeHint().width() - widths[i];
  }
  for (size_t i = 0; i < groups_.size(); ++i) {
    groups_[i].expanded->setVisible(!fold[i]);
    if (groups_[i].folded != nullptr) groups_[i].folded->setVisible(fold[i]);
  }
}

void CommandBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Adding groups or widgets does not refit the bar; a caller that does so after the last resize
  // has to call fit_to_width itself.
  fit_to_width();
}

}  // namespace maquetra
