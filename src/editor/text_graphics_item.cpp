#include "editor/text_graphics_item.h"

#include "document/colors.h"
#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QTextBlock>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTextBlock>
#include <QTextLayout>
#include <QFontMetricsF>

#include "document/font_library.h"
#include "document/rich_text.h"
#include "document/wrapped_text_layout.h"
#include "editor/design_scene.h"

namespace maquetra {

namespace {

// Runs a change of the document's formatting outside its editing history: formatting set by
// the program is not something Ctrl+Z inside the text should take back.
template <class Change>
void outside_history(QTextDocument* doc, Change change) {
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  change();
  doc->setUndoRedoEnabled(undo);
}

}  // namespace

TextGraphicsItem::TextGraphicsItem(const QString& layer_id, const QString& text, qreal x, qreal y) {
  ensure_application_fonts();
  init_design_item(this, layer_id);
  // Not laid out yet: the layer's own style follows at once (changeThenLayOut), and a
  // layout in this provisional style would be thrown away.
  document()->setPageSize(QSizeF(0, 0));
  setPlainText(text);
  setDefaultTextColor(QColor("#111111"));
  setFont(QFont(QStringLiteral("Helvetica"), 28));
  document()->setDocumentMargin(0);
  setPos(x, y);
}

void TextGraphicsItem::changeThenLayOut(const TextLayoutFrame& frame, const std::function<void()>& change) {
  // A document without a page size is not laid out: its layout only forgets the blocks
  // that change. Setting the width afterwards lays out the whole text once.
  document()->setPageSize(QSizeF(0, 0));
  change();
  const TextLayoutPlan plan = plan_text_layout(*document(), frame);
  clipped_ = plan.clipped();
  frame_ = frame;
  outside_history(document(), [&] { apply_text_layout_plan(*document(), plan); });
  if (clipped_) endEditing();
  setTextWidth(frame.text_width);
}

void TextGraphicsItem::setTextAlignment(const QString& alignment) {
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(alignment == "center"  ? Qt::AlignHCenter
                      : alignment == "right" ? Qt::AlignRight
                                             : Qt::AlignLeft);
  document()->setDefaultTextOption(option);
}

void TextGraphicsItem::merge_into_every_block(const QTextBlockFormat& format) {
  outside_history(document(), [&] {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
  });
}

void TextGraphicsItem::setLineHeightPercent(int percent) {
  QTextBlockFormat format;
  format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
  merge_into_every_block(format);
}

void TextGraphicsItem::setTextPadding(int padding) {
  outside_history(document(), [&] { document()->setDocumentMargin(std::max(0, padding)); });
}

void TextGraphicsItem::setParagraphSpacing(int spacing) {
  QTextBlockFormat format;
  format.setBottomMargin(std::max(0, spacing));
  merge_into_every_block(format);
}

void TextGraphicsItem::setRichContent(const TextObjectModel& obj) {
  if (!obj.runs.empty()) {
    // Written straight into the document, as the toolkit's importer would read the runs'
    // markup, but without writing and parsing it (most of the cost of a styled text).
    outside_history(document(), [&] { write_runs_to_document(*document(), obj); });
    setTextCursor(QTextCursor(document()));
  } else {
    setPlainText(obj.text);
    // Plain text has no formatting of its own: what the document kept of an earlier styled
    // text (its first run's size and weight) would hide the object's font.
    outside_history(document(), [&] {
      QTextCursor all(document());
      all.select(QTextCursor::Document);
      all.setCharFormat(QTextCharFormat());
    });
  }
}

void TextGraphicsItem::setParagraphFormats(const TextObjectModel& obj) {
  outside_history(document(), [&] { apply_paragraph_formats(*document(), obj); });
}

void TextGraphicsItem::setWrapAreas(const std::vector<WrapAreaModel>& areas) { set_wrap_areas(*document(), areas); }

std::vector<TextRunModel> TextGraphicsItem::richTextRuns(const TextObjectModel& obj) const {
  return runs_from_document(*document(), obj);
}

std::vector<ParagraphModel> TextGraphicsItem::paragraphFormats(const TextObjectModel& obj) const {
  return paragraphs_from_document(*document(), obj);
}

bool TextGraphicsItem::hasTextSelection() const { return textCursor().hasSelection(); }

bool TextGraphicsItem::applyFormatToSelection(std::optional<bool> bold, std::optional<bool> italic,
                                              std::optional<bool> underline, const QString& color,
                                              int font_size, const QString& font_family) {
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return false;
  QTextCharFormat format;
  if (bold) format.setFontWeight(*bold ? QFont::Bold : QFont::Normal);
  if (italic) format.setFontItalic(*italic);
  if (underline) format.setFontUnderline(*underline);
  if (!color.isEmpty()) format.setForeground(document_color(color));
  if (font_size > 0) format.setFontPointSize(font_size);
  if (!font_family.isEmpty()) format.setFontFamilies(font_families_for(font_family));
  cursor.mergeCharFormat(format);
  return true;
}

bool TextGraphicsItem::clearSelectionFormatting(const TextObjectModel& obj) {
  const TextStyleDefaults d = _obj_defaults(obj);
  return applyFormatToSelection(d.bold, d.italic, d.underline, d.color, d.font_size, d.font_family);
}

namespace {

// The underlines the toolkit draws single and thin: a double underline gets a second line
// below its own, a thick one a heavier line over it, each in the run's colour.
void paint_heavy_underlines(QPainter* painter, const QTextDocument& document, const QColor& text_colour) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const std::optional<QString> style = underline_style_of(format);
      if (!style || !format.fontUnderline() ||
          (*style != UnderlineStyle::Double && *style != UnderlineStyle::Thick)) {
        continue;
      }
      const QFontMetricsF metrics(format.font());
      const double weight = std::max(1.0, metrics.lineWidth());
      QPen pen(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : text_colour);
      pen.setWidthF(*style == UnderlineStyle::Thick ? 2.5 * weight : weight);
      pen.setCapStyle(Qt::FlatCap);
      painter->setPen(pen);
      const int from = fragment.position() - block.position();
      const int to = from + fragment.length();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int start = std::max(from, line.textStart());
        const int end = std::min(to, line.textStart() + line.textLength());
        if (end <= start) continue;
        const double y = layout->position().y() + line.y() + line.ascent() + metrics.underlinePos() +
                         (*style == UnderlineStyle::Double ? 2 * weight + 1 : 0);
        const double x = layout->position().x();
        painter->drawLine(QLineF(x + line.cursorToX(start), y, x + line.cursorToX(end), y));
      }
    }
  }
}

