#include "ui/dialogs/about_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/utils/user_interaction.h"

namespace maquetra {

namespace {
// Lends the free functions below a tr() in the "AboutBox" translation context.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(AboutBox)
};
}  // namespace

QString about_text(const QString& version, const QString& licences_file) {
  // The empty strings become blank lines between paragraphs once the list is joined with newlines.
  QStringList lines{
      Texts::tr("Maquetra %1").arg(version),
      QString(),
      Texts::tr("Marketing graphics for small businesses: social posts, stories, banners, flyers, posters, "
                     "menus and business cards, made on this computer."),
      QString(),
      Texts::tr("Maquetra is free software under the GNU General Public License, version 3 or later."),
  };
  if (!licences_file.isEmpty()) {
    lines << QString()
          << Texts::tr("The components installed with it (ONNX Runtime, the background-removal model, fonts and "
                            "icons) keep their own licences, listed in %1.")
                 .arg(QDir::toNativeSeparators(licences_file));
  }
  return lines.join(QLatin1Char('\n'));
}

QString installed_licences_file(const QString& program_dir) {
  const QString file = QDir::cleanPath(program_dir + QStringLiteral("/../../share/doc/maquetra/copyright"));
  return QFileInfo(file).isFile() ? file : QString();
}

void show_about_box(QWidget* parent) {
  user_interaction().inform(parent, Texts::tr("About Maquetra"),
                            about_text(QCoreApplication::applicationVersion(),
                                       installed_licences_file(QCoreApplication::applicationDirPath())));
}

}  // namespace maquetra
