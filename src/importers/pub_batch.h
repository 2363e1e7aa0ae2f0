#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "document/json.h"
#include "importers/pub_import.h"

// Converting many Publisher files at once (an office's archive): which files a set of files
// and folders holds, where each one's output goes, and the loop that converts them one by
// one, reporting progress and stopping between files when cancelled. What one file becomes
// (a project folder, PDFs, pictures) is the caller's conversion.
namespace maquetra {

class JobControl;

// One Publisher file of a batch.
struct PubBatchFile {
  QString source;    // its absolute path
  QString relative;  // its path below the folder it was found in; its name when given itself
  QString output;    // where its output goes: an absolute path without any extension
};

// Every Publisher file (".pub" in any case) under `sources`, folders searched through all
// their subfolders, in the order given and within a folder by path; a file met twice is
// converted once. Each output keeps the file's folders below its source folder inside
// `out_dir` and is named after the file; a name that another file of the batch takes
// (letter case aside), or that `taken` says is in use (an earlier run's output), gets "_2",
// "_3", ... as project folders do. Throws ValueError naming a source that is neither a file
// nor a folder.
std::vector<PubBatchFile> plan_pub_batch(const QStringList& sources, const QString& out_dir,
                                         const std::function<bool(const QString& output)>& taken);

// What became of one file of a batch.
namespace PubFileStatus {
inline constexpr const char* Converted = "converted";
inline constexpr const char* Limited = "limitations";  // converted, with what did not come across
inline constexpr const char* Failed = "failed";
}  // namespace PubFileStatus

struct PubFileResult {
  QString source;
  QString relative;
  QString status = PubFileStatus::Converted;
  int pages = 0;
  int frames_placed = 0;
  QStringList warnings;
  QStringList limitations;
  QStringList outputs;  // the files and folders written
  QString error;        // why it failed, fit to show; empty unless it failed

  bool failed() const { return status == QLatin1String(PubFileStatus::Failed); }
};

Json to_json(const PubFileResult& result);
// Throws ValueError when `value` is no such record.
PubFileResult read_pub_file_result(const Json& value);

// The result of a file whose import gave `report`, written to `outputs`: converted with
// limitations when the report warns or names a limitation.
PubFileResult pub_file_result(const PubBatchFile& file, const PubImportReport& report, const QStringList& outputs);

// Imports `source` into a new project folder at `project_dir` (named after the file), which
// appears whole or not at all: the project is written into a hidden folder beside it and
// renamed into place once complete. Throws ValueError when `project_dir` exists already,
// the import's errors as import_pub throws them, OSError when it cannot be written.
PubImportReport import_pub_to_project_folder(const QString& source, const QString& project_dir);

// A file of a batch as a project folder: "{output}.maquetra", written as the function above
// writes it.
PubFileResult convert_pub_to_project(const PubBatchFile& file);

// Counts of a batch's results by status.
struct PubBatchCounts {
  int converted = 0;
  int limited = 0;
  int failed = 0;

  void add(const PubFileResult& result);
  int total() const { return converted + limited + failed; }
};
Json to_json(const PubBatchCounts& counts);
// "412 file(s): 380 converted, 20 with limitations, 12 failed"
QString summary_text(const PubBatchCounts& counts);

using PubFileConversion = std::function<PubFileResult(const PubBatchFile& file)>;
using PubResultHandler = std::function<void(const PubFileResult& result)>;

// Converts the files in order with `convert`, handing each result to `done` as it comes. A
// file whose conversion throws becomes a failed result with the error's message, and the
// others go on. `control` is stepped before each file with its relative path, and once more
// when all are done; a cancel stops the loop between files (CancelledError).
void convert_pub_batch(const std::vector<PubBatchFile>& files, const PubFileConversion& convert,
                       const PubResultHandler& done, const JobControl* control = nullptr);

}  // namespace maquetra