// The area the text is clipped to: the laid-out box, which holds every line. A turned
// painter gets none (an invalid rectangle): a clip turned with it is no rectangle, and the
// raster engine builds a whole device's clip lines for each, which would make a page of
// turned texts several times slower to draw; only a glyph's overhang past the box shows.
QRectF text_clip(const QPainter* painter, const QRectF& exposed) {
  return painter->worldTransform().type() <= QTransform::TxScale ? exposed : QRectF();
}

}  // namespace

void TextGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  const QRectF clip = text_clip(painter, option->exposedRect);
  if (!editor_furniture_shown(this)) {
    // Output shows the text only: no cursor, no highlighted selection, no frame.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, defaultTextColor());
    context.clip = clip;
    painter->save();
    if (clip.isValid()) painter->setClipRect(clip, Qt::IntersectClip);
    document()->documentLayout()->draw(painter, context);
    paint_heavy_underlines(painter, *document(), defaultTextColor());
    painter->restore();
    return;
  }
  // The toolkit's own selection outline gives way to the editor's frame.
  QStyleOptionGraphicsItem toolkit(*option);
  toolkit.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  toolkit.exposedRect = clip;
  QGraphicsTextItem::paint(painter, &toolkit, widget);
  painter->save();
  paint_heavy_underlines(painter, *document(), defaultTextColor());
  painter->restore();
  paint_selection_frame(this, painter, boundingRect());
}

