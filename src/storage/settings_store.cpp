/*
 * Keeps the application settings in one JSON file that is read and written whole. Storing a
 * preference loads the object, sets one key and saves everything, which carries the other keys
 * along.
 */
#include "storage/settings_store.h"

#include <QCoreApplication>
#include "document/errors.h"
#include "storage/state_file.h"

namespace maquetra {

SettingsStore::SettingsStore(QString file_path) : file_path_(std::move(file_path)) {}

Json SettingsStore::load() const {
  Json data = read_state_file(file_path_, SETTINGS_FILE_LIMITS, JsonShape::Object);
  // A missing or unusable file arrives as null; turning it into an empty object lets callers look
  // up and set keys without a check.
  return data.is_object() ? data : Json::object();
}

void SettingsStore::save(const Json& data) const {
  if (!data.is_object())
    throw ValueError(QCoreApplication::translate("Storage", "The settings must be a JSON object."));
  write_state_file(file_path_, data, SETTINGS_FILE_LIMITS);
}

Json SettingsStore::load_preference(const char* key) const {
  const Json data = load();
  const auto found = data.find(key);
  return found == data.end() ? Json() : *found;
}

bool SettingsStore::store_preference(const char* key, const Json& value) const {
  try {
    Json data = load();
    data[key] = value;
    save(data);
    return true;
  } catch (const Error&) {
    return false;
  }
}

namespace {

constexpr char kExportDialogKey[] = "export_dialog";

}  // namespace

ExportDialogChoice SettingsStore::load_export_dialog_choice() const {
  const Json stored = load_preference(kExportDialogKey);
  if (!stored.is_object()) return {};
  try {
    // One bad field discards the whole stored choice, not just that field, so the dialog never
    // gets a half-read mix.
    return validate<ExportDialogChoice>(stored, kExportDialogKey);
  } catch (const ValidationError&) {
    return {};
  }
}

bool SettingsStore::store_export_dialog_choice(const ExportDialogChoice& choice) const {
  return store_preference(kExportDialogKey, dump(choice));
}

}  // namespace maquetra
