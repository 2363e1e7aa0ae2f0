/*
 * Puts the test program into English before the first test runs and gives window tests a container
 * on a temporary folder. A UiFixture makes that folder first, derives packaged-run paths from it
 * and builds the container on them; its methods then write templates, settings and usage counters
 * through that container's paths and services. The free functions make a project document as file
 * bytes and look into widgets.
 */
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>

#include "app/container.h"
#include "document/document_json.h"
#include "layer_builders.h"
#include "ui/utils/interface_translations.h"

namespace maquetra::test {

namespace {

// The windows speak English as the program starts them on an English system: with the
// English plural forms ("1 page", "3 pages").
class EnglishInterface : public ::testing::Environment {
 public:
  void SetUp() override { install_interface_translations(QStringLiteral("en")); }
};
// GoogleTest takes ownership of the environment and calls SetUp before the first test; registering
// from a namespace-scope initializer needs no code in main.
[[maybe_unused]] ::testing::Environment* const english_interface =
    ::testing::AddGlobalTestEnvironment(new EnglishInterface);

AppPaths fixture_paths(const TempDir& dir) {
  PathEnvironment env;
  env.kind = RunKind::Packaged;
  env.executable_dir = dir.file("app");
  env.local_app_data = dir.file("user");
  return AppPaths::ensure_for(env);
}

}  // namespace

UiFixture::UiFixture() : container_(build_container(fixture_paths(dir_))) {}

// dir_ is declared before container_, so the folder exists when the callback runs, while
// container_ is still null and container() must not be used.
UiFixture::UiFixture(const std::function<void(const QString& user_root)>& before_start) {
  before_start(dir_.file("user/Maquetra"));
  container_ = build_container(fixture_paths(dir_));
}

void UiFixture::add_template(const QString& template_id, const Json& manifest, bool with_preview,
                             const QStringList& layer_names) const {
  const QDir folder(QDir(paths().templates_dir).filePath(template_id));
  write_all(folder.filePath("manifest.json"),
            QByteArray::fromStdString(dump_indented(manifest, NonAscii::Escaped)));
  write_all(folder.filePath("project.json"), project_file_text(manifest.value("name", "Design").c_str(), layer_names));
  if (with_preview) {
    QImage preview(48, 27, QImage::Format_RGB32);
    preview.fill(QColor("#0F766E"));
    preview.save(folder.filePath("preview.png"));
  }
}

void UiFixture::skip_welcome_note() const {
  // The whole settings object is loaded and saved back, so the other entries keep their values.
  Json settings = container_->settings_store->load();
  settings["first_run_note_seen"] = true;
  container_->settings_store->save(settings);
}

void UiFixture::set_usage(const QString& template_id, int starts, int exports) const {
  OnboardingProgress progress = container_->campaign_state_service->load_onboarding();
  set_value(progress.template_usage, template_id, starts);
  set_value(progress.template_export_counts, template_id, exports);
  container_->campaign_state_service->save_onboarding(progress);
}

QByteArray project_file_text(const QString& name, const QStringList& layer_names) {
  ProjectModel project = ProjectModel::make(QStringLiteral("template-project"), name);
  for (const QString& layer_name : layer_names) {
    // The id comes from the name: "Main Title" becomes "main_title". Names differing only in case
    // would share an id.
    LayerModel layer = layer_of(layer_name.toLower().replace(' ', '_'), TextObjectModel{}, 0, 0, 200, 40);
    layer.name = layer_name;
    project.layers().push_back(layer);
  }
  return QByteArray::fromStdString(project_to_file_text(project));
}

QPushButton* find_button(const QWidget& parent, const QString& text) {
  // Searches all descendants and takes the first exact match, so an "&" mnemonic belongs in the
  // text. A miss fails the test without stopping it, and the caller gets null.
  for (QPushButton* candidate : parent.findChildren<QPushButton*>()) {
    if (candidate->text() == text) return candidate;
  }
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

QStringList item_texts(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

}  // namespace maquetra::test
