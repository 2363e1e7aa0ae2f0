#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QPushButton;

namespace maquetra {

class BrandKitCard;

// One command of the sidebar.
struct SidebarEntry {
  QString caption;
  QString icon;  // a name of the bundled icons
  std::function<void()> run;
  QString tooltip;
};

// A titled group of commands ("" for none).
struct SidebarGroup {
  QString title;
  QList<SidebarEntry> entries;
};

// The start page's left column: the program's name, "New Project" as the one accent
// button, the other commands in groups, and the brand kit card at the bottom.
class HomeSidebar : public QWidget {
  Q_OBJECT

 public:
  HomeSidebar(const SidebarEntry& primary, const QList<SidebarGroup>& groups, std::function<void()> edit_brand,
              QWidget* parent = nullptr);

  // The button of a command by its caption; nullptr when there is none.
  QPushButton* entry(const QString& caption) const;
  BrandKitCard* brand_card() const { return brand_card_; }

 private:
  QList<QPushButton*> buttons_;
  BrandKitCard* brand_card_;
};

}  // namespace maquetra
