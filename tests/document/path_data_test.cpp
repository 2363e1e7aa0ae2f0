/*
 * Checks the reader that turns path text, in the manner of SVG path data, into a QPainterPath, and
 * the catalogue of named outlines written in that text. Good input is judged by the bounds and
 * element count of the resulting path, broken input by the exact message and character position.
 * The catalogue cases run each outline through the same reader, then measure its box and area and
 * look it up by name and by data.
 */
#include <gtest/gtest.h>

#include <QPolygonF>
#include <cmath>

#include "document/errors.h"
#include "document/path_data.h"
#include "document/shape_catalogue.h"

namespace maquetra {
namespace {

// Elements are counted as QPainterPath stores them: one for a move or a line, three for a cubic.
// "M0 1 C... S..." thus has 1 + 3 + 3 = 7, and a half circle, also 7, is a move and two cubics.
struct PathCase {
  const char* data;
  QRectF bounds;
  int elements;
};

TEST(PathData, ReadsEveryCommandKind) {
  const std::vector<PathCase> cases = {
      {"M0 0 L1 0 L1 1 Z", QRectF(0, 0, 1, 1), 4},
      {"m0.5 0.5 l0.25 0 l0 0.25 z", QRectF(0.5, 0.5, 0.25, 0.25), 4},
      {"M0,0 H1 V1 h-1 v-1", QRectF(0, 0, 1, 1), 5},
      {"M0 0 L1 0 1 1 0 1", QRectF(0, 0, 1, 1), 4},  // repeated pairs continue the line
      {"M0 0 1 1", QRectF(0, 0, 1, 1), 2},            // extra points of M are lines
      {"M0 1 C0 0 1 0 1 1", QRectF(0, 0.25, 1, 0.75), 4},
      {"M0 1 C0 0 0.5 0 0.5 1 S1 2 1 1", QRectF(0, 0.25, 1, 1.5), 7},
      {"M0 1 Q0.5 -1 1 1", QRectF(0, 0, 1, 1), 4},   // converted to a cubic
      {"M0 1 Q0.25 0 0.5 1 T1 1", QRectF(0, 0.5, 1, 1), 7},
      {"M0 0.5 A0.5 0.5 0 0 1 1 0.5", QRectF(0, 0, 1, 0.5), 7},   // the upper half circle
      {"M0 0.5 A0.5 0.5 0 1 0 1 0.5", QRectF(0, 0.5, 1, 0.5), 7},  // the lower one
      {"M.5.5l.25-.25e0", QRectF(0.5, 0.25, 0.25, 0.25), 2},        // packed numbers
      {"", QRectF(), 0},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.data);
    const QPainterPath path = parse_path_data(QString::fromLatin1(c.data));
    EXPECT_EQ(path.elementCount(), c.elements);
    // boundingRect measures the curve itself, not its control points: the cubic from (0,1) to
    // (1,1) with both controls at y 0 rises only to y 0.25.
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), c.bounds.left(), 1e-3);
    EXPECT_NEAR(bounds.top(), c.bounds.top(), 1e-3);
    EXPECT_NEAR(bounds.width(), c.bounds.width(), 1e-3);
    EXPECT_NEAR(bounds.height(), c.bounds.height(), 1e-3);
  }
}

TEST(PathData, RefusesBrokenData) {
  // Positions count from 1, and missing input is reported one past the end: "M0" has two
  // characters, so the number is expected at 3. 1e999 is too large for a double and is refused as
  // if no number stood there.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"M0", "a number was expected at character 3"},
      {"0 0 L1 1", "a path must start with a command at character 1"},
      {"M0 0 X1 1", "a command or number was expected at character 6"},
      {"M0 0 A1 1 0 2 0 1 1", "an arc flag (0 or 1) was expected at character 13"},
      {"M0 0 L1e999 0", "a number was expected at character 7"},
  };
  for (const auto& [data, message] : cases) {
    try {
      parse_path_data(QString::fromLatin1(data));
      ADD_FAILURE() << data << " was read";
    } catch (const ValueError& error) {
      EXPECT_EQ(error.message().toStdString(), message) << data;
    }
  }
}

TEST(PathData, CountsImplicitRepeatsTowardsTheLimit) {
  QString data = QStringLiteral("M0 0 L");
  // The M counts as one command and the loop adds MAX_PATH_COMMANDS - 1 pairs, each an implicit
  // line, which makes exactly the limit.
  for (int i = 1; i < MAX_PATH_COMMANDS; ++i) data += QStringLiteral(" 1 1");
  EXPECT_NO_THROW(parse_path_data(data));  // exactly the limit
  EXPECT_THROW(parse_path_data(data + QStringLiteral(" 0 0")), ValueError);
}

// Gives the enclosed area as a share of the unit box, by the shoelace formula. The path is
// enlarged to 1000 by 1000 first, so that flattening its curves to polygons costs little accuracy;
// dividing by 1e6 undoes the scale. The absolute value makes the drawing direction irrelevant.
double area(const QPainterPath& path) {
  double total = 0;
  for (const QPolygonF& polygon : scaled_unit_path(path, 1000, 1000).toFillPolygons()) {
    for (qsizetype i = 0; i < polygon.size(); ++i) {
      const QPointF a = polygon[i];
      // The remainder joins the last point to the first, which closes the polygon.
      const QPointF b = polygon[(i + 1) % polygon.size()];
      total += a.x() * b.y() - b.x() * a.y();
    }
  }
  return std::abs(total) / 2 / 1e6;
}

TEST(ShapeCatalogue, EveryOutlineFillsItsUnitBox) {
  EXPECT_EQ(named_paths().size(), 25u);
  for (const NamedPath& named : named_paths()) {
    SCOPED_TRACE(named.name);
    const QPainterPath path = parse_path_data(QString::fromLatin1(named.data));
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), 0, 1e-3);
    EXPECT_NEAR(bounds.right(), 1, 1e-3);
    EXPECT_NEAR(bounds.top(), 0, 1e-3);
    EXPECT_NEAR(bounds.bottom(), 1, 1e-3);
    // Touching the four sides is not enough: a thin outline could do that and enclose almost
    // nothing.
    EXPECT_GT(area(path), 0.25);
    EXPECT_EQ(named_path_data(QString::fromLatin1(named.name)), QString::fromLatin1(named.data));
    // The lookup by data must lead back to the same name, so two entries may not share the same
    // data.
    EXPECT_EQ(named_path_for_data(QString::fromLatin1(named.data)), QString::fromLatin1(named.name));
  }
  EXPECT_FALSE(named_path_data(QStringLiteral("blob")));
  EXPECT_FALSE(named_path_for_data(QStringLiteral("M0 0 L1 1 Z")));
}

}  // namespace
}  // namespace maquetra
