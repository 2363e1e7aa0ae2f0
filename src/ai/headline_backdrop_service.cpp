/*
 * Plans a headline over a picture and, when a text-to-image service is ready, has that picture
 * generated. One composition entry supplies both the prompt's hint and the text zone, so the area
 * asked to stay clear is the area later sampled. Planning runs from zone to average colour, to
 * headline colour, to contrast, and from there to the scrim; it needs just a picture file and the
 * request, so it also works on pictures made elsewhere.
 */
#include "ai/headline_backdrop_service.h"

#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ai/ai_errors.h"
#include "ai/text_to_image_service.h"
#include "config/app_paths.h"
#include "document/font_library.h"

namespace maquetra {

namespace backdrop {

// Boxes are x, y, width and height as fractions of the picture. The first entry of this table and
// of the styles is the fallback for unknown keys, so reordering changes the default.
const std::array<Composition, 4> COMPOSITIONS{{
    {"lower_third", "Lower third", 0.08, 0.58, 0.84, 0.34, "clear uncluttered space across the lower third"},
    {"upper_band", "Upper band", 0.08, 0.08, 0.84, 0.32,
     "clear uncluttered sky or plain space across the top third"},
    {"left_column", "Left column", 0.07, 0.18, 0.44, 0.64,
     "subject positioned to the right, plain space down the left side"},
    {"centre_stage", "Centre", 0.12, 0.34, 0.76, 0.32, "vignette composition with a calm plain centre"},
}};

const std::array<BackdropStyle, 4> STYLE_PRESETS{{
    {"photographic", "photographic, natural light, shallow depth of field, editorial"},
    {"flat_graphic", "flat vector graphic, bold simple shapes, limited palette"},
    {"textured", "subtle paper texture, soft grain, muted tones"},
    {"gradient_abstract", "smooth abstract gradient, soft light, minimal"},
}};

}  // namespace backdrop

namespace {

const QColor kMidGrey(0x80, 0x80, 0x80);
const char* const kNearBlack = "#12181D";

// Two decimals as the decimal expansion of the exact value rounds them, exact halves to
// even (the C library's correctly rounded formatting does precisely that).
double round_two_decimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return std::strtod(text, nullptr);
}

// Returns a reference into the table itself, so `items` must outlive the result and hold at least
// one entry; an empty or unknown key gives the first.
template <typename T, size_t N>
const T& find_or_first(const std::array<T, N>& items, const QString& key) {
  for (const T& item : items) {
    if (key == QLatin1String(item.key)) return item;
  }
  return items.front();
}

}  // namespace

const Composition& find_composition(const QString& key) { return find_or_first(backdrop::COMPOSITIONS, key); }

const BackdropStyle& find_style(const QString& key) { return find_or_first(backdrop::STYLE_PRESETS, key); }

QString build_prompt(const BackdropRequest& request) {
  return QStringList{request.subject.trimmed(), QString::fromUtf8(find_style(request.style).prompt_text),
                     QString::fromUtf8(find_composition(request.composition).prompt_hint),
                     QString::fromUtf8(backdrop::NO_TEXT_CLAUSE)}
      .join(QStringLiteral(", "));
}

// Works from the requested size, not the picture's real one. For "lower_third" at 1080 x 1080 the
// products 86.4, 626.4, 907.2 and 367.2 become 86, 626, 907 and 367.
QRect text_zone_pixels(const BackdropRequest& request) {
  const Composition& zone = find_composition(request.composition);
  return QRect(static_cast<int>(zone.x * request.width), static_cast<int>(zone.y * request.height),
               static_cast<int>(zone.width * request.width), static_cast<int>(zone.height * request.height));
}

