#pragma once

#include <QDialog>
#include <QString>

#include "services/brand_role_service.h"
#include "services/text_contrast.h"

class QLabel;

namespace maquetra {

// The colour roles "Apply Brand" is about to use, with how each text role reads on the role
// behind it, for the user to accept or cancel.
class BrandApplyPreviewDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BrandApplyPreviewDialog(const ColorRoles& roles, QWidget* parent = nullptr);
};

// "✓ Pass (needs 3:1)", or "✗ Fail (needs 4.5:1): Apply Brand uses #1F3A93 (5.2:1)".
QString contrast_mark_text(const RolePairContrast& pair);
// The role's name in full, as the user reads it ("Call to action" for cta).
QString role_title(const QString& role);
// The text colour a role's swatch (of colour `color`) is written in: `body_text` on
// background and surface, `cta_text` on cta, `headline` on headline and body, unless that
// reads below 3:1 there and white or ink (#0F172A) reads better.
QString swatch_text_color(const ColorRoles& roles, const QString& role, const QString& color);
// The five swatched roles in their order: background, surface, cta, headline, body.
QList<QPair<QString, QString>> swatch_roles(const ColorRoles& roles);
// Makes the label a swatch: "{Role}\n{colour}" on the colour ("#FFFFFF" when it has none).
void show_swatch(QLabel& label, const ColorRoles& roles, const QString& role, const QString& color,
                 const QString& box_style);

}  // namespace maquetra
