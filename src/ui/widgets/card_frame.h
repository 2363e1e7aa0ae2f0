#pragma once

#include <QFrame>

class QVBoxLayout;

namespace maquetra {

// The framed card of the home window's rows: a styled panel with a rounded border and a
// vertical layout inside. The default look is the export and favourite cards'.
class CardFrame : public QFrame {
  Q_OBJECT

 public:
  static constexpr const char* kDefaultStyle =
      "QFrame { border: 1px solid #CBD5E1; border-radius: 10px; padding: 8px; background: #F8FAFC; }";

  explicit CardFrame(const QString& style_sheet = QString::fromLatin1(kDefaultStyle),
                     QWidget* parent = nullptr);

  QVBoxLayout* content() const { return content_; }

 private:
  QVBoxLayout* content_;
};

}  // namespace maquetra
