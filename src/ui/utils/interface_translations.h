#pragma once

#include <QString>

namespace maquetra {

class SettingsStore;

// The language picked under "Language" in the home window: a code of
// interface_languages(), or empty to follow the system. Kept as a preference of the
// settings file; a choice that cannot be read is the system's language.
QString load_language_choice(const SettingsStore& settings);
bool store_language_choice(const SettingsStore& settings, const QString& code);

// Shows the interface in `language` (a code of interface_languages()) from here on: the
// program's translation and the toolkit's own (standard buttons, file dialogs), with that
// language's numbers and dates as the default locale. Replaces what an earlier call
// installed; English installs only the English plural forms. Returns false when the
// program's translation for `language` is missing (the interface then stays English).
bool install_interface_translations(const QString& language);

}  // namespace maquetra
