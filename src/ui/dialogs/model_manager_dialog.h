#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QTableWidget;

namespace maquetra {

class ModelManager;

// "Model Manager": the models and backends of the AI tools in a table, with buttons that
// install or remove the upscaling model file and the text-to-image model folder and explain
// how to install the background-removal backend, and a choice of the installed
// background-removal weights.
class ModelManagerDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ModelManagerDialog(ModelManager& manager, QWidget* parent = nullptr);

  // Rebuilds the summary and the table from the manager.
  void refresh();

 protected:
  // The user's choices and the message boxes; tests answer them without a modal loop.
  virtual QString choose_model_file();
  virtual QString choose_model_folder();
  virtual void show_information(const QString& title, const QString& text);
  virtual void show_critical(const QString& title, const QString& text);

 private:
  void install_upscale_model();
  void install_image_model();
  void remove_model(const QString& model_id, const QString& done_text);
  void show_background_removal_help();
  // Keeps the weights picked in the box as the background-removal model to run.
  void choose_background_weights();
  void refresh_background_weights();
  // Runs an install or remove; a failure is shown under `failure_title`. The table is
  // rebuilt afterwards either way.
  void attempt(const QString& failure_title, const std::function<void()>& action);

  ModelManager& manager_;
  QLabel* summary_;
  QTableWidget* table_;
  QComboBox* weights_;
};

}  // namespace maquetra
