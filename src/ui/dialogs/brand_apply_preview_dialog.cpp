/*
 * Shows a set of brand colour roles as swatches and as sample text on its background, and leaves
 * the user to confirm or cancel. The constructor builds everything once from the ColorRoles it is
 * given and changes nothing outside the dialog: the only outcome is the accepted or rejected
 * result. The free functions turn roles and contrast results into titles, colours and labels. The
 * swatch functions keep no state, so the brand profile dialog uses them too for its live preview.
 */
#include "ui/dialogs/brand_apply_preview_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include "services/brand_application.h"

namespace maquetra {

namespace {
const QString kInk = QStringLiteral("#0F172A");
}  // namespace

// The table holds untranslated titles that are only marked for translation, and tr() runs on each
// call, so a title follows the language in use at that moment. A role missing from the table is
// shown by its own name with a capital: "footer" gives "Footer".
QString role_title(const QString& role) {
  static const QHash<QString, const char*> titles{
      {QStringLiteral("background"), QT_TRANSLATE_NOOP("maquetra::BrandApplyPreviewDialog", "Background")},
      {QStringLiteral("surface"), QT_TRANSLATE_NOOP("maquetra::BrandApplyPreviewDialog", "Surface")},
      {QStringLiteral("cta"), QT_TRANSLATE_NOOP("maquetra::BrandApplyPreviewDialog", "Call to action")},
      {QStringLiteral("headline"), QT_TRANSLATE_NOOP("maquetra::BrandApplyPreviewDialog", "Headline")},
      {QStringLiteral("body"), QT_TRANSLATE_NOOP("maquetra::BrandApplyPreviewDialog", "Body")},
      {QStringLiteral("cta_text"), QT_TRANSLATE_NOOP("maquetra::BrandApplyPreviewDialog", "Call-to-action text")},
      {QStringLiteral("body_text"), QT_TRANSLATE_NOOP("maquetra::BrandApplyPreviewDialog", "Body text")},
  };
  const auto found = titles.constFind(role);
  return found != titles.cend() ? BrandApplyPreviewDialog::tr(*found) : role.left(1).toUpper() + role.mid(1);
}

// The inner readable_text_color() call settles on white or ink for this ground first, and the
// outer one falls back to that when the named colour does not read. With a headline of #0F172A,
// the headline swatch would be ink on ink, a ratio of 1:1, so its label turns white.
QString swatch_text_color(const ColorRoles& roles, const QString& role, const QString& color) {
  const QString named = role == QLatin1String("background") || role == QLatin1String("surface") ? roles.body_text
                        : role == QLatin1String("cta")                                             ? roles.cta_text
                                                                                                   : roles.headline;
  // The headline role written on its own colour would vanish: a swatch that its named text
  // colour cannot be read on is labelled in white or ink instead.
  return readable_text_color(color, named, readable_text_color(color, QStringLiteral("#FFFFFF"), kInk));
}

// The first of each pair is the key that role_title() and the widgets' object names are built
// from. BrandProfileDialog makes its labels from one call and fills them by index from another, so
// the number and order of entries must not depend on the colours.
QList<QPair<QString, QString>> swatch_roles(const ColorRoles& roles) {
  return {{"background", roles.background},
          {"surface", roles.surface},
          {"cta", roles.cta},
          {"headline", roles.headline},
          {"body", roles.body}};
}

// The box style is put in front of further declarations, so it has to end with a semicolon.
void show_swatch(QLabel& label, const ColorRoles& roles, const QString& role, const QString& color,
                 const QString& box_style) {
  const QString shown = color.isEmpty() ? QStringLiteral("#FFFFFF") : color;
  label.setText(role_title(role) + QLatin1Char('\n') + shown);
  label.setStyleSheet(QStringLiteral("%1 background: %2; color: %3;")
                          .arg(box_style, shown, swatch_text_color(roles, role, shown)));
}

// A failing pair also names the adjusted colour and the ratio it reaches, so the user sees what
// applying the brand would change.
QString contrast_mark_text(const RolePairContrast& pair) {
  const QString needs = contrast_ratio_text(pair.needed);
  if (pair.passes()) return BrandApplyPreviewDialog::tr("\u2713 Pass (needs %1)").arg(needs);
  return BrandApplyPreviewDialog::tr("\u2717 Fail (needs %1): Apply Brand uses %2 (%3)")
      .arg(needs, pair.adjusted, contrast_ratio_text(pair.adjusted_ratio));
}

BrandApplyPreviewDialog::BrandApplyPreviewDialog(const ColorRoles& roles, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Brand Preview"));
  resize(560, 340);
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("Review the generated brand roles before applying them to the canvas."));
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* swatches = new QHBoxLayout;
  // Labels and layouts are made without a parent here; adding them to the dialog's layout hands
  // them to the dialog, which deletes them.
  for (const auto& [role, color] : swatch_roles(roles)) {
    auto* swatch = new QLabel;
    swatch->setObjectName(QStringLiteral("swatch_") + role);
    swatch->setMinimumHeight(52);
    show_swatch(*swatch, roles, role, color, QStringLiteral("padding: 8px; border-radius: 8px;"));
    swatches->addWidget(swatch);
  }
  layout->addLayout(swatches);

  auto* reading = new QLabel(tr("How text reads on the roles behind it in templates:"));
  reading->setStyleSheet(QStringLiteral("color: #0F172A; font-size: 12px; font-weight: 600;"));
  layout->addWidget(reading);
  auto* pairs = new QGridLayout;
  // The last column takes the spare width, since the wrapped fail message is the longest text in a
  // row.
  pairs->setColumnStretch(2, 1);
  int row = 0;
  // The running number is both the grid row and the suffix of the object names, so the first pair
  // is found as contrastSample_0, contrastRatio_0 and contrastMark_0.
  for (const RolePairContrast& pair : role_pair_contrasts(roles)) {
    const QString suffix = QString::number(row);
    auto* sample = new QLabel(tr("%1 on %2").arg(contrast_role_name(pair.text_role), contrast_role_name(pair.ground_role)));
    sample->setObjectName(QStringLiteral("contrastSample_") + suffix);
    sample->setStyleSheet(QStringLiteral("padding: 6px 10px; border-radius: 6px; background: %1; color: %2; "
                                         "font-weight: 600;")
                              .arg(pair.ground, pair.text));
    auto* ratio = new QLabel(contrast_ratio_text(pair.ratio));
    ratio->setObjectName(QStringLiteral("contrastRatio_") + suffix);
    auto* mark = new QLabel(contrast_mark_text(pair));
    mark->setObjectName(QStringLiteral("contrastMark_") + suffix);
    mark->setWordWrap(true);
    mark->setStyleSheet(pair.passes() ? QStringLiteral("color: #15803D;") : QStringLiteral("color: #B91C1C;"));
    pairs->addWidget(sample, row, 0);
    pairs->addWidget(ratio, row, 1);
    pairs->addWidget(mark, row, 2);
    ++row;
  }
  layout->addLayout(pairs);

  // The text colours Apply Brand will write, kept readable on their roles.
  const BrandTextColors applied = brand_text_colors(roles);
  auto* text_colors = new QLabel(tr("Call-to-action text: %1 | Body text: %2").arg(applied.action, applied.plain));
  text_colors->setStyleSheet(QStringLiteral("color: #475569; font-size: 11px;"));
  layout->addWidget(text_colors);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace maquetra
