#pragma once

#include <QImage>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <functional>

class QHBoxLayout;

namespace maquetra {

// The sizes of an export pack as small pictures of the design, side by side, each with its
// size's name under it: a look at what the pack will write before it runs. Each size is
// drawn once (by the render function the strip is given) and kept.
class PackPreviewStrip : public QWidget {
  Q_OBJECT

 public:
  // Draws the design at one size, fitted to the strip's picture size.
  using Render = std::function<QImage(const QString& size_name)>;

  // The side the pictures fit in.
  static constexpr int kPictureSide = 110;

  explicit PackPreviewStrip(Render render, QWidget* parent = nullptr);

  // One picture per size, in order (sizes it cannot draw are left out).
  void show_sizes(const QStringList& sizes);
  QStringList shown_sizes() const { return shown_; }

 private:
  Render render_;
  QHBoxLayout* row_;
  QStringList shown_;
  QMap<QString, QImage> drawn_;
};

}  // namespace maquetra
