/*
 * Folds a body widget away under a checkable heading button, whose checked state is the one record
 * of whether the section is open. A click and set_expanded both end in the button's toggled
 * signal, which updates the arrow and the body before expanded_changed goes out.
 */
#include "ui/widgets/collapsible_section.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace maquetra {

CollapsibleSection::CollapsibleSection(const QString& title, QWidget* parent)
    : QWidget(parent), header_(new QToolButton), body_(new QWidget) {
  header_->setObjectName(QStringLiteral("sectionHeader"));
  header_->setText(title);
  header_->setCheckable(true);
  header_->setChecked(true);
  header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  header_->setFocusPolicy(Qt::TabFocus);
  connect(header_, &QToolButton::toggled, this, [this](bool expanded) {
    show_state(expanded);
    emit expanded_changed(expanded);
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(header_);
  layout->addWidget(body_);
  // The heading was checked before toggled was connected, so the first arrow and description are
  // set here directly, and nothing is emitted.
  show_state(true);
}

QString CollapsibleSection::title() const { return header_->text(); }

bool CollapsibleSection::is_expanded() const { return header_->isChecked(); }

// toggled fires on a real change only, so asking for the present state emits nothing.
void CollapsibleSection::set_expanded(bool expanded) { header_->setChecked(expanded); }

void CollapsibleSection::show_state(bool expanded) {
  header_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
  header_->setAccessibleDescription(expanded ? tr("Expanded") : tr("Collapsed"));
  body_->setVisible(expanded);
}

}  // namespace maquetra
