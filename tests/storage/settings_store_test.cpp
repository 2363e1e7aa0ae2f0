/*
 * Checks the settings file as one JSON object that is loaded whole, changed by the caller and
 * saved whole. Content that is not an object loads as an empty object, and a broken file is moved
 * aside during that load, so the later save cannot destroy it. The tests also pin the exact bytes
 * of the output, the survival of keys the program does not know, and the export dialog record kept
 * under its own key. Tests that cause damage notices take them, since the list of notices is
 * shared across stores.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "storage/settings_store.h"
#include "storage/state_file.h"
#include "test_support.h"

namespace maquetra {
namespace {

TEST(SettingsStore, MissingOrUnreadableFileReadsAsEmpty) {
  test::TempDir dir;
  const SettingsStore store(dir.file("data/settings.json"));
  // Neither the file nor its data folder exists yet; loading needs neither.
  EXPECT_EQ(store.load(), Json::object());
  for (const QByteArray& content :
       {QByteArray("{not json"), QByteArray("[1, 2]"), QByteArray(""), QByteArray("\"text\"")}) {
    SCOPED_TRACE(content.toStdString());
    test::write_all(store.file_path(), content);
    EXPECT_EQ(store.load(), Json::object());
  }
  // Empties the shared notices, so that those from the broken contents do not reach a test that
  // expects none.
  take_state_file_notices();
}

TEST(SettingsStore, ABrokenFileIsSetAsideBeforeTheNextSaveReplacesIt) {
  test::TempDir dir;
  const SettingsStore store(dir.file("data/settings.json"));
  test::write_all(store.file_path(), "{broken");
  // The load moves the broken file aside and gives an empty object, so the save below writes a
  // file with just the one new key.
  Json data = store.load();
  data["first_run_note_seen"] = true;
  store.save(data);
  EXPECT_EQ(test::read_all(store.file_path()), "{\n  \"first_run_note_seen\": true\n}");
  const QStringList aside = QDir(dir.file("data")).entryList({"settings.json.damaged-*"}, QDir::Files);
  // Asserted, because the next line takes the first name from the list.
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(test::read_all(dir.file("data/" + aside.front())), "{broken");
  const QStringList notices = take_state_file_notices();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices.front().contains(store.file_path())) << notices.front().toStdString();
}

// A long-used installation: a big foreign key of a million small lists beside the brand
// kit. It reads whole, and a save keeps both.
TEST(SettingsStore, ALargeValidFileIsReadWhole) {
  test::TempDir dir;
  const SettingsStore store(dir.file("settings.json"));
  std::string text = "{\"brand_profile\": {\"business_name\": \"Sunrise\"}, \"plugin_cache\": [";
  // Each entry takes 35 bytes with its comma, so a million make about 35.0 million: above the
  // 33,554,432 asserted below and within the 35,651,584 reserved here, which spares the loop
  // repeated reallocation.
  text.reserve(34u << 20);
  for (int i = 0; i < 1000000; ++i) text += i ? ",[\"abcdefghijklmnopqrstuvwxyz0123\"]" : "[\"abcdefghijklmnopqrstuvwxyz0123\"]";
  text += "]}";
  ASSERT_GT(text.size(), 32u << 20);
  test::write_all(store.file_path(), QByteArray::fromStdString(text));
  Json data = store.load();
  ASSERT_EQ(data["plugin_cache"].size(), 1000000u);
  data["first_run_note_seen"] = true;
  store.save(data);
  const Json again = store.load();
  EXPECT_EQ(again["brand_profile"]["business_name"], "Sunrise");
  EXPECT_EQ(again["plugin_cache"].size(), 1000000u);
  // A notice here would mean that the file was taken for damaged because of its size or its number
  // of lists.
  EXPECT_TRUE(take_state_file_notices().isEmpty());
}

TEST(SettingsStore, WritesEscapedAsciiInKeyOrderWithoutTrailingNewline) {
  test::TempDir dir;
  const SettingsStore store(dir.file("settings.json"));
  // Keys of the file come first, in file order; a key added later goes after them.
  test::write_all(store.file_path(), "{\"zeta\": {\"b\": 1, \"a\": [1, 2]}, \"alpha\": null}");
  Json data = store.load();
  // The second character is U+1F389. JSON escapes hold 16 bits, so it is written as a surrogate
  // pair: 0x1F389 - 0x10000 = 0xF389, whose upper bits give d83c and whose low ten bits give df89.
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
  // Reading joins the surrogate pair again, so the text equals the one that was saved.
  EXPECT_EQ(store.load(), data);
}

TEST(SettingsStore, RefusesANonObject) {
  test::TempDir dir;
  const SettingsStore store(dir.file("settings.json"));
  EXPECT_THROW(store.save(Json::array()), ValueError);
  // The refusal comes before the file is created, so not even an empty one is left.
  EXPECT_FALSE(QFileInfo::exists(store.file_path()));
}

// The export dialog's last choice round-trips under its own key beside the other records,
// and a stored value that cannot be read gives the defaults rather than a failure.
TEST(SettingsStore, KeepsTheExportDialogsLastChoice) {
  test::TempDir dir;
  const SettingsStore store(dir.file("settings.json"));
  EXPECT_EQ(store.load_export_dialog_choice(), ExportDialogChoice{});
  // Another key is put in the file first, to show that storing the choice merges into the file and
  // does not replace it.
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
  // Fields the test left alone, such as transparent and relayout, are written too, with their
  // default values.
  EXPECT_EQ(dump_line(store.load()["export_dialog"]),
            R"({"format": "JPG", "transparent": false, "quality": 80, "export_pack": "custom_batch", )"
            R"("custom_sizes": ["Flyer", "Poster"], "filename_prefix": "promo", "include_original_size": false, )"
            R"("separate_folders": true, "relayout": false})");

  // One fault each: a record that is no object, an unknown format, a quality out of range, and
  // text where a list belongs.
  for (const Json& unreadable : {Json("PNG"), Json{{"format", "TIFF"}}, Json{{"quality", 400}},
                                 Json{{"custom_sizes", "Flyer"}}}) {
    // save replaces the whole file, so no round sees the record of the one before.
    store.save(Json{{"export_dialog", unreadable}});
    EXPECT_EQ(store.load_export_dialog_choice(), ExportDialogChoice{}) << dump_line(unreadable);
  }
  // The record holds two of the fields, and it is still read.
  store.save(Json{{"export_dialog", {{"format", "PDF"}, {"quality", "75"}}}});
  EXPECT_EQ(store.load_export_dialog_choice().format, "PDF");
  EXPECT_EQ(store.load_export_dialog_choice().quality, 75) << "numeric text reads as the number";
}

}  // namespace
}  // namespace maquetra
