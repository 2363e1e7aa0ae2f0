/*
 * Sorts the catalogue's canvas presets into channels, puts the start page's sizes in order and
 * converts lengths between design units and what people type. Channel and unit lookups go through
 * small tables indexed by enum value, so table and enum must stay in the same order. Nothing here
 * changes state; the functions read constants and return new values.
 */
#include "services/design_sizes.h"

#include <QSet>
#include <cmath>

#include "document/design_units.h"

namespace maquetra {

namespace {

// Sizes meant for video: covers and vertical shorts.
const QSet<QString> kVideoSizes = {"Instagram Reel Cover", "TikTok Video", "YouTube Thumbnail", "YouTube Short"};

// What a small business makes most, in the order the start page shows it.
const QStringList kMostAskedFor = {"Instagram Post", "Instagram Story", "Facebook Post", "Flyer",
                                   "Poster",         "Business Card",   "YouTube Thumbnail", "Facebook Cover",
                                   "Website Banner", "Email Header",    "A4 Portrait",       "Menu A4"};

// Per unit, in the order of LengthUnit: its text, the decimals worth typing and how many
// design units one of it holds.
struct UnitFacts {
  const char* text;
  int decimals;
  double units;
};
// A unit added to `LengthUnit` needs its row at the same position, as `facts` indexes without a
// range check.
constexpr UnitFacts kUnits[] = {{"px", 0, 1.0}, {"mm", 1, SOURCE_DPI / MM_PER_INCH}, {"in", 2, SOURCE_DPI}};
constexpr const char* kChannelTitles[] = {"Social", "Print", "Web", "Video"};  // in the order of SizeChannel

const UnitFacts& facts(LengthUnit unit) { return kUnits[static_cast<int>(unit)]; }

}  // namespace

QString size_channel_title(SizeChannel channel) {
  return QString::fromLatin1(kChannelTitles[static_cast<int>(channel)]);
}

// The group is tested first, so the video names matter only for presets outside the print and web
// groups. A group not named here ends up in Social or Video.
SizeChannel size_channel(const CanvasPreset& preset) {
  if (preset.group == QLatin1String("Print")) return SizeChannel::Print;
  if (preset.group == QLatin1String("Email & Web")) return SizeChannel::Web;
  return kVideoSizes.contains(preset.name) ? SizeChannel::Video : SizeChannel::Social;
}

QList<ChannelSizes> presets_by_channel() {
  QList<ChannelSizes> channels;
  for (const SizeChannel channel : {SizeChannel::Social, SizeChannel::Print, SizeChannel::Web, SizeChannel::Video}) {
    // The entry is appended even when no preset belongs to the channel, so the result has four
    // entries in a fixed order.
    ChannelSizes entry{channel, {}};
    for (const CanvasPreset& preset : BUSINESS_CANVAS_PRESETS) {
      if (size_channel(preset) == channel) entry.presets.append(preset);
    }
    channels.append(entry);
  }
  return channels;
}

QList<CanvasSize> start_page_sizes() {
  QList<CanvasSize> sizes;
  for (const QString& name : kMostAskedFor) {
    // A listed name the catalogue doesn't know is passed over and leaves no gap.
    if (const CanvasPreset* preset = find_canvas_preset(name)) sizes.append({preset->name, preset->width, preset->height});
  }
  for (const CanvasSize& size : DEFAULT_CANVAS_PRESETS) {
    // Leaves out what the first loop was asked to place, so no size shows twice.
    if (!kMostAskedFor.contains(size.name)) sizes.append(size);
  }
  return sizes;
}

QString size_caption(const QString& name, int width, int height) {
  return QStringLiteral("%1\n%2\u00D7%3").arg(name).arg(width).arg(height);
}

QString size_text(int width, int height) { return QStringLiteral("%1 \u00D7 %2").arg(width).arg(height); }

QString length_unit_text(LengthUnit unit) { return QString::fromLatin1(facts(unit).text); }

int length_unit_decimals(LengthUnit unit) { return facts(unit).decimals; }

double from_design_units(int units, LengthUnit unit) { return units / facts(unit).units; }

// Rounding means a length may not come back exactly: 10 mm is 37.8 units, stored as 38, which
// reads back as about 10.05 mm. 2.5 in gives exactly 240.
int to_design_units(double length, LengthUnit unit) { return static_cast<int>(std::lround(length * facts(unit).units)); }

}  // namespace maquetra
