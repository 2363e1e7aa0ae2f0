#include "ui/widgets/card_frame.h"

#include <QVBoxLayout>

namespace maquetra {

CardFrame::CardFrame(const QString& style_sheet, QWidget* parent)
    : QFrame(parent), content_(new QVBoxLayout(this)) {
  setFrameShape(QFrame::StyledPanel);
  setStyleSheet(style_sheet);
  // The style's padding already spaces the content from the border.
  content_->setContentsMargins(2, 2, 2, 2);
  content_->setSpacing(6);
}

}  // namespace maquetra
