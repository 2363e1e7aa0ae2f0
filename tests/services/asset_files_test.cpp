/*
 * Exercises the functions that bring picture files into a project's assets folder, copy them
 * between folders, find them by content and remove them again. Each test builds small folders in a
 * temporary directory and compares the files on disk with the asset records. Two rules run through
 * the tests: a stored name must be a plain file name, so that nothing outside the assets folder is
 * touched, and a file already there is not overwritten. The layers built here give the project its
 * references, which decide what must be listed and what must be kept.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QtEndian>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "document/errors.h"
#include "document/file_io.h"
#include "services/asset_files.h"
#include "test_support.h"

namespace maquetra {
namespace {

// A fixed moment long gone, so a copy that keeps the file time can be told from one stamped when
// it was written.
const QDateTime kPast = QDateTime::fromSecsSinceEpoch(1500000000);

// Sets the time after the bytes are written, because writing would change it again. A failed
// assertion leaves only this helper, not the test that called it.
void write_dated(const QString& path, const QByteArray& bytes) {
  test::write_all(path, bytes);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(kPast, QFileDevice::FileModificationTime));
}

// Uses one string as id, original name and stored name, so tests can name an asset by its file.
// The pixel size stays unset.
AssetModel asset(const QString& stored) { return AssetModel{stored, stored, stored, "image/png", {}, {}}; }

TEST(AssetFiles, ImportStoresAHexNameWithTheLowerCaseExtension) {
  test::TempDir dir;
  write_dated(dir.file("photo.JPG"), "jpeg bytes");
  const AssetModel imported = import_asset_file(dir.file("photo.JPG"), dir.file("project/assets"));
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}\\.jpg$").match(imported.stored_filename).hasMatch())
      << imported.stored_filename.toStdString();
  EXPECT_EQ(imported.asset_id, imported.stored_filename);
  EXPECT_EQ(imported.original_filename, "photo.JPG");
  // The type is formed from the lower-cased extension, so photo.JPG gives image/jpg.
  EXPECT_EQ(imported.mime_type, "image/jpg");
  EXPECT_FALSE(imported.width.has_value());
  const QString stored = dir.file("project/assets/" + imported.stored_filename);
  EXPECT_EQ(test::read_all(stored), "jpeg bytes");
  EXPECT_EQ(QFileInfo(stored).lastModified(), kPast);

  // Importing the same file twice gives two names: the import does not look for equal content,
  // which is left to find_asset_with_content().
  EXPECT_NE(import_asset_file(dir.file("photo.JPG"), dir.file("project/assets")).stored_filename,
            imported.stored_filename);
  EXPECT_THROW(import_asset_file(dir.file("gone.png"), dir.file("project/assets")), FileNotFoundError);
}

TEST(AssetFiles, CopyMissingTakesTheFirstSourceAndNeverOverwrites) {
  test::TempDir dir;
  // a.png lies in both sources with different bytes, so the copy shows which source was used;
  // b.png lies only in the second.
  write_dated(dir.file("old/a.png"), "old a");
  write_dated(dir.file("template/a.png"), "template a");
  write_dated(dir.file("template/b.png"), "template b");
  write_dated(dir.file("template/c.png"), "template c");
  test::write_all(dir.file("new/assets/c.png"), "edited c");
  test::write_all(dir.file("template/secret.txt"), "not an asset");

  const std::vector<AssetModel> assets = {asset("a.png"),    asset("b.png"),         asset("c.png"),
                                          asset("gone.png"), asset("../escape.png"), asset(" ")};
  const QStringList copied =
      copy_missing_asset_files(assets, {"", dir.file("old"), dir.file("template")}, dir.file("new/assets"));
  // The result names only what was copied, in the order of the assets: a.png from the first source
  // that has it, b.png from the template. c.png is already there, gone.png is in no source, and
  // the last two are not usable names.
  EXPECT_EQ(copied, (QStringList{"a.png", "b.png"}));
  EXPECT_EQ(test::read_all(dir.file("new/assets/a.png")), "old a");
  EXPECT_EQ(test::read_all(dir.file("new/assets/b.png")), "template b");
  EXPECT_EQ(QFileInfo(dir.file("new/assets/b.png")).lastModified(), kPast);
  EXPECT_EQ(test::read_all(dir.file("new/assets/c.png")), "edited c");
  EXPECT_FALSE(QFileInfo::exists(dir.file("new/secret.txt")));
  // Now a.png, b.png and c.png all exist in the target, so a second run has nothing to do.
  EXPECT_TRUE(copy_missing_asset_files(assets, {dir.file("template")}, dir.file("new/assets")).isEmpty());
}

TEST(AssetFiles, StoredNamesThatLeaveTheFolderAreNeverCopied) {
  test::TempDir dir;
  // This is the file that ../escape.png reaches from the template folder, so the refusal cannot be
  // put down to a missing source.
  write_dated(dir.file("escape.png"), "outside");
  write_dated(dir.file("template/x.png"), "x");
  const std::vector<AssetModel> assets = {asset("../escape.png"), asset(".."), asset("sub\\x.png")};
  EXPECT_TRUE(copy_missing_asset_files(assets, {dir.file("template")}, dir.file("new/assets")).isEmpty());
  // The target folder is not even created when there is nothing to copy.
  EXPECT_FALSE(QFileInfo::exists(dir.file("new")));
  // A backslash is refused like a slash, although it is an ordinary character in file names on
  // Unix.
  for (const char* name : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(is_plain_file_name(name)) << name;
  EXPECT_TRUE(is_plain_file_name("brand_logo_placeholder.png"));
}

}  // namespace
}  // namespace maquetra

namespace maquetra {
namespace {

// Builds a layer holding one image; without an asset id it is a picture that refers to no file.
LayerModel picture(const QString& id, std::optional<QString> asset_id) {
  ImageObjectModel image;
  image.id = "obj-" + id;
  image.asset_id = std::move(asset_id);
  return LayerModel{id, id, {}, true, false, {}, image};
}

TEST(AssetFiles, UnlistedPicturesOfEveryPageGetOneRecordEach) {
  ProjectModel project = ProjectModel::make("p", "Imported");
  project.assets.push_back(AssetModel{"logo.png", "Logo.png", "logo.png", "image/png", std::nullopt, std::nullopt});
  // Of these three only pub-image-001.JPG needs a record: logo.png is already listed and the last
  // has no asset.
  project.set_layers({picture("a", "pub-image-001.JPG"), picture("b", "logo.png"), picture("c", std::nullopt)});
  project.add_page();
  project.set_active_page(1);
  // Adds pub-image-002.png and repeats a picture of page one, so the list grows from one to 1 + 2
  // = 3 records.
  project.set_layers({picture("d", "pub-image-002.png"), picture("e", "pub-image-001.JPG")});

  register_unlisted_picture_assets(project);
  ASSERT_EQ(project.assets.size(), 3u);
  // Page two names 002 before 001, so this order shows that page one is read first.
  EXPECT_EQ(project.assets[1],
            (AssetModel{"pub-image-001.JPG", "pub-image-001.JPG", "pub-image-001.JPG", "image/jpg", {}, {}}));
  EXPECT_EQ(project.assets[2].stored_filename, "pub-image-002.png");
  EXPECT_EQ(project.assets[2].mime_type, "image/png");
}

// The header of a PNG that claims 30000 x 30000 pixels: four gigabytes once decoded.
QByteArray png_bomb_header() {
  // Starting from a real one-pixel picture gives a correct signature and chunk layout, so only the
  // size and its checksum need changing.
  QImage tiny(1, 1, QImage::Format_RGB32);
  tiny.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  tiny.save(&buffer, "PNG");
  // IHDR's width and height follow the 8-byte signature, the chunk length and its type.
  QByteArray size(8, 0);
  // PNG stores numbers with the high byte first: 30000 becomes 00 00 75 30.
  qToBigEndian<quint32>(30000, size.data());
  qToBigEndian<quint32>(30000, size.data() + 4);
  // 8 bytes of signature, 4 of length and 4 of type put the width at offset 16 and the height at
  // 20.
  png.replace(16, 8, size);
  // The chunk's CRC-32 over its type and data, so that the header reads as valid.
  quint32 crc = 0xFFFFFFFFu;
  // Covers 4 bytes of type and 13 of data, offsets 12 to 28; the checksum itself follows at 29.
  for (int i = 12; i < 29; ++i) {
    crc ^= static_cast<quint8>(png[i]);
    // One bit per turn: 0u - 1 is all ones and lets the polynomial through, 0u - 0 is zero and
    // leaves a plain shift.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  qToBigEndian<quint32>(~crc, png.data() + 29);
  return png;
}

TEST(AssetFiles, OnlyReadablePicturesWithinTheLimitsAreTakenIn) {
  test::TempDir dir;
  QImage picture(24, 16, QImage::Format_ARGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(dir.file("logo.png")));
  ASSERT_TRUE(picture.save(dir.file("logo.jpg")));
  // Writing WebP depends on an optional Qt image plugin, so the outcome is remembered and the
  // check below is made only if it worked.
  const bool webp = picture.save(dir.file("logo.webp"));
  test::write_all(dir.file("logo.svg"),
                  "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20'/></svg>");
  test::write_all(dir.file("notes.png"), "plain text with a picture's name");
  test::write_all(dir.file("bomb.png"), png_bomb_header());
  // 60 bytes keep the signature and the whole size header, 33 bytes together, so the type and size
  // still read and only the decoding fails.
  test::write_all(dir.file("cut.png"), test::read_all(dir.file("logo.png")).left(60));
  test::write_all(dir.file("broken.svg"), "<svg xmlns='http://www.w3.org/2000/svg'");
  // Opening a pipe that has no writer would block, so the kind of file has to be checked before
  // anything is read.
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("fifo.png")).constData(), 0600), 0);
  QDir().mkpath(dir.file("folder.png"));

  struct Case {
    QString path;
    QString refusal;  // empty: taken in
  };
  const QList<Case> cases = {
      {dir.file("logo.png"), ""},
      {dir.file("logo.jpg"), ""},
      {dir.file("logo.svg"), ""},
      {"/etc/passwd", "it is not a PNG, JPEG, WebP or SVG picture"},
      {dir.file("notes.png"), "it is not a PNG, JPEG, WebP or SVG picture"},
      {dir.file("bomb.png"), "the picture is too large (30000 x 30000 pixels)"},
      {dir.file("broken.svg"), "it is not a readable SVG picture"},
      {dir.file("fifo.png"), "it is not a regular file"},
      {"/dev/zero", "it is not a regular file"},
      {dir.file("folder.png"), "it is not a regular file"},
      {dir.file("missing.png"), "it does not exist"},
  };
  for (const Case& c : cases) EXPECT_EQ(picture_file_refusal(c.path), c.refusal) << c.path.toStdString();
  // Cut short, the picture does not decode: the reader's own reason.
  EXPECT_FALSE(picture_file_refusal(dir.file("cut.png")).isEmpty());
  if (webp) {
    EXPECT_EQ(picture_file_refusal(dir.file("logo.webp")), "");
  }
}

// A file imported before is found by its bytes, whatever its name; a file of the same size
// with other bytes is not.
TEST(AssetFiles, AnAssetIsFoundByItsContent) {
  test::TempDir dir;
  const QString assets = dir.file("assets");
  // Both stored files have the 10 bytes of the one looked for, so size alone cannot decide between
  // them.
  test::write_all(assets + "/first.png", "logo bytes");
  test::write_all(assets + "/second.png", "LOGO BYTES");
  test::write_all(dir.file("logo.png"), "LOGO BYTES");
  test::write_all(dir.file("other.png"), "other bytes, longer");
  // The listed file that does not exist comes first: it must be passed over without ending the
  // search.
  const std::vector<AssetModel> listed = {asset("missing.png"), asset("first.png"), asset("second.png"),
                                          asset("../logo.png")};
  const std::optional<AssetModel> found = find_asset_with_content(listed, assets, dir.file("logo.png"));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->stored_filename, "second.png");
  EXPECT_FALSE(find_asset_with_content(listed, assets, dir.file("other.png")));
  EXPECT_FALSE(find_asset_with_content(listed, assets, dir.file("no-such.png")));
  // Seen from the assets folder this name leads to the very file being looked for, so it would
  // match if it were read.
  EXPECT_FALSE(find_asset_with_content({asset("../logo.png")}, assets, dir.file("logo.png")))
      << "a stored name that leaves the folder is never read";
}

TEST(AssetFiles, OnlyCandidatesNothingUsesAreRemoved) {
  test::TempDir dir;
  const QString assets = dir.file("assets");
  for (const char* name : {"on-page-two.png", "icon.svg", "listed.png", "unused.png", "other.png"}) {
    test::write_all(assets + "/" + name, "bytes");
  }
  test::write_all(dir.file("outside.png"), "bytes");
  ProjectModel project = ProjectModel::make("p", "Sale");
  project.assets.push_back(asset("listed.png"));
  project.set_layers({picture("a", std::nullopt)});
  project.add_page();
  IconObjectModel icon;
  // Icons refer to asset files just as pictures do, so they too must keep a file from being
  // removed.
  icon.asset_id = "icon.svg";
  project.set_layers({picture("b", "on-page-two.png"), LayerModel{"i", "Icon", {}, true, false, {}, icon}});

  // Of these candidates three are in use or listed, gone.png does not exist and the last leaves
  // the folder. unused.png is named twice but reported once, and other.png stays because it is not
  // a candidate, although nothing uses it.
  const QStringList removed = remove_unused_asset_files(
      project, assets,
      {"on-page-two.png", "icon.svg", "listed.png", "unused.png", "unused.png", "gone.png", "../outside.png"});
  EXPECT_EQ(removed, QStringList{"unused.png"});
  EXPECT_EQ(QDir(assets).entryList(QDir::Files),
            (QStringList{"icon.svg", "listed.png", "on-page-two.png", "other.png"}));
  EXPECT_TRUE(QFileInfo::exists(dir.file("outside.png"))) << "a name that leaves the folder is never removed";
}

}  // namespace
}  // namespace maquetra
