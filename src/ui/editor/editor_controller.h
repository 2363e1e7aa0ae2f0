#pragma once

#include <QString>
#include <functional>
#include <map>

class QMenu;
class QWidget;

#include "ui/editor/editor_commands.h"
#include "ui/editor/editor_context.h"

namespace maquetra {

// The editor window's command table: one handler per command, or for a command that offers
// a choice (the shapes to insert) a builder of the menu of its choices. Menus, buttons and
// tool entries are built from what is bound, so a control never shows without a handler.
class EditorCommandTable {
 public:
  using Handler = std::function<void()>;
  // A new menu, owned by `parent`, whose entries run the choices.
  using MenuBuilder = std::function<QMenu*(QWidget* parent)>;

  void bind(EditorCommand command, Handler handler) { handlers_[command] = std::move(handler); }
  void bind_menu(EditorCommand command, MenuBuilder builder) { menus_[command] = std::move(builder); }
  bool contains(EditorCommand command) const { return handlers_.contains(command) || menus_.contains(command); }
  // The bound handler; nullptr when none.
  const Handler* find(EditorCommand command) const {
    const auto found = handlers_.find(command);
    return found != handlers_.end() ? &found->second : nullptr;
  }
  // The bound menu builder; nullptr when none.
  const MenuBuilder* find_menu(EditorCommand command) const {
    const auto found = menus_.find(command);
    return found != menus_.end() ? &found->second : nullptr;
  }

 private:
  std::map<EditorCommand, Handler> handlers_;
  std::map<EditorCommand, MenuBuilder> menus_;
};

// One feature of the editor window: it owns its handlers, binds them in the command table,
// puts its panels in their places and reaches the window only through its context. The
// window creates each controller once, after its layout and before its menus.
class EditorController {
 public:
  explicit EditorController(EditorContext& editor) : editor_(editor) {}
  virtual ~EditorController() = default;
  EditorController(const EditorController&) = delete;
  EditorController& operator=(const EditorController&) = delete;

  // Binds the controller's commands; a controller that only serves a panel binds none.
  virtual void register_commands(EditorCommandTable& /*commands*/) {}
  // Part of the window's full refresh: brings the controller's own controls up to date.
  virtual void refresh() {}
  // The window is closing: no further work may start (timers, background requests).
  virtual void shut_down() {}

 protected:
  EditorContext& editor_;
};

}  // namespace maquetra
