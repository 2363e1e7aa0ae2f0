/*
 * Plans and runs the conversion of many files. plan_pub_batch turns sources into a list of
 * PubBatchFile with distinct outputs, and convert_pub_batch passes each one to a conversion such
 * as convert_pub_to_project and hands on the PubFileResult. PubBatchCounts tallies those results,
 * and the JSON functions carry them in and out as records. Planning only chooses names; folders
 * are first created when a file is converted.
 */
#include "importers/pub_batch.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>

#include "document/file_io.h"
#include "document/job_control.h"
#include "document/record_reader.h"
#include "services/project_files.h"

namespace maquetra {

namespace {

bool is_publisher_name(const QString& path) {
  return QFileInfo(path).suffix().compare(QLatin1String("pub"), Qt::CaseInsensitive) == 0;
}

// The Publisher files of a folder and all its subfolders, by their paths below it.
QStringList publisher_files_below(const QString& folder) {
  QStringList relative;
  const QDir root(folder);
  // Links to folders are not entered, so a link that points back up the tree cannot make the walk
  // endless.
  QDirIterator walk(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (walk.hasNext()) {
    const QString path = walk.next();
    if (is_publisher_name(path)) relative << root.relativeFilePath(path);
  }
  // The walk gives no fixed order. Sorting makes the plan repeatable, which matters because the
  // order decides which file gets a "_2".
  std::sort(relative.begin(), relative.end());
  return relative;
}

// `relative` without its extension, inside `out_dir`.
QString output_base(const QString& out_dir, const QString& relative) {
  // A bare name has the path ".", which is left out. Only the last extension goes:
  // "2019/menu.v2.pub" in "/out" becomes "/out/2019/menu.v2".
  const QFileInfo file(relative);
  const QString folder = file.path() == QLatin1String(".") ? QString() : file.path() + QLatin1Char('/');
  return QDir::cleanPath(QDir(out_dir).filePath(folder + file.completeBaseName()));
}

}  // namespace

std::vector<PubBatchFile> plan_pub_batch(const QStringList& sources, const QString& out_dir,
                                         const std::function<bool(const QString& output)>& taken) {
  std::vector<PubBatchFile> files;
  std::set<QString> seen;     // canonical paths of the files planned
  std::set<QString> outputs;  // outputs planned, lower-cased
  const QString out = QFileInfo(out_dir).absoluteFilePath();
  const auto add = [&](const QString& path, const QString& relative) {
    const QFileInfo file(path);
    // The canonical path resolves links, so one file reached in two ways is recognised. It is
    // empty when it cannot be resolved, and the absolute path then stands in. The first meeting
    // wins and its relative path decides the output.
    const QString canonical = file.canonicalFilePath();
    if (!seen.insert(canonical.isEmpty() ? file.absoluteFilePath() : canonical).second) return;
    const QString base = output_base(out, relative);
    QString output = base;
    // Tries the plain name, then "_2", "_3" and so on, always from `base`, until neither this
    // batch nor `taken` claims it. With "flyer.pub" planned, "Flyer.PUB" in the same folder
    // becomes "Flyer_2". An empty `taken` is allowed and skips that test.
    for (int n = 2; outputs.count(output.toLower()) != 0 || (taken && taken(output)); ++n)
      output = QStringLiteral("%1_%2").arg(base).arg(n);
    outputs.insert(output.toLower());
    files.push_back({file.absoluteFilePath(), relative, output});
  };
  for (const QString& source : sources) {
    const QFileInfo info(source);
    if (info.isDir()) {
      const QString folder = info.absoluteFilePath();
      for (const QString& relative : publisher_files_below(folder)) add(QDir(folder).filePath(relative), relative);
    } else if (info.isFile()) {
      add(source, info.fileName());
    } else {
      // One bad source abandons the whole plan, including the files already gathered.
      throw ValueError(
          QCoreApplication::translate("Importers", "%1 is neither a file nor a folder").arg(source));
    }
  }
  return files;
}

Json to_json(const PubFileResult& result) {
  return Json{{"source", to_json(result.source)},
              {"relative", to_json(result.relative)},
              {"status", to_json(result.status)},
              {"pages", result.pages},
              {"frames_placed", result.frames_placed},
              {"warnings", to_json(result.warnings)},
              {"limitations", to_json(result.limitations)},
              {"outputs", to_json(result.outputs)},
              {"error", result.error.isEmpty() ? Json(nullptr) : to_json(result.error)}};
}

// The counterpart of to_json above: the key names must match, and a new field has to be added in
// both places.
PubFileResult read_pub_file_result(const Json& value) {
  return read_record(value, [](const Json& json, const std::string& path, FieldIssues& issues) {
    const RecordReader fields(json, path, issues);
    PubFileResult result;
    result.source = fields.required_text("source");
    result.relative = fields.text("relative");
    result.status = fields.literal("status", PubFileStatus::Converted,
                                   {PubFileStatus::Converted, PubFileStatus::Limited, PubFileStatus::Failed});
    result.pages = fields.integer("pages", 0);
    result.frames_placed = fields.integer("frames_placed", 0);
    result.warnings = fields.text_list("warnings");
    result.limitations = fields.text_list("limitations");
    result.outputs = fields.text_list("outputs");
    // An empty error is written as null, and this turns null back into the empty string.
    result.error = fields.optional_text("error").value_or(QString());
    return result;
  });
}

PubFileResult pub_file_result(const PubBatchFile& file, const PubImportReport& report, const QStringList& outputs) {
  PubFileResult result;
  result.source = file.source;
  result.relative = file.relative;
  result.pages = report.pages;
  result.frames_placed = report.frames_placed;
  result.warnings = report.warnings;
  result.limitations = report.limitations;
  result.outputs = outputs;
  // The status starts as Converted and is never set to Failed here, since a report exists only
  // when the import went through.
  if (!report.limitations.isEmpty() || !report.warnings.isEmpty()) result.status = PubFileStatus::Limited;
  return result;
}

PubImportReport import_pub_to_project_folder(const QString& source, const QString& project_dir) {
  const QFileInfo target(project_dir);
  // exists() follows links and is false for a link whose target is gone, so links are tested
  // separately.
  if (target.exists() || target.isSymLink())
    throw ValueError(
        QCoreApplication::translate("Importers", "%1 exists already; choose a new folder").arg(project_dir));
  // The parent has to exist before the temporary folder can be made inside it.
  make_folder(target.absolutePath());
  // Written beside the target under a hidden name, so that the rename is one step on one
  // file system; a failure or cancel removes it with everything in it.
  QTemporaryDir partial(QDir(target.absolutePath()).filePath(QStringLiteral(".%1.part-XXXXXX").arg(target.fileName())));
  if (!partial.isValid())
    throw OSError(QCoreApplication::translate("Importers", "Could not create a folder in %1: %2")
                      .arg(target.absolutePath(), partial.errorString()));
  // The assets go inside the temporary folder so that the rename below moves them together with
  // the project.
  PubImportResult imported = import_pub(source, QDir(partial.path()).filePath(QStringLiteral("assets")),
                                        QFileInfo(source).completeBaseName());
  write_project_folder(imported.project, partial.path());
  // The rename never replaces a folder that appeared meanwhile.
  if (renameat2(AT_FDCWD, QFile::encodeName(partial.path()).constData(), AT_FDCWD,
                QFile::encodeName(target.absoluteFilePath()).constData(), RENAME_NOREPLACE) != 0) {
    throw OSError(QCoreApplication::translate("Importers", "Could not write %1: %2")
                      .arg(project_dir, QString::fromLocal8Bit(std::strerror(errno))));
  }
  // Only after the rename has succeeded: until here any exception must leave removal switched on,
  // so that the partial folder goes away.
  partial.setAutoRemove(false);
  return imported.report;
}

// The suffix is added here, after planning, so a `taken` callback that looks for earlier project
// folders has to add it itself. If the folder has appeared since planning, the import throws and
// convert_pub_batch records a failed file.
PubFileResult convert_pub_to_project(const PubBatchFile& file) {
  const QString folder = file.output + QLatin1String(PROJECT_FOLDER_SUFFIX);
  return pub_file_result(file, import_pub_to_project_folder(file.source, folder), {folder});
}

// Any status other than the failed and limited ones counts as converted, so total() equals the
// number of results added.
void PubBatchCounts::add(const PubFileResult& result) {
  if (result.failed()) {
    ++failed;
  } else if (result.status == QLatin1String(PubFileStatus::Limited)) {
    ++limited;
  } else {
    ++converted;
  }
}

Json to_json(const PubBatchCounts& counts) {
  return Json{{"converted", counts.converted}, {"limitations", counts.limited}, {"failed", counts.failed}};
}

QString summary_text(const PubBatchCounts& counts) {
  return QCoreApplication::translate("PubBatch", "%n file(s): %1 converted, %2 with limitations, %3 failed", nullptr,
                                     counts.total())
      .arg(counts.converted)
      .arg(counts.limited)
      .arg(counts.failed);
}

void convert_pub_batch(const std::vector<PubBatchFile>& files, const PubFileConversion& convert,
                       const PubResultHandler& done, const JobControl* control) {
  const int total = static_cast<int>(files.size());
  for (int i = 0; i < total; ++i) {
    const PubBatchFile& file = files[static_cast<size_t>(i)];
    // Outside the try block, so a cancel raised here leaves the loop directly.
    job_step(control, i, total, file.relative);
    PubFileResult result;
    try {
      result = convert(file);
    } catch (const CancelledError&) {
      // Caught ahead of the general handler, so that a cancel from inside `convert` ends the batch
      // and is not recorded as a failed file. `done` is not called for that file.
      throw;
    } catch (const std::exception& error) {
      // `convert` threw before its result was assigned, so `result` still holds defaults and the
      // file's identity has to be filled in. Pages stay 0 and the outputs empty.
      result.source = file.source;
      result.relative = file.relative;
      result.status = PubFileStatus::Failed;
      result.error = QString::fromUtf8(error.what());
    }
    // Also outside the try block: an exception from the handler ends the batch.
    done(result);
  }
  job_step(control, total, total);
}

}  // namespace maquetra
