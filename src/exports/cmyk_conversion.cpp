#include "exports/cmyk_conversion.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "document/child_program.h"
#include "document/errors.h"

namespace maquetra {

namespace {

// The last lines of what the program printed: its error report, without the noise before.
QString last_lines(const QByteArray& output, int count) {
  QStringList lines = QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (QString& line : lines) line = line.trimmed();
  lines.removeAll(QString());
  if (lines.size() > count) lines = lines.mid(lines.size() - count);
  return lines.join(QLatin1Char(' '));
}

QStringList ghostscript_arguments(const QString& in_path, const QString& out_path, const QString& profile) {
  return {QStringLiteral("-dSAFER"),
          QStringLiteral("-dBATCH"),
          QStringLiteral("-dNOPAUSE"),
          QStringLiteral("-dQUIET"),
          QStringLiteral("-sDEVICE=pdfwrite"),
          QStringLiteral("-dCompatibilityLevel=1.6"),
          QStringLiteral("-sColorConversionStrategy=CMYK"),
          QStringLiteral("-sProcessColorModel=DeviceCMYK"),
          QStringLiteral("--permit-file-read=") + profile,
          QStringLiteral("-sOutputICCProfile=") + profile,
          // Pictures stay lossless and at full resolution; fonts stay embedded.
          QStringLiteral("-dAutoFilterColorImages=false"),
          QStringLiteral("-dAutoFilterGrayImages=false"),
          QStringLiteral("-dColorImageFilter=/FlateEncode"),
          QStringLiteral("-dGrayImageFilter=/FlateEncode"),
          QStringLiteral("-dDownsampleColorImages=false"),
          QStringLiteral("-dDownsampleGrayImages=false"),
          QStringLiteral("-dDownsampleMonoImages=false"),
          QStringLiteral("-dEmbedAllFonts=true"),
          QStringLiteral("-sOutputFile=") + out_path,
          QStringLiteral("-f"),
          in_path};
}

}  // namespace

CmykConverter system_cmyk_converter() {
  CmykConverter converter;
  converter.program = QStandardPaths::findExecutable(QStringLiteral("gs"));
  return converter;
}

CmykAvailability cmyk_availability(const CmykConverter& converter) {
  if (converter.program.isEmpty() || !QFileInfo(converter.program).isExecutable()) {
    return {false, QStringLiteral("CMYK needs Ghostscript, which is not installed (Debian package ghostscript)")};
  }
  if (!QFileInfo(converter.profile).isReadable()) {
    return {false, QStringLiteral("CMYK needs the output profile %1, which is missing").arg(converter.profile)};
  }
  return {true, QString()};
}

void convert_pdf_to_cmyk(const QString& in_path, const QString& out_path, const CmykConverter& converter) {
  const CmykAvailability availability = cmyk_availability(converter);
  if (!availability.available) throw OSError(availability.reason);
  ChildRun run;
  try {
    // Ghostscript's own scratch files go beside the stages, which are removed as a whole.
    run = run_child_program(converter.program, ghostscript_arguments(in_path, out_path, converter.profile),
                            converter.timeout_ms, QFileInfo(out_path).absolutePath());
  } catch (const OSError& error) {
    throw OSError(QStringLiteral("CMYK conversion failed: %1").arg(error.message()));
  }
  if (!run.finished) {
    throw OSError(QStringLiteral("CMYK conversion took longer than %1 s").arg(converter.timeout_ms / 1000.0));
  }
  const QString messages = last_lines(run.output, 6);
  if (run.crashed || run.exit_code != 0 || QFileInfo(out_path).size() == 0) {
    throw OSError(QStringLiteral("CMYK conversion failed: %1")
                      .arg(messages.isEmpty() ? QStringLiteral("Ghostscript wrote no PDF") : messages));
  }
}

}  // namespace maquetra
