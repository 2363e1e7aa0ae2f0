#pragma once

#include <QList>
#include <QString>
#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace maquetra {

class FlowLayout;

// The button of every tile row: a possibly multi-line label, a click action, minimum height
// 68, the tool tip only when it is non-empty, and the picture at `icon_path` as a 96 x 54
// icon when that file exists.
QPushButton* make_tile_button(const QString& label, const std::function<void()>& action,
                              const QString& icon_path = QString(), const QString& tooltip = QString());

// A word-wrapped label with a style sheet.
QLabel* make_label(const QString& text, const QString& style_sheet);
// A heading inside a group of the home window (the rows of the insights): 15 px, weight
// 600, 14 px above.
QLabel* make_section_heading(const QString& text);

// A row of tiles followed by its empty-state label. The row wraps onto further lines when
// its tiles are wider than the window. The widgets are owned by the column they are added
// to; this object only keeps track of them.
class TileRow {
 public:
  // Adds the row and, under it, the empty-state label (color #64748B, 11 px) to `column`,
  // which must already be installed on its widget.
  explicit TileRow(QBoxLayout& column);

  // Replaces the tiles: the old ones leave the window at once and are deleted once control
  // returns to the event loop (a tile may be replacing its own row from its click handler).
  void set_tiles(const QList<QWidget*>& tiles);
  // set_tiles, then the empty-state text when there are no tiles and "" otherwise.
  void rebuild(const QList<QWidget*>& tiles, const QString& empty_text);
  void set_empty_text(const QString& text);

  QList<QWidget*> tiles() const;
  QWidget* row() const { return row_; }
  QLabel* empty_label() const { return empty_label_; }

 private:
  QWidget* row_;
  FlowLayout* layout_;
  QLabel* empty_label_;
};

}  // namespace maquetra
