#pragma once

// The shipped translation sources (translations/*.ts) as the tests read them, and the
// pseudo-translation made from them.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QHash>

namespace maquetra::test {

struct TsMessage {
  QString context;
  QString source;
  QString comment;       // the disambiguation, when there is one
  bool numerus = false;  // a text with %n and plural forms
  QString type;          // the translation's type: empty when finished, "unfinished", "obsolete", "vanished"
  QStringList forms;     // the translation, or each plural form
};

struct TsFile {
  QString language;
  QList<TsMessage> messages;
};

// Throws std::runtime_error when the file cannot be read or is not a translation source.
TsFile read_ts_file(const QString& path);

// The checkout's translations folder, the shipped .ts files in it (maquetra_en.ts too), and
// the lupdate of the build.
QString translations_dir();
QStringList shipped_ts_files();
QString lupdate_program();

// The pseudo-locale: every text of `source` translated to itself in brackets, lengthened by
// 40 % with tildes ("[Save~~]"), so that a window shows at a glance which texts were not
// translated and which have no room to grow. %1 and %n stay as they are.
QString pseudo_translation(const QString& text);

// Restores the English interface the tests run in, after a test that switched the language.
struct EnglishAfterwards {
  EnglishAfterwards() = default;
  EnglishAfterwards(const EnglishAfterwards&) = delete;
  EnglishAfterwards& operator=(const EnglishAfterwards&) = delete;
  ~EnglishAfterwards();
};

class PseudoTranslator : public QTranslator {
 public:
  explicit PseudoTranslator(const TsFile& source);
  QString translate(const char* context, const char* source_text, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return texts_.isEmpty(); }

 private:
  QHash<QString, QString> texts_;  // context, source and comment joined -> pseudo text
};

}  // namespace maquetra::test
