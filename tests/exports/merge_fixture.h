#pragma once

#include <QDir>
#include <QImage>

#include "document/document_json.h"
#include "document/file_io.h"
#include "editor_test_support.h"
#include "export_test_support.h"
#include "test_support.h"

namespace maquetra::test {

// A two-page design folder "Shop.maquetra" and a table beside it:
// page 1 (400 × 300): background {{Ground}}, a text {{Branch}}, an image layer {{Photo}} at
// (0, 100, 100, 100) showing the design's grey picture, a shape {{Accent}} at (200, 100, 50, 50);
// page 2 (200 × 100): a text {{Address}}.
// shop.csv: Lisbon (a red PNG, blue), Porto (a green JPEG, red), Faro (no photo, green).
struct MergeFixture {
  TempDir dir;
  QString design;
  QString table;

  MergeFixture() {
    design = dir.file("Shop.maquetra");
    QDir().mkpath(design + "/assets");
    QDir().mkpath(dir.file("photos"));
    write_band_picture(design + "/assets/grey.png", 50, 50, {QColor(128, 128, 128)});
    write_band_picture(dir.file("photos/red.png"), 60, 60, {QColor(255, 0, 0)});
    write_band_jpeg(dir.file("photos/green.jpg"), 60, 60, {QColor(0, 200, 0)});

    LayerModel photo = image_layer("photo", "grey.png", 0, 100, 100, 100);
    photo.name = "{{Photo}}";
    LayerModel accent = filled_rect("accent", 200, 100, 50, 50, "#888888");
    accent.name = "{{Accent}}";
    ProjectModel project = make_project(400, 300, {text_layer("branch", "{{Branch}}", 10, 10), photo, accent});
    project.name = "Shop";
    project.canvas().background.value = "{{Ground}}";
    project.add_page("Back").canvas.width = 200;
    project.pages[1].canvas.height = 100;
    project.pages[1].layers.push_back(text_layer("address", "{{Address}}", 10, 10));
    project.set_active_page(0);
    write_file_text(design + "/project.json", project_to_file_text(project));

    table = dir.file("shop.csv");
    write_all(table,
              "Branch,Address,Photo,Accent,Ground\n"
              "Lisbon,Rua Augusta 1,photos/red.png,#0000FF,#FFFFFF\n"
              "Porto,Rua das Flores 2,photos/green.jpg,#FF0000,#EEEEEE\n"
              "Faro,Rua de Santo Antonio 3,,#00FF00,#FFFFFF\n");
  }
};

}  // namespace maquetra::test
