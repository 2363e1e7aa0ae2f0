#include "services/relayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRectF>

#include "config/catalogues.h"
#include "document/document_json.h"
#include "document/file_io.h"
#include "layer_fixtures.h"

namespace maquetra {
namespace {

struct TemplatePage {
  QString name;
  PageModel page;
  QString assets;
};

std::vector<TemplatePage> built_in_pages() {
  std::vector<TemplatePage> pages;
  const QDir dir(QStringLiteral(MAQUETRA_TEMPLATES_DIR));
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QByteArray text = read_file_bytes(dir.filePath(name + "/project.json"));
    pages.push_back({name, project_from_json_text(text).active_page(), dir.filePath(name + "/assets")});
  }
  return pages;
}

// Every built-in template at every catalogue size keeps the hard rules.
TEST(RelayoutTest, EveryTemplateAtEveryCatalogueSizeKeepsTheHardRules) {
  const auto pages = built_in_pages();
  ASSERT_GE(pages.size(), 20u);
  int failures = 0;
  for (const TemplatePage& source : pages) {
    for (const CanvasPreset& preset : BUSINESS_CANVAS_PRESETS) {
      PageModel page = source.page;
      relayout_page(page, preset.width, preset.height, picture_subjects_in({source.assets}));
      const QStringList breaks = relayout_rule_breaks(source.page, page);
      if (!breaks.isEmpty()) ++failures;
      EXPECT_TRUE(breaks.isEmpty()) << (source.name + " -> " + preset.name + ": " + breaks.join("; ")).toStdString();
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace maquetra
