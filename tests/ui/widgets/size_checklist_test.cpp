/*
 * Checks a tree of sizes grouped by channel that is kept in step with a comma-separated text
 * field. Typing sets the ticks and ticking rewrites the text, while the typed text decides the
 * order and also keeps names the catalogue lacks. The search field only hides rows. The helpers
 * below read the tree by name, by tick and by visibility, in tree order and not in typed order.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeWidget>

#include "ui/widgets/size_checklist.h"

namespace maquetra {
namespace {

// Sizes sit below their channels, so the search has to be recursive. The match respects case and
// gives null when nothing is found.
QTreeWidgetItem* size_item(SizeChecklist& list, const QString& name) {
  const QList<QTreeWidgetItem*> found = list.tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

QStringList ticked(SizeChecklist& list) {
  QStringList names;
  for (QTreeWidgetItem* item : list.tree()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive)) {
    // Items without a parent are channel headings and not sizes.
    if (item->parent() != nullptr && item->checkState(0) == Qt::Checked) names << item->text(0);
  }
  return names;
}

QStringList shown(SizeChecklist& list) {
  QStringList names;
  for (QTreeWidgetItem* item : list.tree()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive)) {
    // An item's isHidden() tells only of its own flag, so a size under a hidden channel has to be
    // ruled out through its parent.
    if (item->parent() != nullptr && !item->isHidden() && !item->parent()->isHidden()) names << item->text(0);
  }
  return names;
}

TEST(SizeChecklist, ListsTheCatalogueBySizeUnderItsChannel) {
  SizeChecklist list;
  QStringList channels;
  for (int i = 0; i < list.tree()->topLevelItemCount(); ++i) channels << list.tree()->topLevelItem(i)->text(0);
  EXPECT_EQ(channels, (QStringList{"Social", "Email & Web", "Print"}));
  QTreeWidgetItem* header = size_item(list, "Email Header");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->parent()->text(0), "Email & Web");
  EXPECT_EQ(header->text(1), "600 × 300");
  EXPECT_TRUE(ticked(list).isEmpty());
  // The list is never shown, so isVisible() would be false in any case; isHidden() tells whether
  // the line itself was hidden.
  EXPECT_TRUE(list.unknown_line()->isHidden());
}

// Ticks and typing stay in step: the typed order is the order of the export.
TEST(SizeChecklist, TicksAndTypedNamesFollowEachOther) {
  SizeChecklist list;
  QSignalSpy changed(&list, &SizeChecklist::sizes_changed);
  // Empty parts between commas are dropped and spaces are trimmed, which leaves two names.
  list.text_field()->setText(" Poster , ,Flyer");
  EXPECT_EQ(list.sizes(), (QStringList{"Poster", "Flyer"}));
  EXPECT_EQ(ticked(list), (QStringList{"Flyer", "Poster"}));  // catalogue order

  size_item(list, "Instagram Post")->setCheckState(0, Qt::Checked);
  EXPECT_EQ(list.text_field()->text(), "Poster, Flyer, Instagram Post");
  list.text_field()->setText("Flyer, Poster, Flyer");
  size_item(list, "Flyer")->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(list.sizes(), QStringList{"Poster"}) << "every mention goes";
  EXPECT_EQ(ticked(list), QStringList{"Poster"});
  // Two typed texts, one tick and one untick make four changes; more signals than that are
  // allowed.
  EXPECT_GE(changed.count(), 4);

  list.set_sizes({"Email Header"});
  EXPECT_EQ(ticked(list), QStringList{"Email Header"});
}

// A typed name that is not in the catalogue stays typed and is named in red, since the
// export leaves it out.
TEST(SizeChecklist, UnknownTypedNamesAreNamedNotDropped) {
  SizeChecklist list;
  list.text_field()->setText("Flyer, Instagram Pots, flyer");
  EXPECT_EQ(list.sizes(), (QStringList{"Flyer", "Instagram Pots", "flyer"}));
  EXPECT_EQ(ticked(list), QStringList{"Flyer"});
  EXPECT_FALSE(list.unknown_line()->isHidden());
  // Names are compared with case, so "flyer" is reported even though "Flyer" is ticked.
  EXPECT_EQ(list.unknown_line()->text(), "Not a known size, left out of the export: Instagram Pots, flyer");
  EXPECT_TRUE(list.unknown_line()->styleSheet().contains("#B91C1C"));
  list.text_field()->setText("Flyer");
  EXPECT_TRUE(list.unknown_line()->isHidden());
}

TEST(SizeChecklist, SearchNarrowsBySizeOrChannelAndKeepsTicks) {
  SizeChecklist list;
  list.set_sizes({"Flyer"});
  list.search_field()->setText("insta");
  EXPECT_EQ(shown(list), (QStringList{"Instagram Post", "Instagram Portrait", "Instagram Story", "Instagram Reel Cover"}));
  list.search_field()->setText("email & WEB");
  // Case does not matter here, and a match on the channel brings in all its sizes, even "Website
  // Banner", whose own name lacks the text.
  EXPECT_EQ(shown(list), (QStringList{"Email Header", "Email Full Width", "Website Banner", "Coupon Banner"}));
  list.search_field()->setText("no such size");
  EXPECT_TRUE(shown(list).isEmpty());
  list.search_field()->clear();
  EXPECT_EQ(shown(list).size(), list.tree()->topLevelItem(0)->childCount() + list.tree()->topLevelItem(1)->childCount() +
                                    list.tree()->topLevelItem(2)->childCount());
  // "Flyer" was hidden by each of the searches, yet its tick is still there.
  EXPECT_EQ(list.sizes(), QStringList{"Flyer"});
}

}  // namespace
}  // namespace maquetra
