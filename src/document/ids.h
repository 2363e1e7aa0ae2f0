#pragma once

#include <QString>
#include <chrono>

namespace maquetra {

// A random version-4 UUID in canonical text form (36 lower-case characters).
QString new_uuid();
// The 32 lower-case hexadecimal digits of a new UUID followed by `suffix`
// (used for generated file names, e.g. "3f…9a.png").
QString new_hex_name(const QString& suffix = QString());

// ISO 8601 in UTC with microseconds and the offset "+00:00"; the fraction is left
// out when it is zero (2026-03-01T09:15:02.123456+00:00, 2026-03-01T09:15:02+00:00).
QString format_utc_iso(std::chrono::system_clock::time_point time);
QString utc_now_iso();

}  // namespace maquetra
