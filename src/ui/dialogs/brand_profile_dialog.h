#pragma once

#include <QDialog>
#include <QList>

#include "services/brand_profile.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace maquetra {

class BrandProfileService;

// Edits the brand kit: business name and type, tagline, logo (with its colours taken from
// the picture on request), the three brand colours and the image style, with a live preview
// of the colour roles and their lowest contrast in templates, and the readiness of the
// stored kit. The caller saves `values()`.
class BrandProfileDialog : public QDialog {
  Q_OBJECT

 public:
  // Throws when the stored brand kit cannot be read.
  explicit BrandProfileDialog(const BrandProfileService& brand_profile_service, QWidget* parent = nullptr);

  // The kit as shown: trimmed texts, the chosen business type and style, the colours as
  // typed or extracted. Only blanks take the business type's defaults (its tagline, its
  // preset colours), so confirming never discards what the user entered.
  BrandProfile values() const;

  void _browse_logo();
  void _extract_colors();

 private:
  void refresh_preview();
  void refresh_readiness();
  QLineEdit* add_line(const QString& object_name, const QString& text);

  const BrandProfileService& brand_;
  QLineEdit* business_name_ = nullptr;
  QComboBox* business_type_ = nullptr;
  QLineEdit* tagline_ = nullptr;
  QLineEdit* logo_path_ = nullptr;
  QLineEdit* primary_ = nullptr;
  QLineEdit* secondary_ = nullptr;
  QLineEdit* accent_ = nullptr;
  QComboBox* style_preset_ = nullptr;
  QList<QLabel*> role_labels_;
  QLabel* contrast_ = nullptr;  // the lowest contrast of the roles as templates pair them
  QLabel* readiness_summary_ = nullptr;
  QLabel* readiness_details_ = nullptr;
};

}  // namespace maquetra
