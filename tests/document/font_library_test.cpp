#include "document/font_library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>
#include <QTemporaryDir>

namespace maquetra {
namespace {

// Has to be a family no machine has installed, since the tests use it to reach the fallback.
const QString kUnknown = QStringLiteral("Nope Sans Display");

// Qt silently substitutes a missing family, and QFontInfo reports the one really matched, so a
// differing name means the font is not there.
bool draws_exactly(const QString& family) {
  QFont font;
  font.setFamilies({family});
  return QFontInfo(font).family() == family;
}

// The set-up step installs every family of the catalogue, and the test main has registered
// the bundled ones: on a machine set up by scripts/setup.sh nothing may be left out.
TEST(FontLibraryTest, TheInstalledCatalogueHoldsEveryFamilyAndOnlyFamiliesThatLoad) {
  const QList<FontFamilyEntry> installed = installed_font_catalogue();
  QStringList names;
  for (const FontFamilyEntry& entry : installed) {
    names << entry.family;
    EXPECT_TRUE(draws_exactly(entry.family)) << entry.family.toStdString();
    EXPECT_TRUE(FONT_CATEGORIES.contains(entry.category)) << entry.family.toStdString();
    EXPECT_FALSE(entry.pairing_hint.isEmpty()) << entry.family.toStdString();
    // Every weight the catalogue promises is a face of its own, not a synthesised one.
    QSet<int> weights;
    for (const QString& style : QFontDatabase::styles(entry.family)) {
      weights.insert(QFontDatabase::weight(entry.family, style));
    }
    for (int weight : entry.weights) {
      EXPECT_TRUE(weights.contains(weight)) << entry.family.toStdString() << " " << weight;
    }
  }
  // The loop above checks that what is listed loads; this one checks that nothing is left out.
  // Joining the names lets a single failure show every missing family.
  QStringList missing;
  for (const FontFamilyEntry& entry : FONT_CATALOGUE) {
    if (!names.contains(entry.family)) missing << entry.family;
  }
  EXPECT_EQ(missing.join(", ").toStdString(), "")
      << "not installed: run scripts/setup.sh (bundled ones: scripts/fetch-fonts.sh)";
}

TEST(FontLibraryTest, MissingFamiliesResolveToTheirStatedFallback) {
  struct Case {
    QString family;
    bool installed;
    QString drawn_in;
  };
  const Case cases[] = {
      {"Lato", true, "Lato"},
      {"Playfair Display", true, "Playfair Display"},
      {"Helvetica", true, "Liberation Sans"},  // metric stand-ins count as installed
      {"Times New Roman", true, "Liberation Serif"},
      {kUnknown, false, "Liberation Sans"},
      {"", false, "Liberation Sans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family.toStdString());
    EXPECT_EQ(font_installed(c.family), c.installed);
    EXPECT_EQ(font_in_use(c.family), c.drawn_in);
    QFont font;
    font.setFamilies(font_families_for(c.family));
    EXPECT_EQ(QFontInfo(font).family(), c.drawn_in) << "what the editor and exports draw";
  }
  EXPECT_EQ(font_families_for(kUnknown), (QStringList{kUnknown, "Liberation Sans"}));
  EXPECT_EQ(fallback_font_family("EB Garamond"), "Liberation Serif");
  EXPECT_EQ(fallback_font_family("Dancing Script"), "Liberation Serif");
  EXPECT_EQ(fallback_font_family("oswald"), "Liberation Sans");
  // Families outside the catalogue, as Publisher files name them, by the words of their names.
  EXPECT_EQ(fallback_font_family("Franklin Gothic Demi Cond"), "Liberation Sans Narrow");
  EXPECT_EQ(fallback_font_family("Arial Narrow"), "Liberation Sans Narrow");
  EXPECT_EQ(fallback_font_family("Garamond"), "Liberation Serif");
  EXPECT_EQ(fallback_font_family("Rockwell Condensed"), "Liberation Sans Narrow");
  EXPECT_EQ(fallback_font_family("Gill Sans MT"), "Liberation Sans");
  EXPECT_EQ(fallback_font_family("Condor"), "Liberation Sans");  // a word, not a part of one
}

TEST(FontLibraryTest, RegisteringAFolderLoadsItsFontFilesAndSkipsTheRest) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir().mkpath(dir.filePath("family")));
  // The font sits one folder down, so a count of 1 also proves that subfolders are searched.
  ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir.filePath("family/a.ttf")));
  // Has a font suffix but no font data, so it must not be counted.
  QFile broken(dir.filePath("family/broken.woff"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a font");
  broken.close();
  QFile notes(dir.filePath("LICENSE"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.close();
  EXPECT_EQ(register_font_files(dir.path()), 1);
  // An absent folder counts as zero fonts, not as an error.
  EXPECT_EQ(register_font_files(dir.filePath("absent")), 0);
}

}  // namespace
}  // namespace maquetra
