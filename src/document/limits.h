#pragma once

#include <QtGlobal>

namespace maquetra {

// Bounds on what a project may hold, far beyond any real design, so that a damaged or
// hostile file is refused with a clear message instead of exhausting time or memory.

// The largest project.json the program reads (the file holds no pictures).
inline constexpr qint64 MAX_PROJECT_FILE_BYTES = 64LL * 1024 * 1024;
// The largest SVG file read as artwork or a picture.
inline constexpr qint64 MAX_SVG_FILE_BYTES = 32LL * 1024 * 1024;
// The largest picture file taken in as a brand logo.
inline constexpr qint64 MAX_PICTURE_FILE_BYTES = 128LL * 1024 * 1024;
// Layers on one page.
inline constexpr int MAX_LAYERS_PER_PAGE = 5000;
// Characters in one text layer (its text, and the text of its runs together).
inline constexpr qsizetype MAX_TEXT_CHARACTERS = 50000;
// The area the drop shadows of one page cover, in square design units: each shadowed layer
// counts its box grown by the blur on every side. Shadows are rendered as images, so this
// bounds their memory.
inline constexpr double MAX_SHADOW_AREA_PER_PAGE = 20e6;
// Letter spacing is read into this range (percent added to 100).
inline constexpr int MIN_LETTER_SPACING = -100;
inline constexpr int MAX_LETTER_SPACING = 1000;
// A paragraph's indents, spacing, line distance and tab positions, in design units either
// way (the widest canvas an export accepts), and its line spacing in percent.
inline constexpr double MAX_PARAGRAPH_LENGTH = 16384;
inline constexpr int MIN_LINE_SPACING = 10;
inline constexpr int MAX_LINE_SPACING = 1000;
// Tab stops of one paragraph, and areas one text keeps clear of.
inline constexpr int MAX_TAB_STOPS = 256;
inline constexpr int MAX_WRAP_AREAS = 256;
// Rotations are read within this many degrees either way (a hundred turns) and then brought
// within one turn; anything beyond is a damaged value, not a design.
inline constexpr double MAX_ROTATION_DEGREES = 36000;

}  // namespace maquetra
