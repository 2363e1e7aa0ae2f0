#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace maquetra {

// One language the interface is shown in: its code ("de", "pt_BR") and its own name.
struct InterfaceLanguage {
  QString code;
  QString native_name;
};

// English, the language the texts are written in, then the translations, in menu order.
const QList<InterfaceLanguage>& interface_languages();

// The language to show. `chosen` is the code the user picked in the settings, or empty to
// follow the system; `system_languages` are the system's preferred languages, best first
// (QLocale::uiLanguages: "de-AT", "pt-PT", "en"). A chosen language the program has is used
// as it is; otherwise the first system language that matches one wholly ("pt-BR") or by its
// language ("de-AT" is German, any Portuguese the Brazilian translation), else English.
QString resolve_interface_language(const QString& chosen, const QStringList& system_languages);

}  // namespace maquetra
