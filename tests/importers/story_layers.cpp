/*
 * Splits a project's text layers by name: those matching the linked pattern are grouped by chain
 * and part, and the others each stand as a whole story. Both functions test names with the same
 * pattern, so no text layer is counted twice or lost between them.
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
      // "Linked text 2 (1 of 3)" fills chains[2][1]; a later layer with the same two numbers
      // replaces the earlier text.
      if (match.hasMatch() && layer.as<TextObjectModel>())
        chains[match.captured(1).toInt()][match.captured(2).toInt()] = layer.as<TextObjectModel>()->text;
    }
  }
  return chains;
}

std::vector<QString> story_texts(const ProjectModel& project) {
  std::vector<QString> texts;
  for (const PageModel& page : project.pages) {
    for (const LayerModel& layer : page.layers) {
      if (layer.as<TextObjectModel>() && !part_name().match(layer.name).hasMatch())
        texts.push_back(layer.as<TextObjectModel>()->text);
    }
  }
  // Chains follow the unlinked texts in ascending number, whatever their page order.
  for (const auto& [chain, parts] : chain_parts(project)) {
    QStringList joined;
    for (const auto& [index, text] : parts) joined << text;
    texts.push_back(joined.join(QLatin1Char(' ')));
  }
  return texts;
}

}  // namespace maquetra::test
