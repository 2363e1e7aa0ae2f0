/*
 * Makes random identifiers and file names from Qt UUIDs, and writes clock times as UTC text with a
 * fixed offset.
 */
#include "document/ids.h"

#include <QUuid>
#include <ctime>

namespace maquetra {

QString new_uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString new_hex_name(const QString& suffix) {
  return QUuid::createUuid().toString(QUuid::Id128) + suffix;
}

QString format_utc_iso(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto micros = duration_cast<microseconds>(time.time_since_epoch()).count();
  auto seconds = static_cast<std::time_t>(micros / 1000000);
  long long fraction = micros % 1000000;
  // Division truncates toward zero, so a time before 1970 leaves a negative remainder: -1
  // microsecond splits into 0 seconds and -1, which becomes second -1 with fraction 999999.
  if (fraction < 0) {
    fraction += 1000000;
    seconds -= 1;
  }
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  QString result = QString::fromLatin1(text);
  if (fraction != 0) result += QStringLiteral(".%1").arg(fraction, 6, 10, QLatin1Char('0'));
  return result + QStringLiteral("+00:00");
}

QString utc_now_iso() { return format_utc_iso(std::chrono::system_clock::now()); }

}  // namespace maquetra
