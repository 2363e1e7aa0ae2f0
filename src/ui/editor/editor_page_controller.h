#pragma once

#include <QCoreApplication>
#include <QString>

#include "ui/editor/editor_controller.h"
#include "ui/widgets/page_thumbnails.h"

namespace maquetra {

class PageStrip;

// Shows the page at `index` in the editor (a page switch: navigation, no snapshot); nothing
// for the page already shown or an index outside the pages.
void show_page(EditorContext& editor, int index);

// The page commands, driven by the page strip (which it owns and puts under the canvas) and
// the "Pages" menu.
class EditorPageController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorPageController)

 public:
  explicit EditorPageController(EditorContext& editor);
  void register_commands(EditorCommandTable& commands) override;

  // A page switch is navigation, not an edit: it takes no snapshot.
  void select_page(int index);
  void add_page();
  void duplicate_page();
  // Asks first; the last page of a project is never deleted.
  void delete_page(int index);
  void move_page(int index, int direction);
  // A page dragged to another place of the strip.
  void move_page_to(int from, int to);
  void rename_page(int index, const QString& name);

 private:
  // The pages' pictures are drawn after the document is up to date with the canvas (the
  // properties refresh writes it back); only pages that changed are drawn again.
  void refresh_strip();

  PageStrip* strip_;
  PageThumbnails thumbnails_{QSize(120, 72)};
};

}  // namespace maquetra
