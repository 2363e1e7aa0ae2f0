#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "document/json.h"
#include "document/record_reader.h"

// The template library: one folder per template under the templates folder, each with
// manifest.json (descriptive metadata), project.json (the design), an optional
// preview.png and an optional assets folder. Adding a folder adds a template.
namespace maquetra {

// The content of a template's manifest.json, fields in the order they are written.
struct TemplateManifest {
  QString name;
  QString category = "General";
  QStringList tags;
  QString target_use;
  QStringList recommended_sizes;
  bool brand_friendly = false;
  QString description;
  QStringList sections;
  QStringList business_types;
  QStringList objectives;
  // The trades the design is made for ("Cafe", "Barber"), finer than the business types;
  // written only when there are some, so manifests without them keep their bytes.
  QStringList trades;

  bool operator==(const TemplateManifest&) const = default;
};

TemplateManifest read_template_manifest(const Json& value, const std::string& path, FieldIssues& issues);
Json to_json(const TemplateManifest& manifest);

// One template as the library lists it: the manifest's values trimmed and cleaned,
// plus what the listing derives from the folder and the design.
struct TemplateInfo {
  QString template_id;  // the folder name
  QString name;
  QString folder;
  std::optional<QString> preview_path;
  QString category;
  QStringList tags;
  QString target_use;
  QStringList recommended_sizes;
  bool brand_friendly = false;
  QString description;
  QStringList quality_flags;
  QStringList sections;
  QStringList business_types;
  QStringList objectives;
  QStringList trades;  // trimmed, empty ones removed

  bool operator==(const TemplateInfo&) const = default;
};

// The sub-folders of a templates folder that count as template folders, in the library's
// order (hidden ones included, sorted as the platform sorts paths). Throws FileNotFoundError
// when the folder is missing. The library and the self-test both count with this one rule.
QStringList template_folder_names(const QString& templates_dir);

// The library as listed, and the templates left out of it: "{file}: {reason}" for each
// template folder whose manifest or design cannot be read.
struct TemplateLibrary {
  QList<TemplateInfo> templates;
  QStringList unreadable;
};

// The library of a templates folder (what TemplateService lists), without creating the
// folder. Throws FileNotFoundError when it is missing.
TemplateLibrary read_template_library(const QString& templates_dir);

// Lists, describes and hands out the templates of one folder. Every call reads the
// folder afresh; nothing is cached, so templates added or edited on disk show at once.
class TemplateService {
 public:
  // Creates the templates folder (with its parents) when it is missing.
  explicit TemplateService(QString templates_dir);

  const QString& templates_dir() const { return templates_dir_; }

  // Every usable template, in folder-name order. A template whose manifest is not valid
  // JSON or holds a value of the wrong kind, or whose project.json is not valid JSON, is
  // left out (library() names it). Throws FileNotFoundError when the folder is missing.
  QList<TemplateInfo> list_templates() const;
  // The listing with the templates left out of it.
  TemplateLibrary library() const;

  // The distinct values of the listing, sorted by code point (upper case first).
  QStringList categories() const;
  QStringList sections() const;
  QStringList business_types() const;
  QStringList objectives() const;

  QList<TemplateInfo> brand_ready_templates() const;
  // "{template id}: missing {names}" for every brand-friendly template whose design
  // lacks one of the layers "Brand Logo", "Brand Name" and "Brand Tagline".
  QStringList built_in_brand_ready_audit() const;

  // The text of the template's project.json; FileNotFoundError when there is none.
  QString load_template_project_json(const QString& template_id) const;
  // Rewrites the manifest with `sections` trimmed, emptied entries and repeats dropped.
  void save_template_sections(const QString& template_id, const QStringList& sections) const;

 private:
  QString template_folder(const QString& template_id) const;

  QString templates_dir_;
};

}  // namespace maquetra
