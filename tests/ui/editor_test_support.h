#pragma once

// Editor windows on the application's real service container in a temporary user root,
// with every dialog and message answered by a scripted interaction.

#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsItem>
#include <QLabel>
#include <QListWidget>
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QImage>
#include <QTest>
#include <memory>

#include "app/container.h"
#include "document/project_model.h"
#include "editor/design_scene.h"
#include "editor/history_manager.h"
#include "job_waiting.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "ui/editor/editor_export_controller.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_insert_controller.h"
#include "ui/editor/editor_jobs_controller.h"
#include "ui/editor/editor_page_controller.h"
#include "ui/editor/editor_properties_controller.h"
#include "ui/editor/editor_template_controller.h"
#include "ui/editor/editor_window.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/page_strip.h"

namespace maquetra::test {

inline QString templates_root() { return QDir(test_data_dir()).absoluteFilePath("../../templates"); }

class EditorHarness {
 public:
  EditorHarness() : container(build_container(temp_paths(tmp))) {
    container->paths.templates_dir = templates_root();
    container->template_service = std::make_unique<TemplateService>(templates_root());
  }
  // Handles events until the jobs the test started (exports, AI tools) have ended and
  // their results have been applied.
  bool finish_jobs() { return test::finish_jobs(*container->job_runner); }

  // The caller owns the window. An empty project_dir stands for a project that has not been saved
  // yet.
  std::unique_ptr<EditorWindow> open(ProjectModel project, const QString& project_dir = QString(),
                                     const QString& asset_dir = QString()) {
    return std::make_unique<EditorWindow>(EditorServices::from(*container), std::move(project), project_dir,
                                          asset_dir);
  }
  // As the home window starts a design from a template: no folder, the template's assets.
  std::unique_ptr<EditorWindow> open_template(const QString& template_id) {
    const QString folder = QDir(templates_root()).filePath(template_id);
    ProjectModel project =
        container->project_service->create_project_from_json(read_all(folder + "/project.json"));
    return open(std::move(project), QString(), folder + "/assets");
  }

  // Members are destroyed in reverse order, so the temporary folder goes last, after the container
  // that keeps its files in it.
  TempDir tmp;
  std::unique_ptr<Container> container;
  ScriptedInteraction interaction;

 private:
  // Install and user data roots both lie under the temporary folder, so a test neither reads nor
  // changes the real user's data.
  static AppPaths temp_paths(const TempDir& tmp) {
    PathEnvironment env;
    env.kind = RunKind::Packaged;
    env.executable_dir = tmp.file("install");
    env.local_app_data = tmp.file("local");
    return AppPaths::ensure_for(env);
  }

  // Refers to interaction, so it must stay declared after it: it is set up later and ends its hold
  // before the interaction is destroyed.
  ScopedUserInteraction scoped_{interaction};
};

// Layer and object get related ids: shape("a", "A") makes layer "a" holding object "obj-a", both
// named "A".
inline LayerModel shape(const QString& id, const QString& name, double x = 0, double y = 0) {
  ShapeObjectModel object;
  object.id = "obj-" + id;
  object.name = name;
  object.x = x;
  object.y = y;
  return LayerModel{id, name, {}, true, false, {}, object};
}

// The id is the same for each project made here. The page is 1080 by 1080 until a test changes it.
inline ProjectModel project_with(std::vector<LayerModel> layers, const QString& name = "Spring Sale") {
  ProjectModel project = ProjectModel::make("11111111-2222-4333-8444-555555555555", name);
  project.canvas().width = 1080;
  project.canvas().height = 1080;
  project.set_layers(std::move(layers));
  return project;
}

// The button of that text that the window shows; failing that, one inside a folded panel
// (the publish panel, a folded group of the command bar) that is not hidden itself.
inline QAbstractButton* find_button(QWidget& parent, const QString& text) {
  QAbstractButton* folded = nullptr;
  for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
    if (button->text() != text) continue;
    if (button->isVisibleTo(&parent)) return button;
    if (folded == nullptr && !button->isHidden()) folded = button;
  }
  return folded;
}

// Runs the control of that text as a user reaches it: a button, else an entry of a menu that
// a button of the window opens (the command bar's menus, a folded group's menu).
inline void click_control(QWidget& window, const QString& text) {
  if (QAbstractButton* button = find_button(window, text)) {
    button->click();
    return;
  }
  for (QToolButton* button : window.findChildren<QToolButton*>()) {
    if (button->menu() == nullptr || button->isHidden()) continue;
    for (QAction* action : button->menu()->actions()) {
      if (action->text() == text && action->isEnabled()) {
        action->trigger();
        return;
      }
    }
  }
  ADD_FAILURE() << "no control " << text.toStdString();
}

// The window's canvas and the page strip under it.
inline CanvasView& canvas_view(EditorWindow& window) { return *window.findChild<CanvasView*>(); }
inline PageStrip& page_strip(EditorWindow& window) { return *window.findChild<PageStrip*>(); }

inline QListWidget* layers_list(EditorWindow& window) {
  return window.findChild<QListWidget*>(QStringLiteral("layersList"));
}

inline QListWidget* tools_list(EditorWindow& window) {
  return window.findChild<QListWidget*>(QStringLiteral("toolsList"));
}

// The marker text keeps a missing label apart from a label that is empty.
inline QString label_text(QWidget& window, const char* object_name) {
  const QLabel* label = window.findChild<QLabel*>(object_name);
  return label != nullptr ? label->text() : QStringLiteral("<no label>");
}

inline QStringList entries(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// A project folder "{name}" under the harness's folder whose assets hold one picture of one
// colour, `file` of `size`; returns the folder.
inline QString folder_with_picture(EditorHarness& h, const QString& name, const QString& file, QSize size) {
  const QString folder = h.tmp.file(name);
  QDir().mkpath(folder + "/assets");
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(QColor("#2D7FF9"));
  EXPECT_TRUE(picture.save(folder + "/assets/" + file));
  return folder;
}

// Shown and active, as window shortcuts and keyboard focus need.
inline bool shown_active(EditorWindow& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// The assertion returns from this helper only: on an unknown id the caller carries on, with just
// the ids before it selected.
inline void select_on_canvas(EditorWindow& window, const QStringList& layer_ids) {
  window.scene().clearSelection();
  for (const QString& id : layer_ids) {
    QGraphicsItem* item = window.scene().get_item_by_layer_id(id);
    ASSERT_NE(item, nullptr) << id.toStdString();
    item->setSelected(true);
  }
}

// Gives document order, in which a newly added layer comes last. The layers list shows the newest
// first, so the two read in opposite directions.
inline QStringList layer_names(ProjectModel& project) {
  QStringList names;
  for (const LayerModel& layer : project.layers()) names << layer.name;
  return names;
}

}  // namespace maquetra::test
