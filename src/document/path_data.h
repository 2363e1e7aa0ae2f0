#pragma once

#include <QPainterPath>
#include <QString>

// SVG path data ("M0 0 L1 0 L0.5 1 Z") as painter paths. Path shapes store their outline
// this way in a unit box, 0..1 on both axes, which the shape scales to its width and height.
namespace maquetra {

// More commands than this are refused: no real outline needs them, and each costs drawing time.
inline constexpr int MAX_PATH_COMMANDS = 10000;

// Reads every SVG path command (M, L, H, V, C, S, Q, T, A, Z, absolute and relative, with
// implicit repeats). Throws ValueError naming the first fault, or the command count when
// it passes MAX_PATH_COMMANDS.
QPainterPath parse_path_data(const QString& data);

// The unit-box path scaled to a box of `width` by `height` at (0, 0).
QPainterPath scaled_unit_path(const QPainterPath& unit_path, double width, double height);

}  // namespace maquetra
