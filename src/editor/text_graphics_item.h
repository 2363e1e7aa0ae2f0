#pragma once

#include <QGraphicsTextItem>
#include <QTextBlockFormat>
#include <functional>
#include <optional>
#include <vector>

#include "document/objects.h"
#include "document/text_layout.h"
#include "editor/canvas_item.h"

namespace maquetra {

// Rich text edited in place. Until editing starts (a double-click, or `beginEditing`) the text
// is a layer like any other: a click selects it and a drag moves it. While it is edited the
// mouse and the keys go to the words: a click places the cursor, a drag selects characters,
// typing edits the item's document; a click elsewhere on the canvas ends the editing. The
// layer learns of edits when the scene writes back. Lines wrap at word boundaries; a word
// wider than the box is broken by characters (document/text_layout.h). A text whose layout
// would reach beyond MAX_TEXT_LAYOUT_EXTENT shows its beginning only and cannot be edited in
// place: its layer keeps its whole text.
class TextGraphicsItem : public SnapMixin<QGraphicsTextItem> {
 public:
  enum { Type = TextItemType };
  // The text is laid out by the first changeThenLayOut, which sets its style and width.
  TextGraphicsItem(const QString& layer_id, const QString& text, qreal x, qreal y);

  void setTextAlignment(const QString& alignment);
  // Proportional line height of every paragraph, in percent.
  void setLineHeightPercent(int percent);
  void setTextPadding(int padding);
  // Space after every paragraph.
  void setParagraphSpacing(int spacing);
  // Loads the object's runs (as rich text) or, without runs, its plain text.
  void setRichContent(const TextObjectModel& obj);
  // Gives each paragraph the object's formatting of it, over the object-wide settings
  // above: call it after them.
  void setParagraphFormats(const TextObjectModel& obj);
  // Keeps the lines clear of these areas of the box (none: the toolkit's own layout).
  void setWrapAreas(const std::vector<WrapAreaModel>& areas);
  // Makes `change` (any of the setters above, font, colour) with the layout held back, then
  // plans the layout in `frame` and lays the text out once at its width (-1: as wide as its
  // longest line). Each change alone would lay the whole text out again.
  void changeThenLayOut(const TextLayoutFrame& frame, const std::function<void()>& change);
  // Whether the text shown is only the beginning of the layer's (its layout would reach too
  // far): the layer's own text is then the one to keep.
  bool layoutClipped() const { return clipped_; }
  std::vector<TextRunModel> richTextRuns(const TextObjectModel& obj) const;
  std::vector<ParagraphModel> paragraphFormats(const TextObjectModel& obj) const;

  // Starts editing with the cursor at `pos` (item coordinates) and the word there selected,
  // or, without a point, with the whole text selected. Nothing for a locked item or a text
  // shown only in part.
  void beginEditing(std::optional<QPointF> pos = std::nullopt);
  void endEditing();
  bool isEditing() const { return textInteractionFlags() != Qt::NoTextInteraction; }

  // A proportional resize scales the font of the whole text, every span's own size, and the
  // width together; the sizes it starts from.
  struct ScaleBase {
    int font_size = 0;
    qreal width = -1;
    struct Span {
      int position;
      int length;
      qreal size;
    };
    std::vector<Span> spans;
  };
  ScaleBase scaleBase() const;
  // The text at `factor` times the sizes of `base` (each font at least 1 point).
  void scaleFrom(const ScaleBase& base, double factor);

  bool hasTextSelection() const;
  // Merges the given attributes (none, empty or 0 leave one alone) into the selected
  // text. False, and nothing changes, when no text is selected.
  bool applyFormatToSelection(std::optional<bool> bold, std::optional<bool> italic,
                              std::optional<bool> underline, const QString& color, int font_size,
                              const QString& font_family);
  // Gives the selected text the object's own style, so that it reads back without overrides.
  bool clearSelectionFormatting(const TextObjectModel& obj);

  int type() const override { return Type; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  void merge_into_every_block(const QTextBlockFormat& format);

  bool clipped_ = false;
  TextLayoutFrame frame_;  // the frame of the last layout
};

// Gives the item the object's text, fonts, spacing and colour, laid out at the object's width,
// as the canvas and every export show it.
void apply_text_object(TextGraphicsItem& item, const TextObjectModel& obj);

}  // namespace maquetra
