#pragma once

#include <QWidget>

class QListWidget;

namespace maquetra {

class AIService;
class ModelManager;

// The compact "AI Models" readiness list: one line per AI feature, then one per
// model or backend, and a button asking the window to open the Model Manager.
class ModelsPanel : public QWidget {
  Q_OBJECT

 public:
  ModelsPanel(const AIService& ai_service, const ModelManager& model_manager, QWidget* parent = nullptr);

  void refresh();

 signals:
  void open_manager_requested();

 private:
  const AIService& ai_service_;
  const ModelManager& model_manager_;
  QListWidget* list_;
};

}  // namespace maquetra
