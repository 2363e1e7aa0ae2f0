#pragma once

#include <QString>
#include <QStringList>

#include "document/json.h"

// The JSON files the program keeps beside the user's designs: the settings file, the
// recent-projects list, template manifests, studio project files. Each is read through one
// door that never blocks (a FIFO), never reads without end (a device) and never takes
// more than the file's kind may hold, and whose messages name the file without quoting it.
namespace maquetra {

// What one kind of JSON file may hold at most.
struct JsonFileLimits {
  qint64 max_bytes = 0;
  size_t max_containers = MAX_JSON_CONTAINERS;
};

// The settings file of a long-used installation (brand kit, history, any foreign key).
inline constexpr JsonFileLimits SETTINGS_FILE_LIMITS{64LL << 20, 4'000'000};
// The recent-projects list: far more than its 10,000 readable entries need.
inline constexpr JsonFileLimits RECENT_LIST_LIMITS{16LL << 20, 100'000};
// A template's manifest.json, a brand kit: a few lines of metadata.
inline constexpr JsonFileLimits SMALL_JSON_FILE_LIMITS{1LL << 20, 10'000};
// A Creator Studio project file: shots with their texts.
inline constexpr JsonFileLimits STUDIO_FILE_LIMITS{16LL << 20, 1'000'000};

// The parsed content of a file within `limits`. Throws FileNotFoundError when it does not
// exist, OSError when it cannot be read, is not a regular file or is too large, and
// JSONDecodeError when it is not JSON (or holds more than `limits` allows); every message
// names the file.
Json read_json_file(const QString& path, const JsonFileLimits& limits);

enum class JsonShape { Object, List };

// A state file the program rewrites by itself (settings, the recent list): its content, or
// null when it is missing or empty. A file that cannot be used (unreadable, not a regular
// file, beyond `limits`, not JSON, or not of `shape`) is never left for the next write to
// replace: it is moved aside as "{name}.damaged-{timestamp}" in its folder (the three
// newest such copies are kept), reads as null, and a notice says so
// (take_state_file_notices). Never throws for what the file holds.
Json read_state_file(const QString& path, const JsonFileLimits& limits, JsonShape shape);

// Replaces a state file with `value` written with two-space indentation and non-ASCII
// characters as \u escapes. A text larger than `limits` allows is not written (OSError
// "{path} would hold {n} MB; the limit is {m} MB"): the next read would set it aside.
void write_state_file(const QString& path, const Json& value, const JsonFileLimits& limits);

// The notices of state files set aside since the last call, oldest first, each fit to
// show: "{reason}. It was moved aside as {name}; the defaults are used instead."
QStringList take_state_file_notices();

}  // namespace maquetra
