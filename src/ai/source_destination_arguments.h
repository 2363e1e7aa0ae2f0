#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

namespace maquetra {

// The words of a maquetra-cli picture tool: SRC and DEST, the flags given ("--model") and the
// values of the options that take one ("--models-dir DIR").
struct SourceDestinationArguments {
  QString source;
  QString destination;
  QSet<QString> flags;
  QHash<QString, QString> values;
};

// Throws std::invalid_argument (a usage error) for an unknown option, an option without its
// value, or anything but exactly two paths.
SourceDestinationArguments parse_source_destination(const QStringList& arguments, const QStringList& flags,
                                                    const QStringList& valued_options);

}  // namespace maquetra
