#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <stdexcept>

// The words of one maquetra-cli subcommand, parsed with the toolkit's parser. Problems with
// the words themselves are usage errors (std::invalid_argument, by the subcommand contract
// of app/cli/cli_command.h). "--help" and "--json" are known to every command.
namespace maquetra {

class CommandLine {
 public:
  CommandLine(const QString& command, const QStringList& arguments, const QList<QCommandLineOption>& options);

  bool wants_help() const { return parser_.isSet(QStringLiteral("help")); }
  bool flag(const char* name) const { return parser_.isSet(QLatin1String(name)); }
  std::optional<QString> value(const char* name) const;
  // Every value of an option given more than once, in order.
  QStringList values(const char* name) const { return parser_.values(QLatin1String(name)); }
  // The value of an option that must be given and not be empty.
  QString required(const char* name) const;
  // The words that are no option, in order.
  QStringList positionals() const { return parser_.positionalArguments(); }
  // Exactly `names.size()` words that are no option, named in the usage error otherwise.
  QStringList exact_positionals(std::initializer_list<const char*> names) const;
  QString single_positional(const char* what) const { return exact_positionals({what}).front(); }
  std::optional<int> whole_number(const char* name, int min, int max) const;
  std::optional<double> number(const char* name, double min, double max) const;

 private:
  QCommandLineParser parser_;
};

// Options that take a value, and flags, by their long names.
QList<QCommandLineOption> options_with_values(std::initializer_list<const char*> names);
QList<QCommandLineOption> flags(std::initializer_list<const char*> names);

}  // namespace maquetra
