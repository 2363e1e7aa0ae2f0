#pragma once

#include <QString>

#include "document/json.h"
#include "storage/settings_records.h"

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

  // The whole object, keys in file order. A missing file reads as an empty object; so does
  // one that cannot be used (unreadable, not a regular file, over 64 MB, not JSON, not an
  // object), which is first moved aside as "settings.json.damaged-{timestamp}" with a
  // notice (storage/state_file.h), so that the next save does not replace it.
  Json load() const;
  // Replaces the file with `data` (an object): two-space indentation, characters outside
  // ASCII as \u escapes, no trailing newline. The previous file stays intact when the
  // write fails. Throws ValueError for a non-object and OSError when writing fails.
  void save(const Json& data) const;

  // One remembered choice of the windows (a preference no record owns): its value, or null
  // when it was never stored. Storing one rewrites the file with the other keys as they are;
  // a preference that cannot be written is not worth a failure, so store_preference
  // reports it by returning false.
  Json load_preference(const char* key) const;
  bool store_preference(const char* key, const Json& value) const;

  // The export dialog's last choice, under "export_dialog": the defaults when none was
  // stored or the stored one cannot be read (a choice not worth a failure, like every
  // preference).
  ExportDialogChoice load_export_dialog_choice() const;
  bool store_export_dialog_choice(const ExportDialogChoice& choice) const;

 private:
  QString file_path_;
};

}  // namespace maquetra
