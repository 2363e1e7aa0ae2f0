#include <gtest/gtest.h>

#include <QFileInfo>

#include "storage/settings_store.h"
#include "test_support.h"

namespace maquetra {
namespace {

TEST(SettingsStore, MissingOrUnreadableFileReadsAsEmpty) {
  test::TempDir dir;
  const SettingsStore store(dir.file("data/settings.json"));
  EXPECT_EQ(store.load(), Json::object());
  for (const QByteArray& content :
       {QByteArray("{not json"), QByteArray("[1, 2]"), QByteArray(""), QByteArray("\"text\"")}) {
    SCOPED_TRACE(content.toStdString());
    test::write_all(store.file_path(), content);
    EXPECT_EQ(store.load(), Json::object());
  }
}

TEST(SettingsStore, FirstSaveCreatesTheFileAndReplacesABrokenOne) {
  test::TempDir dir;
  const SettingsStore store(dir.file("data/settings.json"));
  test::write_all(store.file_path(), "{broken");
  store.save(Json{{"first_run_note_seen", true}});
  EXPECT_EQ(test::read_all(store.file_path()), "{\n  \"first_run_note_seen\": true\n}");
}

TEST(SettingsStore, WritesEscapedAsciiInKeyOrderWithoutTrailingNewline) {
  test::TempDir dir;
  const SettingsStore store(dir.file("settings.json"));
  // Keys of the file come first, in file order; a key added later goes after them.
  test::write_all(store.file_path(), "{\"zeta\": {\"b\": 1, \"a\": [1, 2]}, \"alpha\": null}");
  Json data = store.load();
  data["note"] = "Caf\xc3\xa9 \xf0\x9f\x8e\x89";  // e-acute and a party popper beyond the basic plane
  store.save(data);
  const QByteArray expected =
      "{\n"
      "  \"zeta\": {\n"
      "    \"b\": 1,\n"
      "    \"a\": [\n"
      "      1,\n"
      "      2\n"
      "    ]\n"
      "  },\n"
      "  \"alpha\": null,\n"
      "  \"note\": \"Caf\\u00e9 \\ud83c\\udf89\"\n"
      "}";
  EXPECT_EQ(test::read_all(store.file_path()), expected);
  EXPECT_EQ(store.load(), data);
}

TEST(SettingsStore, RefusesANonObject) {
  test::TempDir dir;
  const SettingsStore store(dir.file("settings.json"));
  EXPECT_THROW(store.save(Json::array()), ValueError);
  EXPECT_FALSE(QFileInfo::exists(store.file_path()));
}

// The export dialog's last choice round-trips under its own key beside the other records,
// and a stored value that cannot be read gives the defaults rather than a failure.
TEST(SettingsStore, KeepsTheExportDialogsLastChoice) {
  test::TempDir dir;
  const SettingsStore store(dir.file("settings.json"));
  EXPECT_EQ(store.load_export_dialog_choice(), ExportDialogChoice{});
  store.save(Json{{"first_run_note_seen", true}});
  ExportDialogChoice choice;
  choice.format = "JPG";
  choice.quality = 80;
  choice.export_pack = "custom_batch";
  choice.custom_sizes = {"Flyer", "Poster"};
  choice.filename_prefix = "promo";
  choice.separate_folders = true;
  ASSERT_TRUE(store.store_export_dialog_choice(choice));
  EXPECT_EQ(store.load_export_dialog_choice(), choice);
  EXPECT_EQ(store.load()["first_run_note_seen"], true) << "the other keys stay";
  EXPECT_EQ(dump_line(store.load()["export_dialog"]),
            R"({"format": "JPG", "transparent": false, "quality": 80, "export_pack": "custom_batch", )"
            R"("custom_sizes": ["Flyer", "Poster"], "filename_prefix": "promo", "include_original_size": false, )"
            R"("separate_folders": true, "relayout": false})");

  for (const Json& unreadable : {Json("PNG"), Json{{"format", "TIFF"}}, Json{{"quality", 400}},
                                 Json{{"custom_sizes", "Flyer"}}}) {
    store.save(Json{{"export_dialog", unreadable}});
    EXPECT_EQ(store.load_export_dialog_choice(), ExportDialogChoice{}) << dump_line(unreadable);
  }
  store.save(Json{{"export_dialog", {{"format", "PDF"}, {"quality", "75"}}}});
  EXPECT_EQ(store.load_export_dialog_choice().format, "PDF");
  EXPECT_EQ(store.load_export_dialog_choice().quality, 75) << "numeric text reads as the number";
}

}  // namespace
}  // namespace maquetra
