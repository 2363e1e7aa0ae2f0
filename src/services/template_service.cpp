/*
 * Reads the template library from disk, where each template is a folder with a manifest, a design
 * and perhaps a preview picture. A scan parses the manifest, summarises the design and merges both
 * into one listing entry with quality flags; an error in one template is collected as text and the
 * scan goes on. Nothing is cached: each listing call scans the folder again, so it sees changes on
 * disk but reads all the manifests and designs anew. Loading a design or saving sections touches a
 * single folder, after its id has been checked.
 */
#include "services/template_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "config/app_paths.h"
#include "document/errors.h"
#include "document/file_io.h"
#include "document/limits.h"
#include "storage/state_file.h"

namespace maquetra {

namespace {

const QString kManifestFile = QStringLiteral("manifest.json");
const QString kProjectFile = QStringLiteral("project.json");
const QString kPreviewFile = QStringLiteral("preview.png");
// The audit looks for these exact names; the lower-case list below serves the looser test behind
// the "Brand Ready" flag. A change to one list usually concerns the other.
const QStringList kBrandLayerNames = {"Brand Logo", "Brand Name", "Brand Tagline"};
const QStringList kBrandLayerTokens = {"brand logo", "brand name", "brand tagline"};

// QString's own `<` compares UTF-16 units and would put U+1F600 (stored as D83D DE00) before
// U+FF01; by code point it comes after.
bool code_point_less(const QString& left, const QString& right) { return left.toUcs4() < right.toUcs4(); }

// Folder names in the order the platform sorts paths: case-insensitively on Windows,
// by code point elsewhere.
bool path_name_less(const QString& left, const QString& right) {
#ifdef Q_OS_WIN
  // Names that differ only in case fall through to the code point order, so their order is still
  // fixed.
  const int folded = left.compare(right, Qt::CaseInsensitive);
  if (folded != 0) return folded < 0;
#endif
  return code_point_less(left, right);
}

// Each entry trimmed, empty ones removed, order kept.
QStringList cleaned(const QStringList& values) {
  // Duplicates stay in; callers that need distinct values remove them afterwards.
  QStringList result;
  for (const QString& value : values) {
    const QString trimmed = value.trimmed();
    if (!trimmed.isEmpty()) result.append(trimmed);
  }
  return result;
}

// Cleaning comes first so that "Hero" and " Hero " count as one value, and sorting brings equal
// values together for std::unique.
QStringList sorted_distinct(const QStringList& values) {
  QStringList result = cleaned(values);
  std::sort(result.begin(), result.end(), code_point_less);
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

bool is_file(const QString& path) { return QFileInfo(path).isFile(); }

// The manifest's record, each problem named after the file it came from.
TemplateManifest read_manifest_file(const QString& path, const QString& label) {
  // Read outside the try block, so an error in reading the file passes on unchanged; only problems
  // with the record's fields are renamed.
  const Json value = read_json_file(path, SMALL_JSON_FILE_LIMITS);
  try {
    return read_record(value, read_template_manifest);
  } catch (const ValidationError& error) {
    std::vector<FieldIssue> issues;
    for (const FieldIssue& issue : error.issues()) {
      // With the label "flyer/manifest.json", an issue at "tags" becomes "flyer/manifest.json:
      // tags"; an issue without a path gets the label alone.
      const std::string where = label.toStdString() + (issue.path.empty() ? "" : ": " + issue.path);
      issues.push_back({where, issue.reason});
    }
    throw ValidationError(std::move(issues));
  }
}

// A missing key and a value that is not a string both give an empty text, which lets the summary
// pass over odd layers.
QString json_text(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? from_json_text(*it) : QString();
}

// What the listing needs of a design: the top-level layers (the page-1 copy every saved
// document carries). Layers of an unexpected shape are passed over rather than failing
// the whole library.
struct DesignSummary {
  QStringList layer_names;
  QStringList section_names;
  bool has_image = false;
};

// Content of another shape gives an empty or partial summary, but errors from reading the file are
// not caught here and make scan_library leave the template out.
DesignSummary read_design_summary(const QString& path) {
  const Json document = read_json_file(path, {MAX_PROJECT_FILE_BYTES, MAX_JSON_CONTAINERS});
  DesignSummary summary;
  if (!document.is_object()) return summary;
  const auto layers = document.find("layers");
  if (layers == document.end() || !layers->is_array()) return summary;
  for (const Json& layer : *layers) {
    if (!layer.is_object()) continue;
    summary.layer_names.append(json_text(layer, "name"));
    // Layers without a section add an empty entry; sorted_distinct drops it when the sections are
    // derived.
    summary.section_names.append(json_text(layer, "section_name"));
    const auto object = layer.find("object");
    if (object != layer.end() && object->is_object() && json_text(*object, "type") == "image") {
      summary.has_image = true;
    }
  }
  return summary;
}

// One brand layer is enough, in any case and within a longer name: "Main BRAND LOGO 2" counts.
bool names_mention_brand(const QStringList& layer_names) {
  const QString joined = layer_names.join(QLatin1Char(' ')).toLower();
  return std::any_of(kBrandLayerTokens.begin(), kBrandLayerTokens.end(),
                     [&](const QString& token) { return joined.contains(token); });
}

// The layer names travel beside the listing entry because the audit needs them and the public
// listing does not carry them.
struct ScannedTemplate {
  TemplateInfo info;
  QStringList layer_names;
};

ScannedTemplate scan_template(const QString& folder, const QString& template_id) {
  const QDir dir(folder);
  const TemplateManifest manifest =
      read_manifest_file(dir.filePath(kManifestFile), template_id + "/" + kManifestFile);
  const DesignSummary design = read_design_summary(dir.filePath(kProjectFile));

  TemplateInfo info;
  info.template_id = template_id;
  // A blank name falls back to the folder name, so a listed template has a name to show.
  info.name = manifest.name.trimmed().isEmpty() ? template_id : manifest.name.trimmed();
  info.folder = folder;
  if (is_file(dir.filePath(kPreviewFile))) info.preview_path = dir.filePath(kPreviewFile);
  info.category =
      manifest.category.trimmed().isEmpty() ? QStringLiteral("General") : manifest.category.trimmed();
  info.tags = cleaned(manifest.tags);
  info.target_use = manifest.target_use.trimmed();
  info.recommended_sizes = cleaned(manifest.recommended_sizes);
  info.brand_friendly = manifest.brand_friendly;
  info.description = manifest.description.trimmed();
  info.sections = cleaned(manifest.sections);
  // The manifest's sections win and keep their order; only when it names none are they taken from
  // the design's layers, sorted and distinct.
  if (info.sections.isEmpty()) info.sections = sorted_distinct(design.section_names);
  info.business_types = cleaned(manifest.business_types);
  info.objectives = cleaned(manifest.objectives);
  info.trades = cleaned(manifest.trades);

  if (info.preview_path) info.quality_flags.append(QStringLiteral("Preview"));
  // Needs both the manifest's word and a brand layer in the design, so a brand-friendly template
  // can lack this flag.
  if (info.brand_friendly && names_mention_brand(design.layer_names)) {
    info.quality_flags.append(QStringLiteral("Brand Ready"));
  }
  if (design.has_image) info.quality_flags.append(QStringLiteral("Image Ready"));
  // Must follow the fallback above, so that sections found only in the design count too.
  if (!info.sections.isEmpty()) info.quality_flags.append(QStringLiteral("Sectioned"));
  if (!info.business_types.isEmpty()) info.quality_flags.append(QStringLiteral("Business Fit"));
  return {info, design.layer_names};
}

// `unreadable` holds the error messages, not the folder names.
struct ScannedLibrary {
  QList<ScannedTemplate> templates;
  QStringList unreadable;
};

// The templates of the folder; one whose files cannot be read is left out and named with
// the reason, so that one damaged template never empties the whole library.
ScannedLibrary scan_library(const QString& templates_dir) {
  const QDir dir(templates_dir);
  ScannedLibrary library;
  // This call is outside the try block: a missing templates folder ends the scan with an
  // exception, while a damaged template does not.
  for (const QString& name : template_folder_names(templates_dir)) {
    const QString folder = dir.filePath(name);
    // A template folder holds both files; one that is there but cannot be read (a FIFO, a
    // link to a device) is named below rather than passed over.
    if (!QFileInfo::exists(QDir(folder).filePath(kManifestFile)) ||
        !QFileInfo::exists(QDir(folder).filePath(kProjectFile)))
      continue;
    try {
      library.templates.append(scan_template(folder, name));
    } catch (const Error& error) {
      library.unreadable.append(error.message());
    }
  }
  return library;
}

// `field` returns a list even for a single value, so that the entries of all templates can be
// appended alike.
template <typename Field>
QStringList distinct_values(const QList<TemplateInfo>& templates, Field field) {
  QStringList values;
  for (const TemplateInfo& info : templates) values.append(field(info));
  return sorted_distinct(values);
}

}  // namespace

QStringList template_folder_names(const QString& templates_dir) {
  const QDir dir(templates_dir);
  if (!dir.exists())
    throw FileNotFoundError(
        QCoreApplication::translate("Services", "Templates folder not found: %1").arg(templates_dir));
  // Hidden folders are included, and folders that hold no template as well; scan_library passes
  // over those lacking either file.
  QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
  std::sort(names.begin(), names.end(), path_name_less);
  return names;
}

TemplateManifest read_template_manifest(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  TemplateManifest manifest;
  manifest.name = r.text("name");
  manifest.category = r.text("category", manifest.category);
  manifest.tags = r.text_list("tags");
  manifest.target_use = r.text("target_use");
  manifest.recommended_sizes = r.text_list("recommended_sizes");
  manifest.brand_friendly = r.boolean("brand_friendly", false);
  manifest.description = r.text("description");
  manifest.sections = r.text_list("sections");
  manifest.business_types = r.text_list("business_types");
  manifest.objectives = r.text_list("objectives");
  manifest.trades = r.text_list("trades");
  return manifest;
}

// A new manifest field has to be added both here and in read_template_manifest:
// save_template_sections rewrites the file from this record alone, so a field forgotten here would
// vanish at the next save.
Json to_json(const TemplateManifest& manifest) {
  Json json{
      {"name", to_json(manifest.name)},
      {"category", to_json(manifest.category)},
      {"tags", to_json(manifest.tags)},
      {"target_use", to_json(manifest.target_use)},
      {"recommended_sizes", to_json(manifest.recommended_sizes)},
      {"brand_friendly", manifest.brand_friendly},
      {"description", to_json(manifest.description)},
      {"sections", to_json(manifest.sections)},
      {"business_types", to_json(manifest.business_types)},
      {"objectives", to_json(manifest.objectives)},
  };
  // Written only when there are trades, so saving a manifest without them adds no empty list.
  if (!manifest.trades.isEmpty()) json["trades"] = to_json(manifest.trades);
  return json;
}

TemplateService::TemplateService(QString templates_dir) : templates_dir_(std::move(templates_dir)) {
  // Uses the member, because the parameter has already been moved from.
  prepare_folder(templates_dir_);
}

// Drops the messages about unreadable templates; callers that want to show them use library().
QList<TemplateInfo> TemplateService::list_templates() const { return library().templates; }

TemplateLibrary TemplateService::library() const { return read_template_library(templates_dir_); }

TemplateLibrary read_template_library(const QString& templates_dir) {
  ScannedLibrary scanned = scan_library(templates_dir);
  TemplateLibrary library;
  for (const ScannedTemplate& one : scanned.templates) library.templates.append(one.info);
  library.unreadable = std::move(scanned.unreadable);
  return library;
}

QStringList TemplateService::categories() const {
  return distinct_values(list_templates(), [](const TemplateInfo& t) { return QStringList{t.category}; });
}

QStringList TemplateService::sections() const {
  return distinct_values(list_templates(), [](const TemplateInfo& t) { return t.sections; });
}

QStringList TemplateService::business_types() const {
  return distinct_values(list_templates(), [](const TemplateInfo& t) { return t.business_types; });
}

QStringList TemplateService::objectives() const {
  return distinct_values(list_templates(), [](const TemplateInfo& t) { return t.objectives; });
}

// Goes by the manifest alone and is therefore wider than the "Brand Ready" quality flag, which
// also asks for a brand layer.
QList<TemplateInfo> TemplateService::brand_ready_templates() const {
  QList<TemplateInfo> result;
  for (const TemplateInfo& info : list_templates()) {
    if (info.brand_friendly) result.append(info);
  }
  return result;
}

// Stricter than the flag: each brand layer must be present under its exact name, apart from
// surrounding spaces. A brand-friendly "flyer" with only "Brand Name" gives "flyer: missing Brand
// Logo, Brand Tagline". Complete templates add no line, and unreadable ones are not reported here.
QStringList TemplateService::built_in_brand_ready_audit() const {
  QStringList lines;
  for (const ScannedTemplate& scanned : scan_library(templates_dir_).templates) {
    if (!scanned.info.brand_friendly) continue;
    const QStringList present = cleaned(scanned.layer_names);
    QStringList missing;
    for (const QString& name : kBrandLayerNames) {
      if (!present.contains(name)) missing.append(name);
    }
    if (missing.isEmpty()) continue;
    std::sort(missing.begin(), missing.end(), code_point_less);
    lines.append(QStringLiteral("%1: missing %2").arg(scanned.info.template_id, missing.join(", ")));
  }
  return lines;
}

QString TemplateService::load_template_project_json(const QString& template_id) const {
  const QString path = QDir(template_folder(template_id)).filePath(kProjectFile);
  if (!is_file(path))
    throw FileNotFoundError(QCoreApplication::translate("Services", "Template file not found: %1").arg(path));
  // The text is returned without being parsed, so a design with broken JSON goes unnoticed until
  // the caller reads it.
  return QString::fromUtf8(read_file_bytes(path, MAX_PROJECT_FILE_BYTES));
}

void TemplateService::save_template_sections(const QString& template_id, const QStringList& sections) const {
  const QString path = QDir(template_folder(template_id)).filePath(kManifestFile);
  if (!is_file(path))
    throw FileNotFoundError(QCoreApplication::translate("Services", "Template file not found: %1").arg(path));
  // The whole manifest is read first so that its other fields are written back with the new
  // sections. If it cannot be read, the exception leaves before anything is written.
  TemplateManifest manifest = read_manifest_file(path, template_id + "/" + kManifestFile);
  manifest.sections.clear();
  // The first of several equal sections keeps its place: "Hero", " Hero ", "Footer" becomes
  // "Hero", "Footer". An empty list is allowed; the next scan then derives the sections from the
  // design.
  for (const QString& section : cleaned(sections)) {
    if (!manifest.sections.contains(section)) manifest.sections.append(section);
  }
  write_file_atomic(path, dump_indented(to_json(manifest), NonAscii::Escaped));
}

// Template ids are folder names and may come from hand-edited files: anything that
// would leave the templates folder is refused.
QString TemplateService::template_folder(const QString& template_id) const {
  // Loading and saving both build their paths from this result, so the check runs before any file
  // access. Whether the folder exists is not tested here; the callers test for the file they need.
  if (!is_plain_file_name(template_id))
    throw ValueError(QCoreApplication::translate("Services", "Not a template id: '%1'").arg(template_id));
  return QDir(templates_dir_).filePath(template_id);
}

}  // namespace maquetra
