/*
 * Edits a copy of the stored brand kit in form fields and never saves it: the caller reads
 * values() after the dialog is accepted. The constructor loads the profile, fills the fields and
 * then connects their change signals to refresh_preview(), which recolours the role swatches,
 * states the lowest contrast and goes on to refresh_readiness(). Browsing for a logo and
 * extracting its colours only write into the line edits, so they reach the preview by the same
 * signals as typing. The colour roles come from what is typed, while the readiness lines come from
 * the kit in storage.
 */
#include "ui/dialogs/brand_profile_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "services/brand_profile_service.h"
#include "services/text_contrast.h"
#include "ui/dialogs/brand_apply_preview_dialog.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/colour_swatch_button.h"

namespace maquetra {

namespace {

// Text made only of spaces counts as blank and gives the fallback; anything else comes back
// trimmed.
QString or_fallback(const QString& text, const QString& fallback) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() ? fallback : trimmed;
}

// A box with nothing selected, such as one whose list is empty, has no current data; that reads as
// an empty string and gives the fallback.
QString chosen_or(const QComboBox& box, const QString& fallback) {
  const QString value = box.currentData().toString();
  return value.isEmpty() ? fallback : value;
}

// The label has no parent yet; the layout it is added to passes it to the dialog.
QLabel* wrapped_label(const char* object_name, const char* style) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromLatin1(object_name));
  label->setWordWrap(true);
  label->setStyleSheet(QString::fromLatin1(style));
  return label;
}

// At most two entries of a kind, each prefixed.
void add_lines(QStringList& lines, const QStringList& entries, const QString& prefix) {
  // mid() returns what there is when the list holds fewer than two entries, so no length check is
  // needed.
  for (const QString& entry : entries.mid(0, 2)) lines << prefix + entry;
}

}  // namespace