void TextGraphicsItem::beginEditing(std::optional<QPointF> pos) {
  if (!isEnabled() || clipped_) return;
  if (!isEditing()) {
    setTextInteractionFlags(Qt::TextEditorInteraction);
    // A drag inside the text selects words; the layer stays where it is.
    setFlag(ItemIsMovable, false);
    if (auto* design = dynamic_cast<DesignScene*>(scene())) design->text_editing_changed(this, true);
  }
  if (scene() != nullptr && !isSelected()) {
    scene()->clearSelection();
    setSelected(true);
  }
  setFocus(Qt::MouseFocusReason);
  QTextCursor cursor(document());
  if (pos) {
    cursor.setPosition(std::max(0, document()->documentLayout()->hitTest(*pos, Qt::FuzzyHit)));
    cursor.select(QTextCursor::WordUnderCursor);
  } else {
    cursor.select(QTextCursor::Document);
  }
  setTextCursor(cursor);
}

void TextGraphicsItem::endEditing() {
  if (!isEditing()) return;
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  setTextCursor(cursor);
  // No longer editing before the focus goes, which would end the editing once more.
  setTextInteractionFlags(Qt::NoTextInteraction);
  if (hasFocus()) clearFocus();
  setFlag(ItemIsMovable, isEnabled());  // a locked layer's item is disabled, and stays put
  if (auto* design = dynamic_cast<DesignScene*>(scene())) design->text_editing_changed(this, false);
}

TextGraphicsItem::ScaleBase TextGraphicsItem::scaleBase() const {
  ScaleBase base;
  base.font_size = font().pointSize();
  base.width = textWidth();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const qreal size = fragment.charFormat().fontPointSize();
      if (size > 0) base.spans.push_back({fragment.position(), fragment.length(), size});
    }
  }
  return base;
}

void TextGraphicsItem::scaleFrom(const ScaleBase& base, double factor) {
  const auto scaled = [factor](qreal size) { return std::max(1, static_cast<int>(std::lround(size * factor))); };
  TextLayoutFrame frame = frame_;
  frame.text_width = base.width > 0 ? base.width * factor : -1;
  changeThenLayOut(frame, [&] {
    QFont f = font();
    f.setPointSize(scaled(base.font_size));
    setFont(f);
    outside_history(document(), [&] {
      for (const ScaleBase::Span& span : base.spans) {
        QTextCursor cursor(document());
        cursor.setPosition(span.position);
        cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontPointSize(scaled(span.size));
        cursor.mergeCharFormat(format);
      }
    });
  });
}

// Focus that moves elsewhere on the canvas (a click on another item or on the empty page)
// ends the editing. Focus that leaves the canvas for the panel keeps the highlighted words,
// which the "Selected Text" controls then format.
void TextGraphicsItem::focusOutEvent(QFocusEvent* event) {
  QGraphicsTextItem::focusOutEvent(event);
  if (scene() != nullptr && scene()->hasFocus()) endEditing();
}

QVariant TextGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value) {
  if (change == ItemSelectedHasChanged && !value.toBool()) endEditing();
  if (change == ItemEnabledHasChanged && !value.toBool()) endEditing();
  return SnapMixin<QGraphicsTextItem>::itemChange(change, value);
}

// The first double-click starts the editing with the word under the pointer selected; while
// editing, a double-click selects a word as in any text.
void TextGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !isEditing()) {
    beginEditing(event->pos());
    event->accept();
    return;
  }
  QGraphicsTextItem::mouseDoubleClickEvent(event);
}

void apply_text_object(TextGraphicsItem& item, const TextObjectModel& obj) {
  const TextLayoutFrame frame = text_layout_frame(obj);
  item.changeThenLayOut(frame, [&] {
    item.setRichContent(obj);
    item.setFont(text_object_font(obj));
    item.setTextAlignment(obj.text_align);
    item.setLineHeightPercent(frame.line_height_percent);
    item.setTextPadding(obj.text_padding);
    item.setParagraphSpacing(obj.paragraph_spacing);
    item.setParagraphFormats(obj);
    item.setWrapAreas(obj.wrap_around);
    const QColor color = document_color(obj.color);
    item.setDefaultTextColor(color.isValid() ? color : QColor("#111111"));
  });
}

}  // namespace maquetra
