/*
 * Pins the exact wording of the two recovery texts built from an asset audit. The helpers make
 * audit entries and sort them into a report by status, without touching any file. One function
 * turns such a report into a single status line, the other into a longer text with counts, a list
 * and closing advice.
 */
#include <gtest/gtest.h>

#include "services/asset_recovery.h"

namespace maquetra {
namespace {

// The paths are made up; an empty current or template path stands for a source that is not known.
AssetAuditEntry entry(const QString& name, const QString& status, const QString& current = {},
                      const QString& template_path = {}) {
  return AssetAuditEntry{name, name, status, "/p/assets/" + name, current, template_path};
}

// The totals and the lists by status are separate, so an entry must be added to both for the texts
// to agree.
AssetAuditReport report(const std::vector<AssetAuditEntry>& entries) {
  AssetAuditReport audit;
  for (const AssetAuditEntry& e : entries) {
    audit.assets.push_back(e);
    if (e.status == "ok") audit.ok_assets.push_back(e);
    if (e.status == "missing") audit.missing_assets.push_back(e);
    if (e.status == "recoverable") audit.recoverable_assets.push_back(e);
  }
  return audit;
}

TEST(AssetRecovery, StatusNamesTheWorstCondition) {
  const AssetAuditEntry ok = entry("a.png", "ok");
  const AssetAuditEntry missing = entry("b.png", "missing");
  const AssetAuditEntry recoverable = entry("c.png", "recoverable", "", "/t/c.png");
  // Missing files outrank recoverable ones: of these four entries just the two missing are
  // counted, and the recoverable one is not mentioned.
  EXPECT_EQ(recovery_status_text(report({ok, recoverable, missing, missing})),
            "Asset recovery: 2 file(s) missing from this project and need attention before export.");
  EXPECT_EQ(recovery_status_text(report({ok, recoverable})),
            "Asset recovery: 1 file(s) can be recopied from template or source paths on save.");
  EXPECT_EQ(recovery_status_text(report({ok})),
            "Asset recovery: all linked files look available for editing and export.");
  // An empty project has its own message, so it does not read as if files had been checked and
  // found.
  EXPECT_EQ(recovery_status_text(report({})), "Asset recovery: no linked image assets in this project yet.");
}

// The heading counts all seven missing files while the list stops at m5.png. The available file is
// counted but not listed.
TEST(AssetRecovery, ReportListsFiveOfEachKindWithTheirSource) {
  std::vector<AssetAuditEntry> entries;
  for (int i = 1; i <= 7; ++i) entries.push_back(entry(QString("m%1.png").arg(i), "missing"));
  // This entry has both paths and the template path is the one shown. The next falls back to its
  // current path, and the one with neither reads "known source".
  entries.push_back(entry("t.png", "recoverable", "/cur/t.png", "/tpl/t.png"));
  entries.push_back(entry("c.png", "recoverable", "/cur/c.png"));
  entries.push_back(entry("k.png", "recoverable"));
  entries.push_back(entry("ok.png", "ok"));
  EXPECT_EQ(asset_recovery_report_text(report(entries)),
            "Missing assets: 7\nRecoverable assets: 3\nAvailable assets: 1\n\n"
            "[missing] m1.png\n[missing] m2.png\n[missing] m3.png\n[missing] m4.png\n[missing] m5.png\n"
            "[recoverable] t.png from /tpl/t.png\n[recoverable] c.png from /cur/c.png\n"
            "[recoverable] k.png from known source\n\n"
            "Replace or re-import missing files before export for a trustworthy result.");
}

TEST(AssetRecovery, ReportClosingLineFollowsTheState) {
  // Without entries to list, a single blank line separates the counts from the closing line.
  EXPECT_EQ(
      asset_recovery_report_text(report({})),
      "Missing assets: 0\nRecoverable assets: 0\nAvailable assets: 0\n\nAll linked assets are available.");
  EXPECT_TRUE(asset_recovery_report_text(report({entry("c.png", "recoverable", "", "/t/c.png")}))
                  .endsWith("[recoverable] c.png from /t/c.png\n\n"
                            "Saving the project will copy recoverable assets into the project folder."));
}

}  // namespace
}  // namespace maquetra
