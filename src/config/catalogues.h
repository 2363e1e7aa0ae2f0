#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The fixed marketing vocabulary compiled into the program: named canvas sizes,
// export packs, campaigns, sample starters and sample projects. Sizes are design
// units (one unit = one pixel at 96 dpi) and are referred to everywhere by name.
namespace maquetra {

struct CanvasPreset {
  QString name;
  int width = 0;
  int height = 0;
  QString group;
};

struct CanvasSize {
  QString name;
  int width = 0;
  int height = 0;
};

struct ExportPackPreset {
  QString key;
  QStringList sizes;
};

// A campaign: a template plus the sizes of its export pack. Also the record kept in
// the settings file, where users may add their own.
struct CampaignDefinition {
  QString campaign_id;
  QString name;
  QString template_id;
  QString template_name;
  QStringList pack_sizes;
  QString use_case;
  QStringList business_types;

  bool operator==(const CampaignDefinition&) const = default;
};

struct SampleStarter {
  QString starter_id;
  QString template_id;
  QString title;
  QString subtitle;
  QStringList business_types;
  QString objective;
};

struct SampleProject {
  QString project_id;
  QString title;
  QString subtitle;
  QString template_id;
  QString business_type;
  QString objective;
  // Text layer name -> text it receives, in catalogue order.
  QList<QPair<QString, QString>> text_overrides;
};

extern const QList<CanvasPreset> BUSINESS_CANVAS_PRESETS;
extern const QList<CanvasSize> DEFAULT_CANVAS_PRESETS;
extern const QList<ExportPackPreset> EXPORT_PACK_PRESETS;
extern const QList<CampaignDefinition> CAMPAIGN_DEFINITIONS;
extern const QList<SampleStarter> SAMPLE_STARTERS;
extern const QList<SampleProject> SAMPLE_PROJECTS;

// Look-ups by exact text; nullptr when there is no such entry.
const CanvasPreset* find_canvas_preset(const QString& name);
const ExportPackPreset* find_export_pack(const QString& key);
const CampaignDefinition* find_campaign(const QString& campaign_id);
const SampleStarter* find_sample_starter(const QString& starter_id);
const SampleProject* find_sample_project(const QString& project_id);

}  // namespace maquetra
