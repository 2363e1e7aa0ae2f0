/*
 * Paints artificial product photos whose exact object coverage is known, and scores cutouts
 * against that coverage. A shot goes through texture, shadow, object, light and finally noise with
 * JPEG compression, all driven by one random generator seeded from the shot's name. The coverage
 * is drawn separately from the same outline, so it stays free of shadow, noise and compression.
 * From it the code can also derive a deliberately bad mask, and the measuring functions compare a
 * cutout's alpha or edge colours with it.
 */
#include "product_shots.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace maquetra::test {

namespace {

QColor scaled(const QColor& colour, double factor) {
  const auto channel = [factor](int value) {
    return std::clamp(static_cast<int>(value * factor + 0.5), 0, 255);
  };
  return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

// Moves each channel the given fraction of its way to 255: 20 at 0.45 becomes 20 + 105.75, rounded
// to 126. With a fraction from 0 to 1 the result cannot leave the range, so there is no clamp.
QColor lighter(const QColor& colour, double towards_white) {
  const auto channel = [towards_white](int value) {
    return static_cast<int>(value + (255 - value) * towards_white + 0.5);
  };
  return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

// Where the object stands and how big it is, in pixels.
struct Stage {
  // The middle of the picture; outline, shading and shadow are placed relative to it.
  QPointF centre;
  double unit;  // a third of the picture's height
};

// A picture of 900 by 600 gives the centre (450, 300) and a unit of 200. Height alone sets the
// unit, so a narrow picture cuts the object off at the sides: the mug's handle reaches 0.95 units
// to the right.
Stage stage_of(const QSize& size) {
  return {QPointF(size.width() * 0.5, size.height() * 0.5), size.height() / 3.0};
}

// The object's outline; the mug's handle leaves a hole through which the backdrop shows.
QPainterPath silhouette(ShotObject shape, const Stage& s) {
  // All shapes are given in units around the centre, with y growing downwards, so they scale with
  // the picture. paint_object repeats some of these numbers for its faces and label; change them
  // together.
  const double u = s.unit;
  const QPointF c = s.centre;
  QPainterPath path;
  switch (shape) {
    case ShotObject::Sphere:
      path.addEllipse(c, 0.85 * u, 0.85 * u);
      break;
    case ShotObject::Bottle:
      path.addRoundedRect(QRectF(c.x() - 0.42 * u, c.y() - 0.55 * u, 0.84 * u, 1.45 * u), 0.18 * u, 0.18 * u);
      path.addRoundedRect(QRectF(c.x() - 0.16 * u, c.y() - 1.05 * u, 0.32 * u, 0.6 * u), 0.05 * u, 0.05 * u);
      // Neck and body overlap by 0.1 units. Under the default odd-even rule that overlap would be
      // a hole; the winding rule fills it, and simplified then merges both into one outline.
      path.setFillRule(Qt::WindingFill);
      path = path.simplified();
      break;
    case ShotObject::Box: {
      // The six corners enclose the front, the top and the right side together; paint_object
      // divides this area into the three faces.
      const QPolygonF outline{
          QPointF(c.x() - 0.8 * u, c.y() - 0.45 * u),  QPointF(c.x() - 0.45 * u, c.y() - 0.85 * u),
          QPointF(c.x() + 0.85 * u, c.y() - 0.85 * u), QPointF(c.x() + 0.85 * u, c.y() + 0.55 * u),
          QPointF(c.x() + 0.5 * u, c.y() + 0.9 * u),   QPointF(c.x() - 0.8 * u, c.y() + 0.9 * u)};
      path.addPolygon(outline);
      path.closeSubpath();
      break;
    }
    case ShotObject::Mug: {
      QPainterPath body;
      body.addRoundedRect(QRectF(c.x() - 0.7 * u, c.y() - 0.75 * u, 1.1 * u, 1.6 * u), 0.12 * u, 0.12 * u);
      QPainterPath handle;
      handle.addEllipse(QPointF(c.x() + 0.45 * u, c.y()), 0.5 * u, 0.45 * u);
      QPainterPath hole;
      hole.addEllipse(QPointF(c.x() + 0.52 * u, c.y()), 0.3 * u, 0.26 * u);
      // The hole is taken out of the handle before the body is added. It reaches left to 0.22
      // units while the body ends at 0.4, so cutting it from the united shape would bite into the
      // body.
      path = body.united(handle.subtracted(hole));
      break;
    }
  }
  return path;
}

// Paints the object's shading inside its outline: lit from the top left, darker towards
// the far side; the bottle carries a white label with a stripe of a second colour.
void paint_object(QPainter& painter, ShotObject shape, const Stage& s, const QColor& colour) {
  const double u = s.unit;
  const QPointF c = s.centre;
  // The same outline also makes the coverage in make_product_shot, which is what keeps picture and
  // measurement in step.
  const QPainterPath outline = silhouette(shape, s);
  painter.setPen(Qt::NoPen);
  if (shape == ShotObject::Sphere) {
    // The focal point is moved up and left to place the highlight. The shift is about 0.53 units
    // long, so it stays inside the circle of 0.85.
    QRadialGradient shading(c, 0.85 * u, c + QPointF(-0.35 * u, -0.4 * u));
    shading.setColorAt(0.0, lighter(colour, 0.45));
    shading.setColorAt(0.55, colour);
    shading.setColorAt(1.0, scaled(colour, 0.5));
    painter.fillPath(outline, shading);
    return;
  }
  if (shape == ShotObject::Box) {
    // Fills the whole outline with the dark tone first; front and top are painted over it, and the
    // strip left on the right becomes the shaded side.
    painter.fillPath(outline, scaled(colour, 0.7));
    const QRectF front(c.x() - 0.8 * u, c.y() - 0.45 * u, 1.3 * u, 1.35 * u);
    painter.fillRect(front, colour);
    QPolygonF top{QPointF(c.x() - 0.8 * u, c.y() - 0.45 * u), QPointF(c.x() - 0.45 * u, c.y() - 0.85 * u),
                  QPointF(c.x() + 0.85 * u, c.y() - 0.85 * u), QPointF(c.x() + 0.5 * u, c.y() - 0.45 * u)};
    painter.setBrush(lighter(colour, 0.3));
    painter.drawPolygon(top);
    return;
  }
  // Both ends share the same y, so the tone changes from left to right alone. The bottle is 0.84
  // units wide against the gradient's 1.4 and shows just its part from 0.2 to 0.8.
  QLinearGradient cylinder(c.x() - 0.7 * u, 0, c.x() + 0.7 * u, 0);
  cylinder.setColorAt(0.0, scaled(colour, 0.6));
  cylinder.setColorAt(0.3, lighter(colour, 0.35));
  cylinder.setColorAt(0.75, colour);
  cylinder.setColorAt(1.0, scaled(colour, 0.55));
  painter.fillPath(outline, cylinder);
  if (shape == ShotObject::Bottle) {
    const QRectF label(c.x() - 0.42 * u, c.y() - 0.1 * u, 0.84 * u, 0.6 * u);
    painter.save();
    // The label is as wide as the bottle's body, so the clip holds it to the outline; restore then
    // lifts the clip again.
    painter.setClipPath(outline);
    painter.fillRect(label, QColor(246, 246, 244));
    painter.fillRect(QRectF(label.x(), label.y() + 0.22 * u, label.width(), 0.14 * u), QColor(30, 40, 120));
    painter.restore();
  }
}

// A soft shadow on the floor under the object, darkest at the contact line.
void paint_shadow(QPainter& painter, ShotObject shape, const Stage& s, double strength) {
  const double u = s.unit;
  // 0.9 units is the bottom edge of bottle and box. The sphere ends at 0.85, and its shadow starts
  // slightly above that, under the curve.
  const double foot = shape == ShotObject::Sphere ? 0.82 * u : 0.9 * u;
  const QPointF contact = s.centre + QPointF(0.1 * u, foot);
  painter.save();
  painter.translate(contact);
  // Scaling after the move squashes the circle around the contact point: its radius of 1.25 units
  // becomes a half-height of 0.275, and the gradient flattens with it.
  painter.scale(1.0, 0.22);
  QRadialGradient soft(QPointF(0, 0), 1.25 * u);
  // Strength is a fraction from 0 to 1: 0.4 gives an alpha of 102 at the centre, and 0.45 of that
  // further out.
  soft.setColorAt(0.0, QColor(0, 0, 0, static_cast<int>(255 * strength)));
  soft.setColorAt(0.45, QColor(0, 0, 0, static_cast<int>(255 * strength * 0.45)));
  soft.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(soft);
  painter.drawEllipse(QPointF(0, 0), 1.25 * u, 1.25 * u);
  painter.restore();
}

// Fills the whole picture before anything else is drawn. The generator is passed by reference and
// goes on to feed the sensor noise, so an extra random draw here changes the noise as well.
void paint_texture(QPainter& painter, const QSize& size, ShotTexture texture, const QColor& base,
                   std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const int w = size.width();
  const int h = size.height();
  painter.setPen(Qt::NoPen);
  switch (texture) {
    case ShotTexture::Plain:
      painter.fillRect(0, 0, w, h, base);
      break;
    case ShotTexture::Planks: {
      // Integer division leaves a remainder: 900 pixels give planks of 128, and an eighth, narrow
      // strip starts at 896. The width must be at least 7 for the loop to advance.
      const int plank = w / 7;
      for (int x = 0; x < w; x += plank) {
        const QColor tone = scaled(base, 0.8 + 0.35 * unit(random));
        painter.fillRect(x, 0, plank, h, tone);
        for (int line = 0; line < 14; ++line) {  // the grain
          painter.setPen(QPen(scaled(tone, 0.8 + 0.3 * unit(random)), 1 + 2 * unit(random)));
          const double offset = x + plank * unit(random);
          // A grain line leans by up to 6 pixels. Where it crosses to the right, the next plank is
          // painted over it.
          painter.drawLine(QPointF(offset, 0), QPointF(offset + 12 * (unit(random) - 0.5), h));
        }
        painter.setPen(Qt::NoPen);
        // The dark gap is drawn last, on top of the grain.
        painter.fillRect(x, 0, 3, h, scaled(base, 0.35));
      }
      break;
    }
    case ShotTexture::Bricks: {
      painter.fillRect(0, 0, w, h, QColor(190, 185, 175));  // mortar
      const int bw = w / 8;
      const int bh = h / 14;
      for (int row = 0; row * bh < h; ++row) {
        // Odd rows start half a brick to the left of the picture, so the joints are staggered:
        // with bricks of 112 pixels the first one begins at -56.
        for (int x = (row % 2) * -bw / 2; x < w; x += bw) {
          // Insetting each brick by 3 pixels on every side leaves mortar joints of 6 pixels
          // between neighbours.
          painter.fillRect(QRectF(x + 3, row * bh + 3, bw - 6, bh - 6),
                           scaled(base, 0.75 + 0.4 * unit(random)));
        }
      }
      break;
    }
    case ShotTexture::Bokeh: {
      painter.fillRect(0, 0, w, h, scaled(base, 0.5));
      painter.setRenderHint(QPainter::Antialiasing);
      for (int i = 0; i < 90; ++i) {
        // The low alpha lets overlapping discs blend, so their edges stay soft against one
        // another.
        const QColor light = QColor::fromHsvF(unit(random), 0.5, 0.7 + 0.3 * unit(random), 0.35);
        painter.setBrush(light);
        const double r = h * (0.03 + 0.07 * unit(random));
        painter.drawEllipse(QPointF(w * unit(random), h * unit(random)), r, r);
      }
      break;
    }
    case ShotTexture::Foliage: {
      painter.fillRect(0, 0, w, h, scaled(base, 0.6));
      painter.setRenderHint(QPainter::Antialiasing);
      for (int i = 0; i < 700; ++i) {
        painter.setBrush(scaled(base, 0.5 + 0.9 * unit(random)));
        // Each leaf moves and turns the coordinate system for itself; without save and restore the
        // transformations would add up from leaf to leaf.
        painter.save();
        painter.translate(w * unit(random), h * unit(random));
        painter.rotate(360 * unit(random));
        painter.drawEllipse(QPointF(0, 0), h * 0.05, h * 0.018);
        painter.restore();
      }
      break;
    }
  }
}

// The studio light: lighter at the top, darker in the corners, applied to everything.
void apply_light(QImage& picture, double gradient, double vignette) {
  const double cx = picture.width() / 2.0;
  const double cy = picture.height() / 2.0;
  // The squared distance from centre to corner, used to bring r2 into the range from 0 at the
  // centre to 1 in the corners without a square root.
  const double corner = cx * cx + cy * cy;
  for (int y = 0; y < picture.height(); ++y) {
    // Reading a row as QRgb needs a 32-bit format, which make_product_shot provides.
    QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    // Runs from 1 + gradient / 2 in the top row to 1 - gradient / 2 in the bottom one: 0.15 gives
    // 1.075 down to 0.925. The picture must be more than one row high.
    const double vertical = 1.0 + gradient * (0.5 - static_cast<double>(y) / (picture.height() - 1));
    for (int x = 0; x < picture.width(); ++x) {
      const double r2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / corner;
      // The two effects multiply: with a vignette of 0.1 the top corners of that example get 1.075
      // * 0.9 = 0.9675.
      const double factor = vertical * (1.0 - vignette * r2);
      const auto channel = [factor](int value) {
        return std::clamp(static_cast<int>(value * factor + 0.5), 0, 255);
      };
      row[x] = qRgb(channel(qRed(row[x])), channel(qGreen(row[x])), channel(qBlue(row[x])));
    }
  }
}

// Sensor noise of about two levels, then the JPEG a camera or a web shop would hand over.
QImage camera_output(QImage picture, std::mt19937& random) {
  std::normal_distribution<double> noise(0.0, 1.5);
  for (int y = 0; y < picture.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const auto channel = [&](int value) {
        // Each channel draws its own noise, so the grain is coloured. Values near black or white
        // would leave the byte range without the clamp.
        return std::clamp(static_cast<int>(value + noise(random) + 0.5), 0, 255);
      };
      row[x] = qRgb(channel(qRed(row[x])), channel(qGreen(row[x])), channel(qBlue(row[x])));
    }
  }
  // Declared before the buffer that writes into it, so it outlives the buffer.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG", 92);
  // Decoding the bytes again brings the compression's artefacts into the picture; the conversion
  // gives callers one format, whatever the decoder chose.
  return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
}

// A mask keeps its level in the single byte of each pixel, while pixel() would report it as fully
// opaque. This lets the measuring functions take masks and cutouts alike.
int alpha_of(const QImage& image, int x, int y) {
  if (image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Alpha8) {
    return image.constScanLine(y)[x];
  }
  return qAlpha(image.pixel(x, y));
}

// Pixels of `set` widened by `radius` pixels in every direction (a square), row then column.
std::vector<uint8_t> widened(std::vector<uint8_t> set, int width, int height, int radius) {
  // Widening along rows and then along columns gives the same square as a full search, with far
  // fewer lookups: at most 18 instead of 81 per pixel for a radius of 4.
  std::vector<uint8_t> rows(set.size(), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int d = -radius; d <= radius && !rows[y * width + x]; ++d) {
        const int xx = x + d;
        // Positions beyond the border count as not set, so the picture's edge itself widens
        // nothing.
        if (xx >= 0 && xx < width && set[y * width + xx]) rows[y * width + x] = 1;
      }
    }
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t hit = 0;
      for (int d = -radius; d <= radius && !hit; ++d) {
        const int yy = y + d;
        if (yy >= 0 && yy < height && rows[yy * width + x]) hit = 1;
      }
      // Overwriting the input is possible here because the second pass reads from rows alone.
      set[y * width + x] = hit;
    }
  }
  return set;
}

}  // namespace

