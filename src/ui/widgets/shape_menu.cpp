/*
 * Builds a menu with one entry for each named path and draws the entry's icon from the path's own
 * data. The path is wrapped in a temporary shape that is rendered to an image. Choosing an entry
 * only hands its name to the callback.
 */
#include "ui/widgets/shape_menu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPixmap>

#include "editor/shape_icon.h"

namespace maquetra {

namespace {

// The stroke colour of the bundled command icons.
const QColor kIconColour(0x33, 0x41, 0x55);
constexpr int kIconSide = 48;  // drawn large, shown small: sharp on dense screens too

}  // namespace

QIcon outline_icon(const NamedPath& outline) {
  ShapeObjectModel shape;
  shape.shape_type = ShapeType::Path;
  shape.path = QString::fromLatin1(outline.data);
  // Only the proportions count: an aspect of 1.5 gives a shape of 150 x 100.
  shape.width = 100 * outline.aspect;
  shape.height = 100;
  return QIcon(QPixmap::fromImage(shape_icon_image(shape, kIconSide, kIconColour)));
}

QMenu* build_shape_menu(const std::function<void(const QString& name)>& insert, QWidget* parent) {
  auto* menu = new QMenu(QCoreApplication::translate("EditorCommands", "Shapes"), parent);
  menu->setObjectName(QStringLiteral("shapesMenu"));
  for (const NamedPath& path : named_paths()) {
    const QString name = QString::fromLatin1(path.name);
    QAction* action = menu->addAction(outline_icon(path), QString::fromUtf8(path.label));
    action->setData(name);
    // The lambda keeps its own copies of the callback and the name, since it runs after this
    // function has returned.
    QObject::connect(action, &QAction::triggered, menu, [insert, name] { insert(name); });
  }
  return menu;
}

}  // namespace maquetra
