/*
 * Collects the pixels behind each text by building the page in a scene of its own, hiding the
 * texts and rendering the rest at reduced size. Glyph rectangles are measured first, in scene
 * units, and collect_pixels later converts them with the scale the image was rendered at. Texts
 * are handled in layer order, so one image can serve several of them.
 */
#include "editor/text_backdrops.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QGraphicsTextItem>
#include <QRawFont>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "editor/design_scene.h"
#include "editor/text_graphics_item.h"

namespace maquetra {

namespace {

// The pixels of `image` that a scene rectangle covers, at `scale` pixels per unit.
void collect_pixels(const QImage& image, const QRectF& rect, double scale, std::vector<QRgb>& pixels) {
  // Rounding outwards keeps partly covered pixels: at scale 0.5 a rectangle from x 10.5 to 20.2
  // takes columns 5 to 10.
  const int left = std::max(0, static_cast<int>(std::floor(rect.left() * scale)));
  const int top = std::max(0, static_cast<int>(std::floor(rect.top() * scale)));
  const int right = std::min(image.width(), static_cast<int>(std::ceil(rect.right() * scale)));
  const int bottom = std::min(image.height(), static_cast<int>(std::ceil(rect.bottom() * scale)));
  for (int y = top; y < bottom; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    pixels.insert(pixels.end(), line + left, line + std::max(left, right));
  }
}

// One text layer to sample: its item's glyph rectangles and its place in the stack.
struct Sampled {
  QString layer_id;
  std::vector<QRectF> rects;
  size_t index = 0;
};

}  // namespace

std::vector<QRectF> text_ink_rects(const QGraphicsTextItem& item) {
  std::vector<QRectF> rects;
  const QTextDocument* document = item.document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (layout == nullptr) continue;
    for (int i = 0; i < layout->lineCount(); ++i) {
      for (const QGlyphRun& run : layout->lineAt(i).glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
          // Glyph bounds are relative to the glyph's origin, positions to the block's layout, and
          // the layout's position to the document, so all are added up before mapping to the
          // scene.
          const QRectF ink = font.boundingRect(glyphs[g]).translated(positions[g] + layout->position());
          if (ink.width() > 0 && ink.height() > 0) rects.push_back(item.mapRectToScene(ink));
        }
      }
    }
  }
  return rects;
}

std::vector<TextBackdrop> sample_text_backdrops(const PageModel& page, const QString& project_dir,
                                                const QString& asset_dir) {
  const double width = page.canvas.width;
  const double height = page.canvas.height;
  // Written as negations so that a NaN size is turned away too; the longer side is a divisor
  // below.
  if (!(width >= 1) || !(height >= 1)) return {};
  ProjectModel scratch;
  scratch.pages = {page};
  scratch.active_page_index = 0;
  DesignScene scene(scratch, project_dir, asset_dir);
  const QRectF page_rect(0, 0, width, height);

  // Every layer's item (none for a picture whose file is missing), what it showed, and the
  // texts with lines on the page.
  std::vector<QGraphicsItem*> items;
  // Noted before any hiding, as the loops below change the items' own visibility. Items and both
  // flag lists keep one entry per layer, so an index means the same in each.
  std::vector<bool> shown;
  std::vector<bool> is_text;
  std::vector<Sampled> texts;
  for (size_t i = 0; i < page.layers.size(); ++i) {
    QGraphicsItem* item = scene.get_item_by_layer_id(page.layers[i].id);
    const auto* text_item = qgraphicsitem_cast<const TextGraphicsItem*>(item);
    items.push_back(item);
    shown.push_back(item != nullptr && item->isVisible());
    is_text.push_back(text_item != nullptr);
    if (text_item == nullptr || !item->isVisible()) continue;
    Sampled text{page.layers[i].id, {}, i};
    for (const QRectF& rect : text_ink_rects(*text_item)) {
      const QRectF inside = rect.intersected(page_rect);
      if (!inside.isEmpty()) text.rects.push_back(inside);
    }
    if (!text.rects.empty()) texts.push_back(std::move(text));
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (is_text[i]) items[i]->setVisible(false);
  }

  // A 1080 by 1920 page gets scale 360 / 1920 = 0.1875 and an image of 203 by 360 pixels; a 300 by
  // 200 page stays at 1.
  const double scale = std::min(1.0, kBackdropSampleSide / std::max(width, height));
  QImage image(std::max(1, static_cast<int>(std::ceil(width * scale))),
               std::max(1, static_cast<int>(std::ceil(height * scale))), QImage::Format_RGB32);
  // The page is rendered again only when another picture or shape joins the stack below.
  std::optional<size_t> rendered_below;
  std::vector<TextBackdrop> backdrops;
  for (const Sampled& text : texts) {
    size_t below = 0;
    for (size_t i = 0; i < text.index; ++i) below += shown[i] && !is_text[i] ? 1 : 0;
    // The count never falls from one text to the next, so an equal count means the same layers.
    // Picture, text, text, shape, text give 1, 1 and 2: two renders. The empty optional differs
    // even from 0, so the first text always renders.
    if (rendered_below != below) {
      for (size_t i = 0; i < items.size(); ++i) {
        if (shown[i] && !is_text[i]) items[i]->setVisible(i < text.index);
      }
      // The image is reused, so the fill clears the previous render.
      image.fill(Qt::white);
      QPainter painter(&image);
      // The target uses the unrounded size, so a scene unit is exactly `scale` pixels, as
      // collect_pixels assumes.
      scene.render_for_export(&painter, QRectF(0, 0, width * scale, height * scale), page_rect);
      rendered_below = below;
    }
    std::vector<QRgb> pixels;
    for (const QRectF& rect : text.rects) collect_pixels(image, rect, scale, pixels);
    backdrops.push_back({text.layer_id, Backdrop(pixels)});
  }
  return backdrops;
}

}  // namespace maquetra