QColor sample_zone_colour(const QString& image_path, const QRect& zone) {
  ensure_application_fonts();  // an SVG picture's text is laid out in them
  QImageReader reader(image_path);
  const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return kMidGrey;
  // About 24 samples span the shorter side: a 907 x 367 zone gives step 15, hence 61 x 25 samples.
  // Under 24 pixels the division yields 0, and the floor of 1 keeps the loops moving.
  const int step = std::max(1, std::min(zone.width(), zone.height()) / 24);
  // The picture may be smaller than the request, so the zone is clipped to it before rows are
  // read.
  const int bottom = std::min(zone.y() + zone.height(), image.height());
  const int right = std::min(zone.x() + zone.width(), image.width());
  long long red = 0, green = 0, blue = 0, count = 0;
  for (int y = zone.y(); y < bottom; y += step) {
    if (y < 0) continue;
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = zone.x(); x < right; x += step) {
      if (x < 0) continue;
      red += qRed(row[x]);
      green += qGreen(row[x]);
      blue += qBlue(row[x]);
      ++count;
    }
  }
  if (count == 0) return kMidGrey;
  return QColor(static_cast<int>(red / count), static_cast<int>(green / count),
                static_cast<int>(blue / count));
}

// Invalid colour texts are passed over. If no brand colour reaches the large-text limit, even the
// best one is dropped for white or near-black, with white winning a tie.
QString choose_headline_colour(const QColor& backdrop_colour, const QStringList& brand_colours) {
  const QString* best = nullptr;
  double best_ratio = 0.0;
  for (const QString& text : brand_colours) {
    const QColor colour = QColor::fromString(text);
    if (!colour.isValid()) continue;
    const double ratio = contrast_ratio(colour, backdrop_colour);
    // Equal ratios go to the text that sorts later, so the order of the brand list does not affect
    // the choice: "#ffffff" beats "#FFFFFF".
    if (best == nullptr || ratio > best_ratio || (ratio == best_ratio && text > *best)) {
      best = &text;
      best_ratio = ratio;
    }
  }
  if (best != nullptr && best_ratio >= kLargeTextContrast) return *best;
  const QColor white(Qt::white);
  return contrast_ratio(white, backdrop_colour) >=
                 contrast_ratio(QColor::fromString(kNearBlack), backdrop_colour)
             ? QStringLiteral("#FFFFFF")
             : QString::fromLatin1(kNearBlack);
}

// Stricter than the limit in choose_headline_colour: a brand colour at 3.6 is accepted there and
// still gets a scrim here.
bool needs_scrim(const QColor& backdrop_colour, const QString& headline_colour) {
  return contrast_ratio(QColor::fromString(headline_colour), backdrop_colour) < kNormalTextContrast;
}

// The service is borrowed and must outlive this object; null is allowed and makes is_available()
// false.
HeadlineBackdropService::HeadlineBackdropService(TextToImageService* text_to_image, QString cache_dir)
    : text_to_image_(text_to_image), cache_dir_(std::move(cache_dir)) {
  prepare_folder(cache_dir_);
}

bool HeadlineBackdropService::is_available() const {
  return text_to_image_ != nullptr && text_to_image_->is_available();
}

QString HeadlineBackdropService::generate(const BackdropRequest& request, const QString& output_image) {
  // Also guards the pointer, which may be null, before it is used below.
  if (!is_available()) {
    throw BackendUnavailableError(QCoreApplication::translate(
        "AITools",
        "Local image generation is not set up. Install a model folder for the local diffusion pipeline "
        "through the Model Manager to generate backdrops offline."));
  }
  text_to_image_->generate(build_prompt(request), output_image, request.width, request.height);
  return output_image;
}

HeadlinePlan HeadlineBackdropService::plan_headline(const QString& image_path, const BackdropRequest& request,
                                                    const QStringList& brand_colours) const {
  HeadlinePlan plan;
  plan.zone = text_zone_pixels(request);
  const QColor backdrop = sample_zone_colour(image_path, plan.zone);
  plan.backdrop_colour = backdrop.name(QColor::HexRgb).toLower();
  plan.headline_colour = choose_headline_colour(backdrop, brand_colours);
  const double ratio = contrast_ratio(QColor::fromString(plan.headline_colour), backdrop);
  // Decided on the exact ratio, before rounding: 4.496 is reported as 4.5 yet still needs a scrim.
  plan.needs_scrim = ratio < kNormalTextContrast;
  // Brand colours come back as written, so upper-casing lets "#ffffff" count as white.
  plan.scrim_colour = plan.headline_colour.toUpper() == QLatin1String("#FFFFFF") ? QStringLiteral("#000000")
                                                                                 : QStringLiteral("#FFFFFF");
  plan.contrast_ratio = round_two_decimals(ratio);
  return plan;
}

}  // namespace maquetra
