/*
 * Checks copying layers between projects through a text payload. A payload is written from a
 * project and read back into layers together with the page, project and asset folder they came
 * from; the pictures to copy are worked out from those, and pasting then adds the layers to the
 * active page. Pasting changes the project and depends on what is already there, so the order of
 * the pastes matters in the last test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/errors.h"
#include "layer_builders.h"
#include "services/layer_clipboard.h"
#include "test_support.h"

namespace maquetra {
namespace {

using test::layer_of;

LayerModel picture(const QString& id, const QString& asset_id) {
  ImageObjectModel image;
  image.asset_id = asset_id;
  return layer_of(id, image, 10, 10, 100, 100);
}

TEST(LayerClipboard, APayloadReadsBackAndAnythingElseIsRefusedWithAMessage) {
  ProjectModel project = test::make_project(1080, 1080,
                                            {layer_of("a", ShapeObjectModel{}, 1, 2, 3, 4),
                                             layer_of("t", TextObjectModel{.text = "Sale"}, 5, 6, 7, 8)});
  // The ids are given as "t", "a" but come back in page order, so the stacking does not depend on
  // how the layers were selected.
  const ClipboardLayers read =
      read_clipboard_payload(clipboard_payload(project, {"t", "a"}, "/p/Shop.maquetra", "/p/Shop.maquetra/assets"));
  ASSERT_EQ(read.page.layers.size(), 2u);
  EXPECT_EQ(read.page.layers[0].id, "a") << "in page order";
  EXPECT_EQ(read.project_dir, "/p/Shop.maquetra");
  EXPECT_EQ(read.page_id, project.active_page().page_id);
  // Only the text layer contributes to the plain text; the shape leaves no blank line.
  EXPECT_EQ(clipboard_plain_text(read), "Sale");

  // Covers text that is not JSON, an unknown object type and a page of the wrong type. Each must
  // end in the project's own Error with a message that can be shown.
  for (const char* text : {"not json", R"({"page": {"layers": [{"object": {"type": "blob"}}]}})",
                           R"({"page": 7})"}) {
    try {
      read_clipboard_payload(text);
      ADD_FAILURE() << text;
    } catch (const Error& error) {
      EXPECT_FALSE(QString::fromUtf8(error.what()).isEmpty()) << text;
    }
  }
}

// Only plain names of files that lie within the folder the clipboard names are copied: an id
// that climbs out of it, a link that leads out and a missing file are left alone.
TEST(LayerClipboard, OnlyPicturesInsideTheSourceFolderAreCopied) {
  test::TempDir dir;
  const QString assets = dir.file("Shop.maquetra/assets");
  QDir().mkpath(assets);
  test::write_all(assets + "/photo.png", "png");
  test::write_all(dir.file("secret.png"), "png");
  // The link lies inside the folder while its target does not, so looking at the name alone would
  // let it through.
  ASSERT_TRUE(QFile::link(dir.file("secret.png"), assets + "/link.png"));
  ClipboardLayers layers;
  layers.asset_dir = assets;
  // "photo.png" is used by two layers and is expected once in the result.
  layers.page.layers = {picture("a", "photo.png"), picture("b", "../secret.png"), picture("c", "link.png"),
                        picture("d", "gone.png"), picture("e", "photo.png")};
  EXPECT_EQ(pictures_to_copy(layers, dir.file("Other.maquetra/assets")),
            std::vector<QString>{QDir(assets).filePath("photo.png")});
  // The trailing slash checks that the folders are compared as paths and not as plain strings.
  EXPECT_TRUE(pictures_to_copy(layers, assets + "/").empty()) << "the same folder: nothing to copy";
}

// The copies of a whole group form a new group each time; a layer whose group came along only
// in part is pasted ungrouped. Repeated pastes onto the same page step aside by 20 each.
TEST(LayerClipboard, PastesKeepWholeGroupsAndStepAsideOnTheirOwnPage) {
  ProjectModel project = test::make_project(1080, 1080,
                                            {layer_of("a", ShapeObjectModel{}, 100, 100, 50, 50),
                                             layer_of("b", ShapeObjectModel{}, 200, 100, 50, 50),
                                             layer_of("c", ShapeObjectModel{}, 300, 100, 50, 50)});
  project.group_layers({"a", "b"}, "Offer");
  const ClipboardLayers whole = read_clipboard_payload(clipboard_payload(project, {"a", "b"}, {}, {}));
  const ClipboardLayers part = read_clipboard_payload(clipboard_payload(project, {"a"}, {}, {}));
  // Fails the test when called: these layers hold no pictures, so pasting has no reason to ask for
  // a copy.
  const auto no_copies = [](const QString& source) -> AssetModel {
    ADD_FAILURE() << source.toStdString();
    return {};
  };
  // Three pastes onto the page the layers came from, so the indices below are 3 and 4, then 5 and
  // 6, then 7.
  const std::vector<QString> first = paste_layers(project, whole, {}, no_copies);
  const std::vector<QString> second = paste_layers(project, whole, {}, no_copies);
  const std::vector<QString> single = paste_layers(project, part, {}, no_copies);
  const std::vector<LayerModel>& layers = project.layers();
  ASSERT_EQ(layers.size(), 8u);
  EXPECT_EQ(QPointF(layers[3].base().x, layers[3].base().y), QPointF(120, 120));
  EXPECT_EQ(QPointF(layers[5].base().x, layers[5].base().y), QPointF(140, 140));
  // The step counts pastes on the page and not pastes of the same payload: the third uses another
  // payload and still lands 60 away from 100.
  EXPECT_EQ(QPointF(layers[7].base().x, layers[7].base().y), QPointF(160, 160));
  ASSERT_TRUE(layers[3].group_id && layers[5].group_id);
  EXPECT_EQ(layers[3].group_id, layers[4].group_id);
  EXPECT_NE(layers[3].group_id, layers[0].group_id);
  EXPECT_NE(layers[3].group_id, layers[5].group_id);
  EXPECT_FALSE(layers[7].group_id);
  // The original group and one for each paste of the whole pair; the single layer adds none.
  EXPECT_EQ(project.groups().size(), 3u);
  EXPECT_EQ(layers[7].base().z_order, 7);

  // On another page they land where they were.
  project.add_page();
  // The new page is active now, so the first pasted layer is at index 0 and keeps its x of 100.
  paste_layers(project, whole, {}, no_copies);
  EXPECT_EQ(project.layers()[0].base().x, 100);
}

}  // namespace
}  // namespace maquetra
