#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

namespace maquetra {

// Paints a layers-list row as a design product shows it: a small picture of the layer, its
// name over its section (or group), and eye and lock toggles at the right end. A click on
// a toggle asks for it (without selecting the row); the list's entry text stays the row's
// plain-text form.
class LayerRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  enum Role {
    LayerIdRole = Qt::UserRole,
    NameRole,
    CaptionRole,   // the section and group, "" for none
    VisibleRole,   // bool
    LockedRole,    // bool
    MarkedRole,    // bool: selected on the canvas
    ThumbnailRole  // QIcon
  };
  enum class Toggle { Visible, Lock };
  static constexpr int kRowHeight = 40;
  static constexpr int kThumbnailSide = 28;

  explicit LayerRowDelegate(QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Where the toggle sits in a row's rectangle.
  static QRect toggle_rect(const QRect& row, Toggle toggle);

 signals:
  void toggle_requested(const QString& layer_id, LayerRowDelegate::Toggle toggle);

 protected:
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 private:
  QIcon eye_, eye_off_, lock_, lock_open_;
};

}  // namespace maquetra
