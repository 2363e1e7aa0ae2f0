#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

namespace maquetra {

class CardGrid;
class DesignCard;

// The start page's first group, "Create a design": a strip of size cards, each drawn at its
// aspect with its pixel size, paged with the arrows beside the heading, and "Custom size"
// at the end of the row. The cards are the program's quick formats: every named size, the
// ones asked for most first.
class CreateDesignSection : public QWidget {
  Q_OBJECT

 public:
  struct Actions {
    std::function<void(const QString& name, int width, int height)> launch;  // a blank design of that size
    std::function<void()> custom_size;                                       // the New Project dialog
  };

  explicit CreateDesignSection(Actions actions, QWidget* parent = nullptr);

  CardGrid* sizes() const { return sizes_; }
  DesignCard* custom_size_card() const { return custom_; }

 private:
  void update_arrows();

  Actions actions_;
  CardGrid* sizes_;
  DesignCard* custom_;
  QToolButton* back_;
  QToolButton* forward_;
};

}  // namespace maquetra
