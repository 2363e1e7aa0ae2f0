#pragma once

// What the window tests share: a real container on a fresh folder with its own template
// library, scripted dialogs and message boxes, and small widget look-ups.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>

#include "document/json.h"
#include "job_waiting.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "ui/container.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class QListWidget;
class QPushButton;
class QWidget;

namespace maquetra::test {

class UiFixture {
 public:
  // A packaged run's folders under a fresh folder: the library in "app/templates" (empty),
  // user data under "user".
  UiFixture();
  // The same, with `before_start` given the user root ("user/Maquetra") before the folders
  // and the container are made: for damaged data entries.
  explicit UiFixture(const std::function<void(const QString& user_root)>& before_start);

  Container& container() { return *container_; }
  const AppPaths& paths() const { return container_->paths; }

  // Writes a template folder: `manifest` as manifest.json, a one-page design as
  // project.json and, when asked, a small preview picture.
  // The design has a text layer of each of `layer_names`.
  void add_template(const QString& template_id, const Json& manifest, bool with_preview = false,
                    const QStringList& layer_names = {}) const;
  // Records the welcome note as seen, so that a home window opens without it.
  void skip_welcome_note() const;
  // Counters and favourites as the campaign state would have stored them.
  void set_usage(const QString& template_id, int starts, int exports) const;

  ScriptedInteraction interaction;

 private:
  TempDir dir_;
  std::unique_ptr<Container> container_;
  ScopedUserInteraction scope_{interaction};
};

// A valid one-page project document named `name`, with a text layer of each of `layer_names`.
QByteArray project_file_text(const QString& name, const QStringList& layer_names = {});

QPushButton* find_button(const QWidget& parent, const QString& text);
QStringList item_texts(const QListWidget& list);

}  // namespace maquetra::test
