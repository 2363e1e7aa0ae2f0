#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

class QAction;
class QHBoxLayout;
class QMenu;
class QToolButton;

namespace maquetra {

// A tool button that runs `action` but shows a label of its own (the action's text may be
// a longer menu text): icon and label side by side, the label and the action's shortcut
// as tool tip, enabled while the action is. With `menu` the button also offers the menu,
// beside the main click when there is an action (a split button), on any click when not.
// The property of such a button that holds its action.
inline constexpr char kCommandActionProperty[] = "commandAction";
QToolButton* make_command_button(QAction* action, const QString& label, QWidget* parent, QMenu* menu = nullptr,
                                 const QIcon& icon = QIcon());
// The label and shortcut text of a tool tip: "Undo (Ctrl+Z)".
QString tool_tip_with_shortcut(const QString& label, const QAction* action);

// A row of named groups of command buttons. When the row is narrower than every group
// needs, groups fold from the right, each into one button that opens a menu of all its
// commands (menus of the group laid out flat, so every command stays two clicks away).
class CommandBar : public QWidget {
  Q_OBJECT

 public:
  explicit CommandBar(QWidget* parent = nullptr);

  // A group of buttons made by make_command_button; `actions` is what its folded menu lists
  // (a null action is a separator there). A group of one button never folds.
  void add_group(const QString& name, const QIcon& icon, const QList<QToolButton*>& buttons,
                 const QList<QAction*>& actions);
  // A widget before the groups that never folds.
  void add_fixed(QWidget* widget);
  // Widgets after the stretch sit at the right end and never fold.
  void add_trailing(QWidget* widget);

  // Whether the group is folded into its menu button.
  bool is_folded(const QString& name) const;
  // Folds groups from the right until the row fits its width.
  void fit_to_width();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Group {
    QString name;
    QWidget* expanded = nullptr;
    QToolButton* folded = nullptr;
  };
  const Group* find(const QString& name) const;

  QHBoxLayout* row_;
  QHBoxLayout* trailing_;
  std::vector<Group> groups_;
  std::vector<QWidget*> fixed_;
};

}  // namespace maquetra
