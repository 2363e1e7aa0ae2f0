/*
 * Offers the interface languages in a combo box whose items carry a language code as their data,
 * and hands the picked code back through chosen(). It stores nothing itself, so whoever opens the
 * dialog passes the stored code in and reads the new one once the dialog is accepted.
 */
#include "ui/dialogs/language_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "config/interface_language.h"

namespace maquetra {

LanguageDialog::LanguageDialog(const QString& chosen, QWidget* parent)
    : QDialog(parent), languages_(new QComboBox) {
  setWindowTitle(tr("Language"));
  languages_->setObjectName(QStringLiteral("interfaceLanguage"));
  languages_->addItem(tr("System language"), QString());
  // Each language under its own name, so that anyone can find theirs.
  for (const InterfaceLanguage& language : interface_languages()) {
    languages_->addItem(language.native_name, language.code);
  }
  // findData() gives -1 for a code that is not listed; qMax turns that into row 0, so the system
  // entry has to stay first.
  languages_->setCurrentIndex(qMax(0, languages_->findData(chosen)));

  auto* form = new QFormLayout;
  form->addRow(tr("Language:"), languages_);
  auto* note = new QLabel(tr("Maquetra shows the new language the next time it starts."));
  note->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(note);
  column->addWidget(buttons);
}

QString LanguageDialog::chosen() const { return languages_->currentData().toString(); }

}  // namespace maquetra
