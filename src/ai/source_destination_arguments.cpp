/*
 * Sorts command words in one pass into flags, option values and paths. The caller's two lists
 * decide which options exist, so each command accepts only its own.
 */
#include "ai/source_destination_arguments.h"

#include <stdexcept>

namespace maquetra {

SourceDestinationArguments parse_source_destination(const QStringList& arguments, const QStringList& flags,
                                                    const QStringList& valued_options) {
  SourceDestinationArguments parsed;
  QStringList paths;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    if (flags.contains(word)) {
      parsed.flags.insert(word);
    } else if (valued_options.contains(word)) {
      if (i + 1 >= arguments.size()) throw std::invalid_argument(word.toStdString() + " needs a value");
      // Steps over the value as well, so it is never taken for a path or option; a repeated option
      // keeps its last value.
      parsed.values.insert(word, arguments[++i]);
    } else if (word.startsWith(QLatin1String("--"))) {
      throw std::invalid_argument("unknown option '" + word.toStdString() + "'");
    } else {
      paths << word;
    }
  }
  if (paths.size() != 2) throw std::invalid_argument("give SRC and DEST");
  parsed.source = paths[0];
  parsed.destination = paths[1];
  return parsed;
}

}  // namespace maquetra
