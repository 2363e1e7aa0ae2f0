/*
 * Lays out a compact panel of brand details once and refills it on demand. The constructor creates
 * the widgets and leaves the logo, the texts and the swatches blank; show_brand then writes into
 * those same widgets, so it has to run before the card shows a brand and can run again whenever
 * the data changes. Where no logo picture is available, a drawn monogram takes its place. A click
 * on the button goes straight to the callback given to the constructor.
 */
#include "ui/home/home_brand_card.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/dashboard_metrics.h"
#include "services/onboarding_guidance.h"
#include "ui/widgets/thumbnail.h"

namespace maquetra {

namespace {

// Shared by the logo label, the thumbnail request and the monogram, so that the drawn picture
// fills the label exactly.
constexpr int kLogoSide = 44;
// show_brand pairs entry i with swatch i and colour i, so this needs an entry for each swatch the
// constructor makes.
const char* const kSwatchRoles[] = {"Primary", "Secondary", "Accent"};

// While the kit has no logo: the business's initial on its primary colour, or an empty
// place for the logo while it has no name either.
QPixmap monogram(const BrandProfile& profile) {
  QPixmap picture(kLogoSide, kLogoSide);
  // A new QPixmap starts with undefined pixels; clearing it keeps the corners outside the rounded
  // shape see-through.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QString name = profile.business_name.trimmed();
  if (name.isEmpty()) {
    QPen dashes(QColor(0x94, 0xA3, 0xB8), 1.2, Qt::DashLine);
    painter.setPen(dashes);
    // The half-pixel inset runs the outline from 0.5 to 43.5, which keeps nearly all of the 1.2
    // wide pen inside the 44 pixel picture; at the very edge half of it would be cut off.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kLogoSide - 1, kLogoSide - 1), 10, 10);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, BrandKitCard::tr("Logo"));
    return picture;
  }
  const QColor primary(profile.primary_color);
  painter.setPen(Qt::NoPen);
  // An empty or unreadable colour string gives an invalid QColor, and a dark fill stands in for
  // it.
  painter.setBrush(primary.isValid() ? primary : QColor(0x0F, 0x17, 0x2A));
  painter.drawRoundedRect(QRectF(0, 0, kLogoSide, kLogoSide), 10, 10);
  QFont font = painter.font();
  font.setPixelSize(20);
  font.setBold(true);
  painter.setFont(font);
  // Lightness runs from 0 to 255. A pale primary such as #E2E8F0 (233) gets a dark initial,
  // #0F766E (66) a white one, and the dark fallback fill also takes white.
  painter.setPen(primary.isValid() && primary.lightness() > 160 ? QColor(0x0F, 0x17, 0x2A) : QColor(Qt::white));
  painter.drawText(picture.rect(), Qt::AlignCenter, name.left(1).toUpper());
  return picture;
}

// The style must be empty or end with a semicolon, because more declarations are appended to it.
// The label has no parent until the layout it is added to is installed on a widget.
QLabel* plain_label(const QString& style) {
  auto* label = new QLabel;
  label->setStyleSheet(style + QStringLiteral(" border: none; background: transparent;"));
  label->setWordWrap(true);
  return label;
}

}  // namespace

BrandKitCard::BrandKitCard(std::function<void()> edit_brand, QWidget* parent)
    : QFrame(parent),
      logo_(plain_label(QString())),
      name_(plain_label(QStringLiteral("color: #0F172A; font-size: 13px; font-weight: 600;"))),
      type_(plain_label(QStringLiteral("color: #64748B; font-size: 11px;"))),
      style_(plain_label(QStringLiteral("color: #475569; font-size: 11px;"))),
      completeness_(new QProgressBar),
      score_(plain_label(QStringLiteral("color: #0F766E; font-size: 11px;"))),
      edit_(new QPushButton(tr("Edit brand"))) {
  setObjectName(QStringLiteral("brandKitCard"));
  // QLabel is itself a QFrame, so the object name in the selector keeps this border and background
  // off the labels inside the card.
  setStyleSheet(QStringLiteral(
      "QFrame#brandKitCard { background: #FFFFFF; border: 1px solid #E2E8F0; border-radius: 10px; }"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 10, 12, 12);
  column->setSpacing(8);
  QLabel* heading = plain_label(QStringLiteral("color: #0F172A; font-size: 13px; font-weight: 700;"));
  heading->setText(tr("Brand kit"));
  auto* heading_row = new QHBoxLayout;
  heading_row->addWidget(heading, 1);
  edit_->setObjectName(QStringLiteral("editBrandButton"));
  edit_->setFlat(true);
  edit_->setCursor(Qt::PointingHandCursor);
  edit_->setStyleSheet(QStringLiteral("QPushButton { color: #0F766E; font-weight: 600; border: none; background:"
                                      " transparent; padding: 0px; } QPushButton:hover { text-decoration: underline; }"));
  heading_row->addWidget(edit_);
  column->addLayout(heading_row);

  auto* identity = new QHBoxLayout;
  identity->setSpacing(10);
  logo_->setFixedSize(kLogoSide, kLogoSide);
  logo_->setAlignment(Qt::AlignCenter);
  identity->addWidget(logo_, 0, Qt::AlignTop);
  auto* names = new QVBoxLayout;
  names->setSpacing(1);
  names->addWidget(name_);
  names->addWidget(type_);
  names->addStretch(1);
  identity->addLayout(names, 1);
  column->addLayout(identity);

  auto* colours = new QHBoxLayout;
  colours->setSpacing(6);
  for (int i = 0; i < 3; ++i) {
    auto* swatch = new QLabel;
    swatch->setObjectName(QStringLiteral("brandSwatch"));
    // The radius of 11 set in show_brand is half this side, which makes the swatch a circle.
    swatch->setFixedSize(22, 22);
    swatches_.append(swatch);
    colours->addWidget(swatch);
  }
  colours->addSpacing(4);
  colours->addWidget(style_, 1);
  column->addLayout(colours);

  completeness_->setRange(0, 100);
  completeness_->setTextVisible(false);
  completeness_->setFixedHeight(6);
  completeness_->setStyleSheet(QStringLiteral(
      "QProgressBar { background: #E2E8F0; border: none; border-radius: 3px; }"
      "QProgressBar::chunk { background: #0F766E; border-radius: 3px; }"));
  column->addWidget(completeness_);
  score_->setObjectName(QStringLiteral("brandScoreLabel"));
  column->addWidget(score_);
  // The callback is moved into the connection and lives as long as the card. It is called without
  // a check, so it must not be empty.
  connect(edit_, &QPushButton::clicked, this, [edit = std::move(edit_brand)] { edit(); });
}

void BrandKitCard::show_brand(const BrandCardContent& content) {
  const BrandProfile& profile = content.profile;
  const QPixmap logo = profile.logo_path.trimmed().isEmpty()
                           ? QPixmap()
                           : thumbnail_pixmap(profile.logo_path, QSize(kLogoSide, kLogoSide));
  // A blank path and a thumbnail that comes back null both end in the monogram.
  logo_->setPixmap(logo.isNull() ? monogram(profile) : logo);
  const QString name = profile.business_name.trimmed();
  name_->setText(name.isEmpty() ? tr("Your business") : name);
  // Setting a style sheet replaces the earlier one, so the font declarations are repeated here and
  // only the colour differs, paler for the placeholder name.
  name_->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; border: none; background: transparent; color: ") +
                       (name.isEmpty() ? QStringLiteral("#94A3B8;") : QStringLiteral("#0F172A;")));
  type_->setText(business_type_title(dashboard_business_type(profile)));
  const QStringList colours = brand_colours(profile);
  for (int i = 0; i < swatches_.size(); ++i) {
    // With two colours given, the third swatch gets an empty string, which is no valid colour, so
    // it turns transparent with just its outline and loses any colour of the brand shown before.
    const QString colour = i < colours.size() ? colours[i] : QString();
    swatches_[i]->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #CBD5E1; border-radius: 11px;")
                                    .arg(QColor(colour).isValid() ? colour : QStringLiteral("transparent")));
    swatches_[i]->setToolTip(QStringLiteral("%1 %2").arg(QLatin1String(kSwatchRoles[i]), colour));
  }
  style_->setText(content.style_name);
  // QProgressBar ignores a value outside its range, so a score beyond 0 to 100 would leave the bar
  // at its former value.
  completeness_->setValue(content.score);
  score_->setText(brand_score_text(content.score));
  setToolTip(content.summary);
}

}  // namespace maquetra
