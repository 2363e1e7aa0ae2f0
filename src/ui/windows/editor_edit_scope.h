#pragma once

#include <cstddef>

#include "ui/windows/editor_context.h"

namespace maquetra {

// The frame of every command that changes the document. Entering writes the canvas back
// into the document and takes the opening snapshot. Leaving normally writes back again,
// takes the closing snapshot (an unchanged document adds no step) and runs the refresh.
// Leaving by an exception puts the document of the opening snapshot back in place, drops
// any snapshot taken since, and lets the error go on to the command runner, which shows
// it in the command's failure box.
class EditScope {
 public:
  explicit EditScope(EditorContext& editor, EditorRefresh refresh = EditorRefresh::All);
  ~EditScope() noexcept(false);
  EditScope(const EditScope&) = delete;
  EditScope& operator=(const EditScope&) = delete;

  // Changes what is refreshed on leaving (EditorRefresh::None: the command changed nothing
  // after all, or shows its change itself).
  void set_refresh(EditorRefresh refresh) { refresh_ = refresh; }
  // Leaves normally now rather than at the end of the block (once; the destructor then
  // does nothing).
  void close();

 private:
  EditorContext& editor_;
  EditorRefresh refresh_;
  std::size_t opening_depth_;
  int exceptions_;
  bool closed_ = false;
};

}  // namespace maquetra
