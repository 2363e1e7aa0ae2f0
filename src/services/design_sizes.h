#pragma once

#include <QList>
#include <QString>

#include "config/catalogues.h"

// The named canvas sizes as the start page and the New Project dialog offer them: by
// channel, the sizes small businesses ask for most first, and lengths in the units people
// type (pixels, millimetres, inches).
namespace maquetra {

enum class SizeChannel { Social, Print, Web, Video };

// "Social", "Print", "Web", "Video".
QString size_channel_title(SizeChannel channel);
// The catalogue's "Print" and "Email & Web" groups; the video covers and shorts of its
// "Social" group are Video; the rest is Social.
SizeChannel size_channel(const CanvasPreset& preset);

struct ChannelSizes {
  SizeChannel channel = SizeChannel::Social;
  QList<CanvasPreset> presets;  // catalogue order
};
// Every preset once, in the channels Social, Print, Web, Video.
QList<ChannelSizes> presets_by_channel();

// Every preset once: the sizes asked for most (posts, stories, flyers, posters, cards,
// thumbnails, banners), then the others in catalogue order.
QList<CanvasSize> start_page_sizes();

// A size card's caption: "{name}\n{width}×{height}".
QString size_caption(const QString& name, int width, int height);
// "1080 × 1080".
QString size_text(int width, int height);

enum class LengthUnit { Px, Mm, In };
// "px", "mm", "in".
QString length_unit_text(LengthUnit unit);
// Decimals worth typing in a unit: 0 for px, 1 for mm, 2 for in.
int length_unit_decimals(LengthUnit unit);
// Design units (pixels at 96 dpi) as a length in `unit`, and back, rounded to whole units.
double from_design_units(int units, LengthUnit unit);
int to_design_units(double length, LengthUnit unit);

}  // namespace maquetra
