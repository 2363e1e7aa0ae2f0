#pragma once

#include <QString>

#include "document/json.h"

namespace maquetra {

// The settings file: one JSON object holding every application-wide record (brand
// profile, onboarding progress, campaign definitions, first-run flag) and any key that no
// part of the program owns. Writers load the whole object, replace their own key and save
// the whole object back, so unknown keys survive every save. Nothing is cached: every
// load reads the file afresh, so one window sees what another has just written.
class SettingsStore {
 public:
  explicit SettingsStore(QString file_path);

  const QString& file_path() const { return file_path_; }

  // The whole object, keys in file order. A missing, unreadable or unparsable file, or one
  // whose top level is not an object, reads as an empty object.
  Json load() const;
  // Replaces the file with `data` (an object): two-space indentation, characters outside
  // ASCII as \u escapes, no trailing newline. The previous file stays intact when the
  // write fails. Throws ValueError for a non-object and OSError when writing fails.
  void save(const Json& data) const;

 private:
  QString file_path_;
};

}  // namespace maquetra