ProductShot make_product_shot(const ShotSpec& spec) {
  // The name is the seed, so a shot comes out the same each time in one build, and renaming it
  // changes its texture and noise.
  std::mt19937 random(static_cast<unsigned>(qHash(QByteArray(spec.name))));
  const Stage s = stage_of(spec.size);
  QImage picture(spec.size, QImage::Format_RGB32);
  {
    // The painter lives in its own block because it must have finished before apply_light writes
    // to the pixels directly.
    QPainter painter(&picture);
    paint_texture(painter, spec.size, spec.texture, spec.backdrop, random);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow goes between backdrop and object, so the object hides the part that falls behind
    // it.
    if (spec.shadow > 0) paint_shadow(painter, spec.shape, s, spec.shadow);
    paint_object(painter, spec.shape, s, spec.object);
  }
  apply_light(picture, spec.gradient, spec.vignette);

  // 0 means backdrop, 255 wholly object, and the smoothed edge lies between. The shadow is not in
  // it and therefore counts as backdrop.
  QImage coverage(spec.size, QImage::Format_Grayscale8);
  coverage.fill(0);
  {
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(silhouette(spec.shape, s), Qt::white);
  }
  return {camera_output(std::move(picture), random), coverage};
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Entries leave out the trailing fields and take the defaults of ShotSpec.
const QList<ShotSpec>& studio_shots() {
  using O = ShotObject;
  static const QList<ShotSpec> shots = {
      {"orange sphere on near-white", QColor("#F4F4F2"), QColor("#E8741E"), O::Sphere},
      {"navy box on near-white", QColor("#F4F4F2"), QColor("#1F3A6E"), O::Box},
      {"green bottle on near-white", QColor("#F6F5F1"), QColor("#2E7D32"), O::Bottle},
      {"red mug on near-white", QColor("#F2F2F0"), QColor("#C62828"), O::Mug},
      {"black bottle on near-white", QColor("#F4F4F2"), QColor("#202022"), O::Bottle},
      {"teal sphere on light grey", QColor("#D9D9D7"), QColor("#00897B"), O::Sphere},
      {"yellow box on light grey", QColor("#DCDCDA"), QColor("#F2C230"), O::Box},
      {"purple mug on light grey", QColor("#D6D6D4"), QColor("#6A3FA0"), O::Mug},
      {"white mug on light grey", QColor("#CFCFCD"), QColor("#F7F7F5"), O::Mug},
      {"orange box on sky blue", QColor("#A9CCE3"), QColor("#E8741E"), O::Box},
      {"navy bottle on peach", QColor("#F5C6A5"), QColor("#1F3A6E"), O::Bottle},
      {"red sphere on mint", QColor("#BFE3CF"), QColor("#C62828"), O::Sphere},
  };
  return shots;
}

// Sets the further fields explicitly, since here the backdrop colour is just the base tone from
// which the texture varies.
const QList<ShotSpec>& textured_shots() {
  using O = ShotObject;
  using T = ShotTexture;
  static const QList<ShotSpec> shots = {
      {"orange sphere on planks", QColor("#9C6B3C"), QColor("#E8741E"), O::Sphere, T::Planks, 0.15, 0.0,
       0.45},
      {"navy bottle on bricks", QColor("#A0462F"), QColor("#1F3A6E"), O::Bottle, T::Bricks, 0.15, 0.0, 0.4},
      {"white mug before bokeh", QColor("#40506A"), QColor("#F7F7F5"), O::Mug, T::Bokeh, 0.2, 0.0, 0.3},
      {"red box before foliage", QColor("#3C7A3A"), QColor("#C62828"), O::Box, T::Foliage, 0.15, 0.0, 0.35},
  };
  return shots;
}

// Compares alpha with the true coverage on both sides of the edge and ignores a margin of band
// pixels around it, where a small shift would be no real error. The alpha source must cover at
// least the coverage's size.
CutoutFigures measure_cutout(const QImage& alpha_source, const QImage& coverage, int band) {
  const int width = coverage.width();
  const int height = coverage.height();
  std::vector<uint8_t> touched(static_cast<size_t>(width) * height);  // any object coverage
  std::vector<uint8_t> open(touched.size());                          // anything not wholly object
  for (int y = 0; y < height; ++y) {
    const uchar* row = coverage.constScanLine(y);
    for (int x = 0; x < width; ++x) {
      touched[y * width + x] = row[x] > 0;
      // Partly covered edge pixels are in both sets, so even a band of 0 keeps them out of both
      // counts.
      open[y * width + x] = row[x] < 255;
    }
  }
  const std::vector<uint8_t> near_object = widened(touched, width, height, band);
  const std::vector<uint8_t> near_outside = widened(open, width, height, band);
  qint64 backdrop = 0, residue = 0, half = 0, object = 0, opaque = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int alpha = alpha_of(alpha_source, x, y);
      // A pixel far from the object is backdrop and one far from anything open is interior; the
      // rest lies in the margin and is skipped.
      if (!near_object[y * width + x]) {
        ++backdrop;
        // Residue counts faint leftovers, half the clearly visible ones: an alpha of 30 adds to
        // the first, 200 to both.
        residue += alpha > 25;
        half += alpha > 127;
      } else if (!near_outside[y * width + x]) {
        ++object;
        opaque += alpha >= 250;
      }
    }
  }
  // Returns shares from 0 to 1: 20 leftovers among 1000 backdrop pixels give 0.02. The lower limit
  // of 1 makes an empty region yield 0 instead of dividing by zero.
  return {static_cast<double>(residue) / std::max<qint64>(backdrop, 1),
          static_cast<double>(half) / std::max<qint64>(backdrop, 1),
          static_cast<double>(opaque) / std::max<qint64>(object, 1)};
}