BrandProfileDialog::BrandProfileDialog(const BrandProfileService& brand_profile_service, QWidget* parent)
    : QDialog(parent), brand_(brand_profile_service) {
  setWindowTitle(tr("Brand Profile"));
  const BrandProfile stored = brand_.load_profile();

  auto* form = new QFormLayout;
  business_name_ = add_line(QStringLiteral("businessNameEdit"), stored.business_name);
  form->addRow(tr("Business name"), business_name_);

  business_type_ = new QComboBox;
  business_type_->setObjectName(QStringLiteral("businessTypeBox"));
  for (const auto& [key, name] : brand_.list_business_types()) business_type_->addItem(name, key);
  // findData() gives -1 for a stored type that is no longer listed. The box then stays on its
  // first entry, which it selected when that was added, and values() reports that entry.
  const int type_index = business_type_->findData(stored.business_type);
  if (type_index >= 0) business_type_->setCurrentIndex(type_index);
  form->addRow(tr("Business type"), business_type_);

  tagline_ = add_line(QStringLiteral("taglineEdit"), stored.tagline);
  form->addRow(tr("Tagline"), tagline_);

  logo_path_ = add_line(QStringLiteral("logoPathEdit"), stored.logo_path);
  auto* browse = new QPushButton(tr("Browse"));
  auto* extract = new QPushButton(tr("Extract Colors"));
  connect(browse, &QPushButton::clicked, this, &BrandProfileDialog::_browse_logo);
  connect(extract, &QPushButton::clicked, this, &BrandProfileDialog::_extract_colors);
  auto* logo_row = new QHBoxLayout;
  logo_row->addWidget(logo_path_, 1);
  logo_row->addWidget(browse);
  logo_row->addWidget(extract);
  form->addRow(tr("Logo path"), logo_row);

  primary_ = add_line(QStringLiteral("primaryColorEdit"), stored.primary_color);
  secondary_ = add_line(QStringLiteral("secondaryColorEdit"), stored.secondary_color);
  accent_ = add_line(QStringLiteral("accentColorEdit"), stored.accent_color);
  // Each colour has a swatch whose dialog offers the kit's colours as they stand now.
  const std::pair<const char*, QLineEdit*> colour_rows[] = {
      {QT_TR_NOOP("Primary color"), primary_},
      {QT_TR_NOOP("Secondary color"), secondary_},
      {QT_TR_NOOP("Accent color"), accent_}};
  // The names are only marked for translation in the array; tr() translates them here.
  for (const auto& [label, field] : colour_rows) {
    auto* swatch = new ColourSwatchButton(field);
    // The function reads the fields each time it is called, so the swatch offers unsaved colours
    // as well. values() also reads style_preset_, which is created further down, so the function
    // must not be called before the constructor has got past that point.
    swatch->set_custom_colours([this] { return brand_colours(values()); });
    form->addRow(tr(label), colour_row(field, swatch));
  }

  style_preset_ = new QComboBox;
  style_preset_->setObjectName(QStringLiteral("stylePresetBox"));
  for (const StylePreset& preset : brand_.list_style_presets()) style_preset_->addItem(preset.name, preset.preset_id);
  // An unknown preset gives -1, which max() turns into 0, the first preset.
  style_preset_->setCurrentIndex(std::max(0, style_preset_->findData(stored.style_preset_id)));
  form->addRow(tr("Style preset"), style_preset_);

  auto* preview = new QWidget;
  auto* preview_layout = new QVBoxLayout(preview);
  preview_layout->setContentsMargins(0, 0, 0, 0);
  auto* swatches = new QHBoxLayout;
  // Empty roles are enough here because only the role names matter. refresh_preview() fills
  // role_labels_ by index from the same function, so the labels have to be appended in its order.
  for (const auto& [role, color] : swatch_roles(ColorRoles{})) {
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("rolePreview_") + role);
    role_labels_ << label;
    swatches->addWidget(label);
  }
  preview_layout->addLayout(swatches);
  auto* note = new QLabel(brand_.palette_extractor_available()
                              ? tr("Logo color extraction is available.")
                              : tr("Install the palette-extraction component to extract colors "
                                               "from a logo automatically."));
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: #64748B; font-size: 11px;"));
  contrast_ = wrapped_label("brandContrastSummary", "font-size: 11px;");
  preview_layout->addWidget(contrast_);
  preview_layout->addWidget(note);
  form->addRow(tr("Role preview"), preview);

  auto* readiness = new QWidget;
  auto* readiness_layout = new QVBoxLayout(readiness);
  readiness_layout->setContentsMargins(0, 0, 0, 0);
  readiness_summary_ =
      wrapped_label("brandReadinessSummary", "color: #0F172A; font-size: 12px; font-weight: 600;");
  readiness_details_ = wrapped_label("brandReadinessDetails", "color: #475569; font-size: 11px;");
  readiness_layout->addWidget(readiness_summary_);
  readiness_layout->addWidget(readiness_details_);
  form->addRow(tr("Brand readiness"), readiness);

  // Connected after the stored texts are in place, so that filling the form does not refresh the
  // preview field by field; the single call further down does it once.
  for (QLineEdit* field : {business_name_, tagline_, logo_path_, primary_, secondary_, accent_}) {
    connect(field, &QLineEdit::textChanged, this, &BrandProfileDialog::refresh_preview);
  }
  connect(business_type_, &QComboBox::currentIndexChanged, this, &BrandProfileDialog::refresh_preview);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // Has to come before the height is measured: the wrapped labels get their text here, and
  // measured while empty they would make the dialog too short.
  refresh_preview();
  // Tall enough for the wrapped readiness lines at this width, which a fixed height cut off.
  constexpr int kWidth = 460;
  resize(kWidth, std::max(260, layout->totalHeightForWidth(kWidth)));
}

QLineEdit* BrandProfileDialog::add_line(const QString& object_name, const QString& text) {
  auto* line = new QLineEdit(text);
  line->setObjectName(object_name);
  return line;
}

