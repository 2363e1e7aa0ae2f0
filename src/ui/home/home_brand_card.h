#pragma once

#include <QFrame>
#include <QList>
#include <functional>

#include "services/brand_profile.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace maquetra {

// What the brand kit card shows, read by the caller.
struct BrandCardContent {
  BrandProfile profile;
  int score = 0;        // completeness, 0..100
  QString style_name;   // the kit's image style
  QString summary;      // the brand summary line, shown as the card's tool tip
};

// The brand kit at a glance: logo, business name and type, the three brand colours, the
// style, how complete the kit is and "Edit brand".
class BrandKitCard : public QFrame {
  Q_OBJECT

 public:
  explicit BrandKitCard(std::function<void()> edit_brand, QWidget* parent = nullptr);

  void show_brand(const BrandCardContent& content);

  QLabel* name_label() const { return name_; }
  QLabel* score_label() const { return score_; }
  QList<QLabel*> swatches() const { return swatches_; }
  QPushButton* edit_button() const { return edit_; }

 private:
  QLabel* logo_;
  QLabel* name_;
  QLabel* type_;
  QList<QLabel*> swatches_;
  QLabel* style_;
  QProgressBar* completeness_;
  QLabel* score_;
  QPushButton* edit_;
};

}  // namespace maquetra
