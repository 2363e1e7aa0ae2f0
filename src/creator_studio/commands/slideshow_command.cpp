#include "creator_studio/commands/slideshow_command.h"

#include <QCommandLineParser>
#include <QLocale>
#include <cmath>

#include "creator_studio/services/creator_studio_video_service.h"
#include "document/errors.h"

namespace maquetra {

namespace {

const QString kUsage = QStringLiteral(
    "Usage: maquetra-cli slideshow IMAGE... --out FILE.mp4|FILE.gif [options]\n"
    "Options:\n"
    "  --seconds S          time per picture in seconds (default 2)\n"
    "  --no-motion          hold pictures still instead of pushing in\n"
    "  --transition T       fade or cut (default fade)\n"
    "  --title-seconds S    time per title card in seconds (default 1)\n"
    "  --caption TEXT       caption of the next picture; repeat once per picture\n"
    "  --title TEXT         title card before the next picture; repeat once per picture\n");

struct UsageError {
  QString message;
};

double positive_seconds(const QCommandLineParser& parser, const QString& option, double fallback) {
  if (!parser.isSet(option)) return fallback;
  bool ok = false;
  const double value = QLocale::c().toDouble(parser.value(option).trimmed(), &ok);
  if (!ok || !std::isfinite(value) || value <= 0.0) {
    throw UsageError{QStringLiteral("--%1 needs a positive number of seconds, not \"%2\"")
                         .arg(option, parser.value(option))};
  }
  return value;
}

QList<SlideshowSlide> slides_from(const QCommandLineParser& parser, const QStringList& images) {
  const QStringList captions = parser.values(QStringLiteral("caption"));
  const QStringList titles = parser.values(QStringLiteral("title"));
  if (captions.size() > images.size() || titles.size() > images.size()) {
    throw UsageError{QStringLiteral("there are more captions or titles than pictures")};
  }
  QList<SlideshowSlide> slides;
  for (qsizetype i = 0; i < images.size(); ++i) {
    slides.append({images[i], captions.value(i), titles.value(i)});
  }
  return slides;
}

int run_slideshow(const QCommandLineParser& parser, const QStringList& images, QTextStream& out) {
  const QString output = parser.value(QStringLiteral("out"));
  if (output.isEmpty()) throw UsageError{QStringLiteral("--out FILE is required")};
  if (images.isEmpty()) throw UsageError{QStringLiteral("name at least one picture")};
  const QString transition = parser.value(QStringLiteral("transition"));
  if (transition != QLatin1String("fade") && transition != QLatin1String("cut")) {
    throw UsageError{QStringLiteral("--transition must be fade or cut, not \"%1\"").arg(transition)};
  }
  const double seconds = positive_seconds(parser, QStringLiteral("seconds"), 2.0);
  const double title_seconds = positive_seconds(parser, QStringLiteral("title-seconds"), 1.0);
  const QList<SlideshowSlide> slides = slides_from(parser, images);
  const CreatorStudioVideoService service;
  out << service.export_slideshow(slides, output, seconds, !parser.isSet(QStringLiteral("no-motion")),
                                  transition, title_seconds)
      << '\n';
  return 0;
}

}  // namespace

int run_slideshow_command(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions({
      {QStringLiteral("out"), QString(), QStringLiteral("FILE")},
      {QStringLiteral("seconds"), QString(), QStringLiteral("S")},
      {QStringLiteral("no-motion"), QString()},
      {QStringLiteral("transition"), QString(), QStringLiteral("T"), QStringLiteral("fade")},
      {QStringLiteral("title-seconds"), QString(), QStringLiteral("S")},
      {QStringLiteral("caption"), QString(), QStringLiteral("TEXT")},
      {QStringLiteral("title"), QString(), QStringLiteral("TEXT")},
      {QStringList{QStringLiteral("h"), QStringLiteral("help")}, QString()},
  });
  try {
    if (!parser.parse(arguments)) throw UsageError{parser.errorText()};
    QStringList positional = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("help"))) {
      out << kUsage;
      return 0;
    }
    if (positional.isEmpty() || positional.takeFirst() != QLatin1String("slideshow")) {
      throw UsageError{QStringLiteral("the only command is \"slideshow\"")};
    }
    return run_slideshow(parser, positional, out);
  } catch (const UsageError& error) {
    err << "maquetra-cli: " << error.message << '\n' << kUsage;
    return 2;
  } catch (const std::exception& error) {
    err << "maquetra-cli: " << QString::fromUtf8(error.what()) << '\n';
    return 1;
  }
}

}  // namespace maquetra
