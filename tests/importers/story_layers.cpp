/*
 * Rebuilds whole stories from an imported project's text layers, so that tests can compare text
 * however it was split into boxes. Layer names decide the grouping: captured numbers become keys
 * of ordered maps, and walking those maps puts the pieces in numeric order. story_texts leaves
 * linked parts to chain_parts and adds them last.
 */
#include "story_layers.h"

#include <QRegularExpression>
#include <QStringList>

namespace maquetra::test {

namespace {

const QRegularExpression& part_name() {
  static const QRegularExpression pattern(QStringLiteral("^Linked text (\\d+) \\((\\d+) of (\\d+)\\)$"));
  return pattern;
}

}  // namespace

std::map<int, std::map<int, QString>> chain_parts(const ProjectModel& project) {
  std::map<int, std::map<int, QString>> chains;
  for (const PageModel& page : project.pages) {
    for (const LayerModel& layer : page.layers) {
      const QRegularExpressionMatch match = part_name().match(layer.name);
      // Integer keys make part 10 follow part 2. If two layers carry the same chain and part
      // number, the later one's text replaces the earlier.
      if (match.hasMatch() && layer.as<TextObjectModel>())
        chains[match.captured(1).toInt()][match.captured(2).toInt()] = layer.as<TextObjectModel>()->text;
    }
  }
  return chains;
}

std::vector<QString> story_texts(const ProjectModel& project) {
  // A table's cell: its table and its place among the table's cells.
  static const QRegularExpression cell(QStringLiteral("^(Table \\d+) cell (\\d+)$"));
  std::vector<QString> texts;
  std::map<QString, std::map<int, QString>> pieces;
  for (const PageModel& page : project.pages) {
    for (const LayerModel& layer : page.layers) {
      const auto* text = layer.as<TextObjectModel>();
      // A text effect's text is no story.
      if (text == nullptr || part_name().match(layer.name).hasMatch() || layer.name.startsWith("WordArt ")) continue;
      if (const QRegularExpressionMatch match = cell.match(layer.name); match.hasMatch()) {
        pieces[match.captured(1)][match.captured(2).toInt()] = text->text;
      } else {
        texts.push_back(text->text);
      }
    }
  }
  const auto join = [&texts](const std::map<int, QString>& parts) {
    QStringList joined;
    for (const auto& [index, text] : parts) joined << text;
    texts.push_back(joined.join(QLatin1Char(' ')));
  };
  // Tables are keyed by name as a string, so "Table 10" is joined before "Table 2" whatever their
  // order in the document.
  for (const auto& [story, parts] : pieces) join(parts);
  for (const auto& [chain, parts] : chain_parts(project)) join(parts);
  return texts;
}

}  // namespace maquetra::test
