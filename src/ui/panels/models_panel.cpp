/*
 * Lists what the AI service and the model manager report as ready or missing, one line per row.
 * Both objects are held by reference and only read, so they must outlive the panel. The list is a
 * snapshot: the constructor fills it once, and afterwards it changes when refresh() is called.
 */
#include "ui/panels/models_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ai/model_manager.h"
#include "services/ai_service.h"

namespace maquetra {

ModelsPanel::ModelsPanel(const AIService& ai_service, const ModelManager& model_manager, QWidget* parent)
    : QWidget(parent), ai_service_(ai_service), model_manager_(model_manager), list_(new QListWidget) {
  auto* where = new QLabel(tr("AI models are kept in:\n%1\n\nWhat you can use:")
                               .arg(model_manager_.models_dir()));
  where->setWordWrap(true);
  auto* open = new QPushButton(tr("Open Model Manager"));
  connect(open, &QPushButton::clicked, this, &ModelsPanel::open_manager_requested);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("AI Models")));
  layout->addWidget(where);
  layout->addWidget(list_);
  layout->addWidget(open);
  refresh();
}

// Rebuilds the list from nothing, so repeated calls leave no duplicates. Feature rows come first
// and model rows follow, each in the order its source returns them.
void ModelsPanel::refresh() {
  list_->clear();
  const auto add_line = [this](const QString& state, const QString& subject, const QString& detail) {
    const QString text = QStringLiteral("%1 | %2: %3").arg(state, subject, detail);
    // Giving the list as parent appends the item and hands its ownership over, so clear() can
    // delete it on the next refresh.
    auto* item = new QListWidgetItem(text, list_);
    item->setToolTip(text);  // the paths do not fit the panel's width
  };
  for (const AIFeatureRow& row : ai_service_.feature_rows()) {
    // The feature names are keys as well; they are shown in the interface's language.
    add_line(row.available ? tr("Ready") : tr("Unavailable"),
             QCoreApplication::translate("AIService", row.feature.toUtf8().constData()), row.detail);
  }
  for (const ModelStatusRow& row : model_manager_.status()) {
    add_line(row.installed ? tr("OK") : tr("Missing"), row.required_for, row.label);
  }
}

}  // namespace maquetra
