/*
 * Turns the words of a slideshow command line into checked settings and slides, hands them to the
 * video service and prints what the export returns. Parsing comes first, then help, then the
 * option checks; only after these are the pictures examined for damage and the export started, so
 * a wrong option stops the command before the service is called. Usage mistakes leave as
 * std::invalid_argument, damage under --strict as ValueError. The return value is 0, or 2 when the
 * slideshow was made with damaged pictures.
 */
#include "creator_studio/commands/slideshow_command.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "creator_studio/services/creator_studio_video_service.h"
#include "document/errors.h"
#include "document/picture_reading.h"

namespace maquetra {

namespace {

// Widths a GIF can sensibly be made at.
constexpr int kLeastGifWidth = 16;
constexpr int kMostGifWidth = 4096;

// The defaults quoted here are set elsewhere: 2 and 1 seconds in run_slideshow, fade in the
// parser's option list. Change both places together.
QString help_text() {
  QString help = QStringLiteral(
      "Turns pictures into an MP4 or GIF slideshow.\n"
      "Options:\n"
      "  --seconds S          time per picture in seconds (default 2)\n"
      "  --no-motion          hold pictures still instead of pushing in\n"
      "  --transition T       fade or cut (default fade)\n"
      "  --title-seconds S    time per title card in seconds (default 1)\n"
      "  --caption TEXT       caption of the next picture; repeat once per picture\n"
      "  --title TEXT         title card before the next picture; repeat once per picture\n"
      "  --size SIZE          output size (default first); with a chosen size each picture\n"
      "                       takes the frame as --fit says:\n");
  for (const SlideshowOutputSize& size : slideshow_output_sizes()) {
    help += QStringLiteral("                         %1  %2\n").arg(size.option, -11).arg(size.name);
  }
  help += QStringLiteral(
      "  --gif-width W        width of GIF frames in pixels (default 540 with a chosen size,\n"
      "                       else the size's own width)\n"
      "  --fit F              how pictures take a chosen size (default auto):\n"
      "                         auto  a finished design (an exported PNG, or a picture with a\n"
      "                               flat edge) is shown whole over a backdrop, a photo covers\n"
      "                               the frame\n"
      "                         fill  every picture covers the frame, cropped at the centre\n"
      "                         fit   every picture is shown whole over a backdrop\n"
      "  --strict             a picture whose file is cut short is an error (nothing is\n"
      "                       written); without it the picture is named as a warning, its\n"
      "                       missing part shows grey and the exit status is 2\n");
  return help;
}

// Leaves by exception and never returns, so the code after a failed check can rely on the check
// having passed.
[[noreturn]] void usage_error(const QString& reason) { throw std::invalid_argument(reason.toStdString()); }

double positive_seconds(const QCommandLineParser& parser, const QString& option, double fallback) {
  if (!parser.isSet(option)) return fallback;
  bool ok = false;
  // The C locale reads "2.5" the same way whatever number format the user has set.
  const double value = QLocale::c().toDouble(parser.value(option).trimmed(), &ok);
  // The finite test is needed because "inf" parses as a number and is above zero.
  if (!ok || !std::isfinite(value) || value <= 0.0) {
    usage_error(QStringLiteral("--%1 needs a positive number of seconds, not \"%2\"")
                    .arg(option, parser.value(option)));
  }
  return value;
}

SlideshowOutputOptions output_options(const QCommandLineParser& parser) {
  SlideshowOutputOptions options;
  if (parser.isSet(QStringLiteral("size"))) {
    options.size = parser.value(QStringLiteral("size"));
    try {
      // Called for its exception alone: the result is dropped, and an unknown size is refused here
      // as a usage mistake.
      find_slideshow_output_size(options.size);
    } catch (const ValueError& error) {
      usage_error(error.message());
    }
  }
  if (parser.isSet(QStringLiteral("fit"))) {
    try {
      options.picture_fit = find_picture_fit(parser.value(QStringLiteral("fit"))).name;
    } catch (const ValueError& error) {
      usage_error(error.message());
    }
  }
  if (parser.isSet(QStringLiteral("gif-width"))) {
    bool ok = false;
    options.gif_width = parser.value(QStringLiteral("gif-width")).trimmed().toInt(&ok);
    // The limits themselves are allowed: 16 and 4096 pass, 15 and 4097 do not. "540.5" fails
    // through `ok`, since toInt takes whole numbers only.
    if (!ok || options.gif_width < kLeastGifWidth || options.gif_width > kMostGifWidth) {
      usage_error(QStringLiteral("--gif-width needs a whole number of pixels from %1 to %2, not \"%3\"")
                      .arg(kLeastGifWidth)
                      .arg(kMostGifWidth)
                      .arg(parser.value(QStringLiteral("gif-width"))));
    }
  }
  return options;
}

QList<SlideshowSlide> slides_from(const QCommandLineParser& parser, const QStringList& images) {
  const QStringList captions = parser.values(QStringLiteral("caption"));
  const QStringList titles = parser.values(QStringLiteral("title"));
  if (captions.size() > images.size() || titles.size() > images.size()) {
    usage_error(QStringLiteral("there are more captions or titles than pictures"));
  }
  QList<SlideshowSlide> slides;
  for (qsizetype i = 0; i < images.size(); ++i) {
    // value(i) gives an empty string past the end of a list, where [] would be out of range. Texts
    // go by position: with three pictures and one --caption the first picture gets it, so
    // captioning only the second takes an empty --caption before the real one.
    slides.append({images[i], captions.value(i), titles.value(i)});
  }
  return slides;
}

int run_slideshow(const QCommandLineParser& parser, const QStringList& images, QTextStream& out) {
  const QString output = parser.value(QStringLiteral("out"));
  if (output.isEmpty()) usage_error(QStringLiteral("--out FILE is required"));
  if (images.isEmpty()) usage_error(QStringLiteral("name at least one picture"));
  const QString transition = parser.value(QStringLiteral("transition"));
  if (transition != QLatin1String("fade") && transition != QLatin1String("cut")) {
    usage_error(QStringLiteral("--transition must be fade or cut, not \"%1\"").arg(transition));
  }
  const double seconds = positive_seconds(parser, QStringLiteral("seconds"), 2.0);
  const double title_seconds = positive_seconds(parser, QStringLiteral("title-seconds"), 1.0);
  const SlideshowOutputOptions options = output_options(parser);
  const QList<SlideshowSlide> slides = slides_from(parser, images);
  const QStringList damaged = cut_short_pictures(images);
  // Must come before the export, so that --strict ends with nothing written; without it the same
  // texts become the warnings below.
  if (parser.isSet(QStringLiteral("strict")) && !damaged.isEmpty()) throw ValueError(damaged.join(QLatin1Char('\n')));
  for (const QString& text : damaged) std::fprintf(stderr, "maquetra-cli: warning: %s\n", qPrintable(text));
  const CreatorStudioVideoService service;
  out << service.export_slideshow(slides, output, seconds, !parser.isSet(QStringLiteral("no-motion")),
                                  transition, title_seconds, options)
      << '\n';
  if (damaged.isEmpty()) return 0;
  // Sends the buffered result line to stdout before the closing message goes to stderr, so the two
  // are written in that order.
  out.flush();
  std::fprintf(stderr, "maquetra-cli: made with damaged pictures\n");
  return 2;
}

}  // namespace

int run_slideshow_command(const QStringList& arguments) {
  QCommandLineParser parser;
  // Lets a long option be written with one dash too: "-out" is read as --out instead of the
  // letters o, u and t.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // An option read in the functions above must be registered here under the same name, or parsing
  // rejects it. Only transition carries a default, which is why run_slideshow can check its value
  // without asking whether it was set.
  parser.addOptions({
      {QStringLiteral("out"), QString(), QStringLiteral("FILE")},
      {QStringLiteral("seconds"), QString(), QStringLiteral("S")},
      {QStringLiteral("no-motion"), QString()},
      {QStringLiteral("transition"), QString(), QStringLiteral("T"), QStringLiteral("fade")},
      {QStringLiteral("title-seconds"), QString(), QStringLiteral("S")},
      {QStringLiteral("caption"), QString(), QStringLiteral("TEXT")},
      {QStringLiteral("title"), QString(), QStringLiteral("TEXT")},
      {QStringLiteral("size"), QString(), QStringLiteral("SIZE")},
      {QStringLiteral("gif-width"), QString(), QStringLiteral("W")},
      {QStringLiteral("fit"), QString(), QStringLiteral("F")},
      {QStringLiteral("strict"), QString()},
      {QStringList{QStringLiteral("h"), QStringLiteral("help")}, QString()},
  });
  // The parser reads the first word as the program's name.
  if (!parser.parse(QStringList{QStringLiteral("slideshow")} + arguments)) usage_error(parser.errorText());
  QTextStream out(stdout);
  // Answered before anything is required, so help works without --out or pictures.
  if (parser.isSet(QStringLiteral("help"))) {
    out << "usage: maquetra-cli " << SLIDESHOW_COMMAND_SYNOPSIS << '\n' << help_text();
    return 0;
  }
  return run_slideshow(parser, parser.positionalArguments(), out);
}

}  // namespace maquetra