// Builds the mask in three steps that depend on their order: widen the true coverage, add false
// blotches outside the object, then lower specks inside it. The same shot and seed repeat the same
// flaws.
QImage flawed_model_mask(const ProductShot& shot, unsigned seed) {
  const QSize size = shot.coverage.size();
  // Soft and too wide: a blurred coverage with its levels raised.
  QImage mask = shot.coverage.scaled(size / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < size.height(); ++y) {
    uchar* row = mask.scanLine(y);
    // Doubling moves the half level outwards to where the blur had a quarter: 64 becomes 128, and
    // everything from 128 up becomes 255.
    for (int x = 0; x < size.width(); ++x) row[x] = static_cast<uchar>(std::min(255, row[x] * 2));
  }
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  QImage blotches(size, QImage::Format_ARGB32_Premultiplied);
  blotches.fill(Qt::transparent);
  {
    QPainter painter(&blotches);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
      const QPointF centre(size.width() * unit(random), size.height() * unit(random));
      const double radius = size.height() * (0.01 + 0.05 * unit(random));
      // Every tenth blob is fully opaque at its centre and keeps 191, three quarters of that, out
      // to 80 percent of its radius. The others peak between 40 and 209 and fade sooner.
      const int peak = i % 10 == 0 ? 255 : static_cast<int>(40 + 170 * unit(random));
      QRadialGradient blob(centre, radius);
      blob.setColorAt(0.0, QColor(255, 255, 255, peak));
      blob.setColorAt(i % 10 == 0 ? 0.8 : 0.4, QColor(255, 255, 255, peak * 3 / 4));
      blob.setColorAt(1.0, QColor(255, 255, 255, 0));
      painter.setBrush(blob);
      painter.drawEllipse(centre, radius, radius);
    }
  }
  for (int y = 0; y < size.height(); ++y) {
    uchar* row = mask.scanLine(y);
    const QRgb* blot = reinterpret_cast<const QRgb*>(blotches.constScanLine(y));
    const uchar* inside = shot.coverage.constScanLine(y);
    for (int x = 0; x < size.width(); ++x) {
      // Taking the larger value means blotches can add to the mask but not weaken it, and wholly
      // covered pixels are left to the dips below.
      if (inside[x] < 255) row[x] = std::max<uchar>(row[x], static_cast<uchar>(qAlpha(blot[x])));
    }
  }
  // Dips inside the subject: specks the model is less sure of.
  for (int i = 0; i < 400; ++i) {
    const int cx = static_cast<int>(size.width() * unit(random));
    const int cy = static_cast<int>(size.height() * unit(random));
    const int radius = 2 + static_cast<int>(5 * unit(random));
    // Levels run from 150 to 239, so a dip is no longer opaque but still lies above the half
    // threshold.
    const uchar level = static_cast<uchar>(150 + 90 * unit(random));
    for (int y = std::max(0, cy - radius); y <= std::min(size.height() - 1, cy + radius); ++y) {
      for (int x = std::max(0, cx - radius); x <= std::min(size.width() - 1, cx + radius); ++x) {
        // Specks are squares of 5 to 13 pixels, cut off at the picture's border and at the
        // object's edge. Where they overlap, the lowest level stays.
        if (shot.coverage.constScanLine(y)[x] == 255)
          mask.scanLine(y)[x] = std::min(mask.scanLine(y)[x], level);
      }
    }
  }
  return mask;
}

