#pragma once

#include <QString>

#include "document/project_model.h"

// The benchmark design: a gradient page with a 12-megapixel photo in a rounded, shadowed
// frame, a headline with styled runs under a shadow, a line of body text and an SVG logo,
// laid out for any canvas size.
namespace maquetra::bench {

ProjectModel bench_project(int width, int height);
// Writes the design as a project folder: project.json and assets/photo.jpg (4000 × 3000,
// photo-like detail) and assets/logo.svg; `pages` pages, each a copy of the design, or with
// `varied` each with a card size, headline and photo crop of its own, so that no page shares
// a picture with another. Returns the folder.
QString write_bench_design(const QString& folder, int width, int height, int pages = 1, bool varied = false);
// The design with its photo from a JPEG file exactly as large as the frame at 300 dpi,
// fitted: the whole file at its own density in a print PDF.
QString write_print_photo_design(const QString& folder, int width, int height);
// The design with `layers` layers on its one page: the design's own but the photo, then rows of
// small cards, each a rounded shape under a two-run text, with every tenth a logo; with
// `rotated` every layer is turned (-35 to 45 degrees, in steps of 10).
QString write_many_layers_design(const QString& folder, int layers, bool rotated = false);

}  // namespace maquetra::bench
