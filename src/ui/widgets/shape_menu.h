#pragma once

#include <QIcon>
#include <QString>
#include <functional>

#include "document/shape_catalogue.h"

class QMenu;
class QWidget;

namespace maquetra {

// The icon of a built-in outline, in the proportions it is drawn for and the colour of the
// editor's command icons.
QIcon outline_icon(const NamedPath& outline);

// The menu of the built-in outlines (document/shape_catalogue.h): each by its label with an
// icon drawn from its own path; choosing one calls `insert` with the outline's name. Every
// control that inserts shapes (the Insert menu, a command bar) builds its menu here.
QMenu* build_shape_menu(const std::function<void(const QString& name)>& insert, QWidget* parent);

}  // namespace maquetra