// Tells how much backdrop colour is left in the cutout's edge, from 0 for the object's own colour
// to 1 for the backdrop's. The result is the average over the edge pixels that can be judged.
double outline_bleed(const QImage& cut, const ProductShot& shot, const QColor& backdrop) {
  const QImage& coverage = shot.coverage;
  const auto colour = [](QRgb pixel) {
    return std::array<double, 3>{double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))};
  };
  const auto gap = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
  };
  const std::array<double, 3> back = colour(backdrop.rgb());
  double total = 0;
  int counted = 0;
  // The margin of 4 keeps the search around each pixel inside the picture, so the loops below need
  // no bounds checks.
  for (int y = 4; y < coverage.height() - 4; ++y) {
    for (int x = 4; x < coverage.width() - 4; ++x) {
      const QRgb pixel = cut.pixel(x, y);
      const int level = coverage.constScanLine(y)[x];
      // Keeps partly covered pixels that are still visible in the cutout; a colour nobody sees
      // does not count.
      if (level == 0 || level == 255 || qAlpha(pixel) <= 25) continue;
      // The object's own colour: the average of the wholly covered pixels nearby.
      std::array<double, 3> own{0, 0, 0};
      int inside = 0;
      for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
          if (coverage.constScanLine(y + dy)[x + dx] != 255) continue;
          // Taken from the shot, not from the cutout, so the reference colour does not depend on
          // the result being judged.
          const auto c = colour(shot.picture.pixel(x + dx, y + dy));
          for (int k = 0; k < 3; ++k) own[k] += c[k];
          ++inside;
        }
      }
      if (inside == 0) continue;
      for (double& channel : own) channel /= inside;
      const double span = gap(back, own);
      if (span < 40) continue;  // an object of the backdrop's colour has no bleed to speak of
      // With a span of 200, a pixel 50 away from the object's own colour scores 0.25. The limit of
      // 1 stops a stray colour from outweighing the others.
      total += std::min(1.0, gap(colour(pixel), own) / span);
      ++counted;
    }
  }
  // An empty cutout also ends here with 0, so the figure says something only together with a
  // measure of what was kept.
  return counted == 0 ? 0.0 : total / counted;
}

// Divides the pixels opaque in both images by those opaque in either: 900 shared out of 1000 give
// 0.9. Two images without opaque pixels agree completely and give 1. The second must be at least
// as large as the first.
double opaque_iou(const QImage& first, const QImage& second) {
  qint64 both = 0, either = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      const bool a = alpha_of(first, x, y) >= 128;
      const bool b = alpha_of(second, x, y) >= 128;
      both += a && b;
      either += a || b;
    }
  }
  return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

QImage on_page(const QImage& cut, const QColor& page) {
  QImage result(cut.size(), QImage::Format_RGB32);
  result.fill(page);
  // The temporary painter ends with this statement, so the picture is finished before it is
  // returned.
  QPainter(&result).drawImage(0, 0, cut);
  return result;
}

}  // namespace maquetra::test