// Business name and logo path have no default and may come back empty. A tagline of two spaces
// becomes the business type's tagline, while " #112233 " is kept as "#112233". The form of a
// colour is not checked here.
BrandProfile BrandProfileDialog::values() const {
  BrandProfile profile;
  profile.business_name = business_name_->text().trimmed();
  profile.logo_path = logo_path_->text().trimmed();
  profile.business_type = chosen_or(*business_type_, kDefaultBusinessType);
  profile.style_preset_id = chosen_or(*style_preset_, kDefaultStylePresetId);
  // A scratch profile receives the defaults, so that they can be taken field by field without
  // overwriting anything typed. The business type is read back from it, in case the service
  // settled on another key than the one asked for.
  BrandProfile defaults;
  brand_.apply_business_type_defaults(defaults, profile.business_type);
  profile.business_type = defaults.business_type;
  profile.tagline = or_fallback(tagline_->text(), defaults.tagline);
  profile.primary_color = or_fallback(primary_->text(), defaults.primary_color);
  profile.secondary_color = or_fallback(secondary_->text(), defaults.secondary_color);
  profile.accent_color = or_fallback(accent_->text(), defaults.accent_color);
  return profile;
}

void BrandProfileDialog::_browse_logo() {
  const QString path = user_interaction().open_file(this, tr("Choose Logo"), logo_path_->text(),
                                                    tr("Images (*.png *.jpg *.jpeg *.svg *.webp)"));
  // An empty path leaves the logo as it was.
  if (!path.isEmpty()) logo_path_->setText(path);
}

// The three colours are set only after the extraction has returned, so a failure is reported and
// the typed colours stay. Each setText() that changes a field triggers refresh_preview(), which
// means the preview passes through mixtures of old and new colours before the last one is in.
void BrandProfileDialog::_extract_colors() {
  const QString path = logo_path_->text().trimmed();
  if (path.isEmpty()) {
    user_interaction().inform(this, tr("Extract Colors"), tr("Choose a logo image first."));
    return;
  }
  try {
    const BrandColors colors = brand_.extract_palette_from_logo(path);
    primary_->setText(colors.primary);
    secondary_->setText(colors.secondary);
    accent_->setText(colors.accent);
  } catch (const std::exception& error) {
    user_interaction().inform(this, tr("Extract Colors"), QString::fromUtf8(error.what()));
  }
}

// Runs on each keystroke, so half-typed colours such as "#1F3" reach preview_role_palette() as
// they are. Blank fields are replaced first.
void BrandProfileDialog::refresh_preview() {
  const ColorRoles roles = brand_.preview_role_palette(or_fallback(primary_->text(), kDefaultPrimaryColor),
                                                       or_fallback(secondary_->text(), kDefaultSecondaryColor),
                                                       or_fallback(accent_->text(), kDefaultAccentColor));
  const auto swatches = swatch_roles(roles);
  for (qsizetype i = 0; i < swatches.size(); ++i) {
    show_swatch(*role_labels_[i], roles, swatches[i].first, swatches[i].second,
                QStringLiteral("padding: 4px 8px; border-radius: 6px;"));
  }
  // Only the worst pair is named: if that one passes, the others do too, and the line is green.
  const RolePairContrast lowest = lowest_role_contrast(roles);
  contrast_->setText(role_contrast_text(lowest));
  contrast_->setStyleSheet(lowest.passes() ? QStringLiteral("color: #15803D; font-size: 11px;")
                                           : QStringLiteral("color: #B91C1C; font-size: 11px;"));
  refresh_readiness();
}

// Takes nothing from the form, so edits show up here only once the caller has saved them and the
// dialog is opened again. With at most two entries of each kind, the details never exceed six
// entries.
void BrandProfileDialog::refresh_readiness() {
  const BrandReadiness readiness = brand_.readiness_summary();
  // In the pattern, "%1%" is the score followed by a plain percent sign: 80 reads "Brand
  // readiness: 80%".
  readiness_summary_->setText(
      tr("Brand readiness: %1%\n%2").arg(readiness.score).arg(readiness.headline));
  QStringList lines;
  add_lines(lines, readiness.strengths, tr("Strength: "));
  add_lines(lines, readiness.blockers, tr("Blocker: "));
  add_lines(lines, readiness.warnings, tr("Warning: "));
  readiness_details_->setText(lines.isEmpty()
                                  ? tr("Brand setup is ready to apply across templates and exports.")
                                  : lines.join(QLatin1Char('\n')));
}

}  // namespace maquetra
