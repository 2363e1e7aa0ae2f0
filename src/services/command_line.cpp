/*
 * Turns one subcommand's words into checked values: the constructor parses them once, and the
 * methods read that parsed state and convert on demand. An option that was not given comes back as
 * nullopt, while a malformed or out-of-range number throws std::invalid_argument naming the
 * option. The numeric getters and required() build on value(), which tells an absent option from
 * an empty one.
 */
#include "services/command_line.h"

namespace maquetra {

namespace {

std::invalid_argument out_of_range(const char* name, const QString& text, double min, double max) {
  // The typed text is filled in last, so a “%1” inside it stays as typed.
  return std::invalid_argument(QStringLiteral("--%1 must be a number from %2 to %3, not '%4'")
                                   .arg(QLatin1String(name))
                                   .arg(min)
                                   .arg(max)
                                   .arg(text)
                                   .toStdString());
}

}  // namespace

CommandLine::CommandLine(const QString& command, const QStringList& arguments,
                         const QList<QCommandLineOption>& options) {
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser_.addOptions(options);
  parser_.addOption(QCommandLineOption(QStringLiteral("help")));
  parser_.addOption(QCommandLineOption(QStringLiteral("json")));
  // The parser skips the first word as the program name, so the command is joined to it; parse()
  // reports an error by returning false instead of ending the process.
  if (!parser_.parse(QStringList{QStringLiteral("maquetra-cli ") + command} + arguments))
    throw std::invalid_argument(parser_.errorText().toStdString());
}

std::optional<QString> CommandLine::value(const char* name) const {
  if (!flag(name)) return std::nullopt;
  return parser_.value(QLatin1String(name));
}

QString CommandLine::required(const char* name) const {
  if (std::optional<QString> given = value(name); given && !given->isEmpty()) return *given;
  throw std::invalid_argument(std::string("missing --") + name);
}

QStringList CommandLine::exact_positionals(std::initializer_list<const char*> names) const {
  const QStringList words = parser_.positionalArguments();
  const auto wanted = static_cast<qsizetype>(names.size());
  // Names the first surplus word; below, the count of given words indexes the first missing name.
  if (words.size() > wanted) throw std::invalid_argument("unexpected argument '" + words[wanted].toStdString() + "'");
  if (words.size() < wanted) throw std::invalid_argument(std::string("missing ") + names.begin()[words.size()]);
  return words;
}

std::optional<int> CommandLine::whole_number(const char* name, int min, int max) const {
  const std::optional<QString> text = value(name);
  if (!text) return std::nullopt;
  bool ok = false;
  const int number = text->toInt(&ok);
  if (!ok || number < min || number > max) throw out_of_range(name, *text, min, max);
  return number;
}

std::optional<double> CommandLine::number(const char* name, double min, double max) const {
  const std::optional<QString> text = value(name);
  if (!text) return std::nullopt;
  bool ok = false;
  const double number = text->toDouble(&ok);
  if (!ok || !(number >= min && number <= max)) throw out_of_range(name, *text, min, max);
  return number;
}

QList<QCommandLineOption> options_with_values(std::initializer_list<const char*> names) {
  QList<QCommandLineOption> options;
  // The value name makes the parser demand a value after the option; flags() leaves it out.
  for (const char* name : names)
    options << QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value"));
  return options;
}

QList<QCommandLineOption> flags(std::initializer_list<const char*> names) {
  QList<QCommandLineOption> options;
  for (const char* name : names) options << QCommandLineOption(QLatin1String(name));
  return options;
}

}  // namespace maquetra
