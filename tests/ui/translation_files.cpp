/*
 * Reads Qt Linguist .ts files into plain message lists and builds from such a list a translator
 * that wraps texts in brackets and tildes. A file is walked with a pull parser: read_ts_file steps
 * through the contexts and hands over to read_message at a message, which leaves the reader on
 * that message's end tag. PseudoTranslator indexes the messages by context, source and comment
 * once, then answers look-ups from that hash.
 */
#include "translation_files.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <cmath>
#include <stdexcept>

#include "ui/utils/interface_translations.h"

namespace maquetra::test {

namespace {

QString key(const QString& context, const QString& source, const QString& comment) {
  // The NUL separators keep the parts apart: without them context "ab" with source "c" and context
  // "a" with source "bc" would share an entry.
  return context + QChar(0) + source + QChar(0) + comment;
}

TsMessage read_message(QXmlStreamReader& xml, const QString& context) {
  TsMessage message;
  message.context = context;
  message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (xml.name() == QLatin1String("comment")) {
      message.comment = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      message.type = xml.attributes().value(QLatin1String("type")).toString();
      // Plural texts nest their forms in child elements, on which readElementText would raise an
      // error, so they are walked one by one.
      if (message.numerus) {
        while (xml.readNextStartElement()) {
          if (xml.name() == QLatin1String("numerusform")) message.forms.append(xml.readElementText());
          else xml.skipCurrentElement();
        }
      } else {
        message.forms.append(xml.readElementText());
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  return message;
}

}  // namespace

TsFile read_ts_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  QXmlStreamReader xml(&file);
  TsFile ts;
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
    throw std::runtime_error(path.toStdString() + " is not a translation source");
  }
  ts.language = xml.attributes().value(QLatin1String("language")).toString();
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("context")) {
      xml.skipCurrentElement();
      continue;
    }
    QString context;
    while (xml.readNextStartElement()) {
      // A message takes the context name read so far, so the name has to come before the messages
      // in its context.
      if (xml.name() == QLatin1String("name")) context = xml.readElementText();
      else if (xml.name() == QLatin1String("message")) ts.messages.append(read_message(xml, context));
      else xml.skipCurrentElement();
    }
  }
  // Malformed XML ends the loops above just as an end tag does, so only this check tells a broken
  // file from a complete one.
  if (xml.hasError()) throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
  return ts;
}

QString translations_dir() { return QStringLiteral(MAQUETRA_TRANSLATIONS_DIR); }

QStringList shipped_ts_files() {
  QStringList files;
  for (const QString& name : QDir(translations_dir()).entryList({QStringLiteral("maquetra_*.ts")}, QDir::Files)) {
    files.append(QDir(translations_dir()).filePath(name));
  }
  return files;
}

EnglishAfterwards::~EnglishAfterwards() { install_interface_translations(QStringLiteral("en")); }

QString lupdate_program() { return QStringLiteral(MAQUETRA_LUPDATE); }

QString pseudo_translation(const QString& text) {
  // Rounded up: 4 characters give 1.6, so 2 tildes, and a single character still gets one.
  const int padding = int(std::ceil(text.size() * 0.4));
  return QLatin1Char('[') + text + QString(padding, QLatin1Char('~')) + QLatin1Char(']');
}

PseudoTranslator::PseudoTranslator(const TsFile& source) {
  for (const TsMessage& message : source.messages) {
    texts_.insert(key(message.context, message.source, message.comment), pseudo_translation(message.source));
  }
}

QString PseudoTranslator::translate(const char* context, const char* source_text, const char* disambiguation,
                                    int) const {
  const QString context_name = QString::fromUtf8(context);
  const auto found = texts_.constFind(key(context_name, QString::fromUtf8(source_text),
                                          QString::fromUtf8(disambiguation ? disambiguation : "")));
  if (found != texts_.cend()) return *found;
  // The toolkit's own texts (standard buttons, file dialogs) come translated with it.
  const bool toolkit = context_name.size() > 1 && context_name[0] == QLatin1Char('Q') && context_name[1].isUpper();
  // Context "QPlatformTheme" passes, "maquetra::LanguageDialog" does not. The null string for the
  // rest lets Qt go on to the next translator or the source text.
  return toolkit ? pseudo_translation(QString::fromUtf8(source_text)) : QString();
}

}  // namespace maquetra::test
