#pragma once

#include <QByteArray>
#include <string>

#include "document/json.h"
#include "document/project_model.h"
#include "document/record_reader.h"

// The JSON form of the project document and of each of its records.
namespace maquetra {

// Readers: `path` names the value in error messages; problems go to `issues`.
GradientStopModel read_gradient_stop(const Json& value, const std::string& path, FieldIssues& issues);
GradientModel read_gradient(const Json& value, const std::string& path, FieldIssues& issues);
ShadowModel read_shadow(const Json& value, const std::string& path, FieldIssues& issues);
TextRunModel read_text_run(const Json& value, const std::string& path, FieldIssues& issues);
TabStopModel read_tab_stop(const Json& value, const std::string& path, FieldIssues& issues);
ParagraphModel read_paragraph(const Json& value, const std::string& path, FieldIssues& issues);
WrapAreaModel read_wrap_area(const Json& value, const std::string& path, FieldIssues& issues);
ObjectModel read_object(const Json& value, const std::string& path, FieldIssues& issues);
BackgroundModel read_background(const Json& value, const std::string& path, FieldIssues& issues);
CanvasModel read_canvas(const Json& value, const std::string& path, FieldIssues& issues);
LayerModel read_layer(const Json& value, const std::string& path, FieldIssues& issues);
GroupModel read_group(const Json& value, const std::string& path, FieldIssues& issues);
AssetModel read_asset(const Json& value, const std::string& path, FieldIssues& issues);
PageModel read_page(const Json& value, const std::string& path, FieldIssues& issues);
ProjectModel read_project(const Json& value, const std::string& path, FieldIssues& issues);

// Writers: every field, in declaration order, null for absent optional values.
Json to_json(const GradientStopModel& stop);
Json to_json(const GradientModel& gradient);
Json to_json(const ShadowModel& shadow);
// A run: its seven original keys always, the later ones only when set.
Json to_json(const TextRunModel& run);
Json to_json(const TabStopModel& tab);
// A paragraph: only the keys it sets.
Json to_json(const ParagraphModel& paragraph);
Json to_json(const WrapAreaModel& area);
Json to_json(const ObjectModel& object);
Json to_json(const BackgroundModel& background);
Json to_json(const CanvasModel& canvas);
Json to_json(const LayerModel& layer);
Json to_json(const GroupModel& group);
Json to_json(const AssetModel& asset);
Json to_json(const PageModel& page);
// The file form: the project's fields plus the page-1 `canvas` and `layers` mirror.
Json to_json(const ProjectModel& project);

// Whole-document reading: throws ValidationError listing every offending field, or
// JSONDecodeError for text that is not JSON.
ProjectModel project_from_json(const Json& value);
ProjectModel project_from_json_text(const QByteArray& text);
// Reads a project.json (a regular file of at most MAX_PROJECT_FILE_BYTES, not a link
// leading out of its folder) as above; also throws FileNotFoundError and OSError.
ProjectModel read_project_file(const QString& path);

// project.json and recovery snapshots: two-space indentation, non-ASCII as UTF-8.
std::string project_to_file_text(const ProjectModel& project);
// Undo snapshots: the same form without whitespace.
std::string project_to_compact_text(const ProjectModel& project);

}  // namespace maquetra
