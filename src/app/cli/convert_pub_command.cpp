/*
 * Converts Publisher files in bulk and reports on each. The options choose between two roles: a
 * parent that plans the outputs, and a child, given a plan file, that converts its share and
 * prints one JSON line per file. The parent gathers results by source path, whether they come from
 * children or from its own process, and files a lost child never reached go into another round.
 * Once all are settled it prints the output paths, the failures and a summary, and derives the
 * exit status from the failure count.
 */
#include "app/cli/convert_pub_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <map>
#include <optional>
#include <sched.h>
#include <stdexcept>
#include <unistd.h>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "document/json.h"
#include "document/scratch_folder.h"
#include "exports/project_outputs.h"
#include "importers/pub_batch.h"
#include "services/process_pool.h"
#include "storage/project_store.h"

namespace maquetra {

namespace {

constexpr char kHelp[] = R"(
Converts an archive of Publisher files: every .pub file under the given files and folders
(their subfolders too) becomes one output in DIR, in the folders it was found in below its
source. An output whose name another file takes, or that DIR holds already, gets "_2",
"_3", ...: nothing already there is replaced. A file that cannot be converted is reported
and the others go on.

  --out DIR      the folder of the outputs; created when missing
  --to F         project (default: a project folder NAME.maquetra per file), pdf (a PDF
                 of every page at 96 dpi), print-pdf (a 300 dpi PDF with bleed and crop
                 marks) or png (NAME.png, or NAME-page-N.png for each page)
  --jobs N       convert in N processes side by side (default: the processor cores this
                 process may use)
  --report FILE  write a JSON report: for each file its status (converted, limitations
                 or failed), pages, frames placed, warnings, limitations, outputs and error

The paths written go to standard output; on a terminal a progress line shows on standard
error, and the summary and every failure go there at the end.
Exit status: 0 every file converted, 3 some files failed, 1 nothing to convert or an
unusable source or folder, 2 a usage error.
)";

// A process pool's child converts the files of a plan file given by this option, printing
// each result as one line of JSON.
constexpr char kPlanOption[] = "plan";
// Files per child process: enough for the start of a process to count for little, few
// enough that the children finish together.
constexpr int kChunksPerJob = 4;
// Caps a share in a big batch, so that a progress of many thousand files is not tied to a few very
// long runs.
constexpr int kMaxChunk = 64;

enum class Target { Project, Outputs };

struct ConvertOptions {
  QStringList sources;
  QString out_dir;
  QString to = QStringLiteral("project");
  int jobs = 1;
  std::optional<QString> report;
  std::optional<QString> plan;
};

// Counts the processors the scheduler lets this process run on, so a run pinned to 2 of 16 cores
// gets 2 jobs by default. If the mask cannot be read, the processors online are counted instead.
// Either way the answer is at least 1, even when sysconf fails with -1.
int usable_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
}

ConvertOptions parse_options(const QStringList& arguments) {
  QCommandLineParser parser;
  // A word after a single dash is read as a long option, so "-out DIR" means the same as "--out
  // DIR" and not a cluster of one-letter options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const char* name : {"out", "to", "jobs", "report", kPlanOption})
    parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
  // The parser skips the first word as the program's name, so one is put in front. parse() only
  // returns false on an error, where process() would end the program itself; the exception leaves
  // the reporting to the dispatcher.
  if (!parser.parse(QStringList{QStringLiteral("maquetra-cli convert-pub")} + arguments))
    throw std::invalid_argument(parser.errorText().toStdString());
  ConvertOptions options;
  options.sources = parser.positionalArguments();
  options.out_dir = parser.value(QStringLiteral("out"));
  if (parser.isSet(QStringLiteral("to"))) options.to = parser.value(QStringLiteral("to"));
  if (options.to != QLatin1String("project")) project_output_format(options.to);  // a usage error when unknown
  // A child is given only the format and its plan, so it returns before the checks for sources and
  // the output folder, which would reject it.
  if (parser.isSet(QLatin1String(kPlanOption))) {
    options.plan = parser.value(QLatin1String(kPlanOption));
    return options;
  }
  if (options.sources.isEmpty()) throw std::invalid_argument("name the Publisher files or folders to convert");
  if (options.out_dir.isEmpty()) throw std::invalid_argument("--out DIR is required");
  options.jobs = usable_cores();
  if (parser.isSet(QStringLiteral("jobs"))) {
    bool ok = false;
    options.jobs = parser.value(QStringLiteral("jobs")).toInt(&ok);
    // Text that is no whole number clears `ok`; 0, negative numbers and anything above 256 fail
    // the range check.
    if (!ok || options.jobs < 1 || options.jobs > 256)
      throw std::invalid_argument("--jobs must be a whole number from 1 to 256");
  }
  if (parser.isSet(QStringLiteral("report"))) options.report = parser.value(QStringLiteral("report"));
  return options;
}

// The extensions an output of `to` is found under, to tell whether a name is taken.
QStringList output_suffixes(const QString& to) {
  if (to == QLatin1String("project")) return {QLatin1String(ProjectStore::kFolderSuffix)};
  // A picture output is either NAME.png or a numbered set, and looking for page 1 is enough to
  // notice a set.
  if (to == QLatin1String("png")) return {QStringLiteral(".png"), QStringLiteral("-page-1.png")};
  return {QStringLiteral(".pdf")};
}

PubFileResult convert_file(const PubBatchFile& file, const QString& to) {
  if (to == QLatin1String("project")) return convert_pub_to_project(file);
  // The project only lives as long as its pictures are needed for the pages.
  const ScratchFolder scratch;
  // The import and the export must be given the same assets folder. It lies in the scratch folder,
  // so the pages have to be written to file.output before this function returns.
  const QString assets = scratch.file_path(QStringLiteral("assets"));
  PubImportResult imported = import_pub(file.source, assets);
  const QStringList outputs = export_project_outputs(imported.project, scratch.path(), assets,
                                                     project_output_format(to), file.output);
  return pub_file_result(file, imported.report, outputs);
}

// The keys written here are the ones read_plan() looks up in the child; change both together.
Json plan_json(const std::vector<PubBatchFile>& files) {
  Json plan = Json::array();
  for (const PubBatchFile& file : files)
    plan.push_back(Json{{"source", to_json(file.source)}, {"relative", to_json(file.relative)}, {"output", to_json(file.output)}});
  return plan;
}

std::vector<PubBatchFile> read_plan(const QString& path) {
  const Json plan = parse_json(read_file_bytes(path));
  std::vector<PubBatchFile> files;
  for (const Json& item : plan) {
    files.push_back({from_json_text(item.at("source")), from_json_text(item.at("relative")),
                     from_json_text(item.at("output"))});
  }
  return files;
}

// A child of the pool: its share of the files, one result line each.
int run_plan(const ConvertOptions& options) {
  // Returns 0 even when files failed, because a failure travels in its result line and the parent
  // does the counting.
  convert_pub_batch(
      read_plan(*options.plan), [&](const PubBatchFile& file) { return convert_file(file, options.to); },
      [](const PubFileResult& result) {
        std::printf("%s\n", dump_line(to_json(result)).c_str());
        // Standard output is a pipe here and would be buffered in blocks. Flushing after each line
        // means the results already made survive if a later file crashes this process, and the
        // parent's progress keeps moving.
        std::fflush(stdout);
      });
  return 0;
}

// "37 of 412 · SampleBrochure.pub", rewritten in place on a terminal; nothing elsewhere.
class ProgressLine {
 public:
  // Decided once: when standard error goes to a file or a pipe, no control sequences are written
  // into it.
  ProgressLine() : shown_(isatty(STDERR_FILENO) != 0) {}
  ~ProgressLine() { finish(); }
  void show(int number, int total, const QString& name) {
    if (!shown_) return;
    // Returns to the first column and clears to the end of the line before writing, so a short
    // name leaves no tail of a longer one behind.
    std::fprintf(stderr, "\r\033[K%d of %d \u00b7 %s", number, total, name.toUtf8().constData());
    std::fflush(stderr);
    dirty_ = true;
  }
  void finish() {
    // Clears the line only if something was shown. Calling it again does nothing, so the
    // destructor may follow an explicit call.
    if (dirty_) std::fputs("\r\033[K", stderr);
    dirty_ = false;
  }

 private:
  bool shown_;
  bool dirty_ = false;
};

// The results of every file, in plan order, however the conversion was spread out.
class BatchResults {
 public:
  explicit BatchResults(const std::vector<PubBatchFile>& files) {
    // Maps each source path to its place in the plan, since a child's result line carries the path
    // but not the place.
    for (size_t i = 0; i < files.size(); ++i) index_.emplace(files[i].source, i);
  }
  void add(const PubFileResult& result) {
    // A result whose source is not in the plan is ignored; a second result for the same file
    // replaces the first and does not raise the count.
    if (const auto found = index_.find(result.source); found != index_.end()) results_[found->second] = result;
  }
  bool has(size_t i) const { return results_.count(i) != 0; }
  size_t done() const { return results_.size(); }
  std::vector<PubFileResult> in_order() const {
    std::vector<PubFileResult> ordered;
    // The map is sorted by plan index, so results that arrived as 2, 0, 1 come out as 0, 1, 2.
    for (const auto& [index, result] : results_) ordered.push_back(result);
    return ordered;
  }

 private:
  std::map<QString, size_t> index_;
  std::map<size_t, PubFileResult> results_;
};

// The files spread over child processes of this program, `jobs` at a time. A child that
// ends early (a file that crashes the reader) costs that file only: it is reported as
// failed, and the rest of the child's share is converted again.
void convert_in_children(const std::vector<PubBatchFile>& files, const ConvertOptions& options, BatchResults& results,
                         ProgressLine& progress) {
  // Holds the plan files, so it must stay until the last round's children have read theirs.
  const ScratchFolder plans;
  const int total = static_cast<int>(files.size());
  std::vector<size_t> pending(files.size());
  for (size_t i = 0; i < files.size(); ++i) pending[i] = i;
  int plan_number = 0;
  // Each round ends with every file of a share either settled or pending again, and a share with
  // gaps has at least one file marked as failed. So the pending list shrinks each time and the
  // loop ends.
  while (!pending.empty()) {
    const size_t done_before = results.done();
    // With 412 files and 8 jobs, 412 / (8 * 4) gives 12 files a share and so 35 shares, the last
    // with 4 files. With 10 files the division gives 0, raised to 1; 10000 files and 4 jobs give
    // 625, cut to 64.
    const int chunk = std::clamp(static_cast<int>(pending.size()) / (options.jobs * kChunksPerJob), 1, kMaxChunk);
    std::vector<std::vector<size_t>> shares;
    std::vector<QStringList> runs;
    for (size_t start = 0; start < pending.size(); start += static_cast<size_t>(chunk)) {
      std::vector<size_t> share(pending.begin() + static_cast<std::ptrdiff_t>(start),
                                pending.begin() + static_cast<std::ptrdiff_t>(std::min(pending.size(), start + chunk)));
      std::vector<PubBatchFile> share_files;
      for (const size_t i : share) share_files.push_back(files[i]);
      // The number keeps counting across rounds, so no plan overwrites an earlier one.
      const QString plan = plans.file_path(QStringLiteral("plan-%1.json").arg(++plan_number));
      write_file_atomic(plan, dump_line(plan_json(share_files)), Durability::Scratch);
      // These words lead the child through the same command and parser as a user's call; the plan
      // option is what sends it to run_plan().
      runs.push_back({QStringLiteral("convert-pub"), QStringLiteral("--to"), options.to,
                      QStringLiteral("--%1").arg(QLatin1String(kPlanOption)), plan});
      shares.push_back(std::move(share));
    }
    // One text per run, at the same index as its share, because callbacks name a child by its
    // number.
    std::vector<QString> messages(runs.size());
    ProcessPoolCallbacks callbacks;
    callbacks.on_output = [&](int, const QString& line) {
      try {
        const PubFileResult result = read_pub_file_result(parse_json(line.toUtf8()));
        results.add(result);
        progress.show(static_cast<int>(results.done()), total, result.relative);
      } catch (const std::exception&) {
        // not a result line: nothing of a child's own output is lost, it is told below
      }
    };
    callbacks.on_message = [&](int child, const QString& line) { messages[static_cast<size_t>(child)] += line + '\n'; };
    // The callbacks refer to this round's locals, and the results and messages they gather are
    // what the sorting below works on. The program started is this executable itself.
    run_process_pool(QCoreApplication::applicationFilePath(), runs, options.jobs, callbacks);
    // When no child got anywhere (the program cannot run), nothing is tried again.
    const bool stuck = results.done() == done_before;
    // The indexes of this round live on in `shares`, so the list can be refilled with what needs
    // another try.
    pending.clear();
    for (size_t r = 0; r < shares.size(); ++r) {
      bool lost = false;
      for (const size_t i : shares[r]) {
        if (results.has(i)) continue;
        // If a share of 12 files brought back results for the first 5, the sixth is blamed and the
        // other 6 are tried again. This relies on a child working through its plan in order. When
        // the whole round brought no result, every file without one is marked as failed instead.
        if (!lost || stuck) {
          // The file it was converting when it ended.
          lost = true;
          PubFileResult failed;
          failed.source = files[i].source;
          failed.relative = files[i].relative;
          failed.status = PubFileStatus::Failed;
          // Takes the last line of what the child said, after trimming, as the likeliest reason:
          // from "note" and "out of memory" on two lines it keeps "out of memory".
          const QString reason = messages[r].trimmed().section(QLatin1Char('\n'), -1);
          failed.error = reason.isEmpty() ? QStringLiteral("The converter stopped while reading this file")
                                          : QStringLiteral("The converter stopped while reading this file: %1").arg(reason);
          results.add(failed);
        } else {
          pending.push_back(i);
        }
      }
    }
  }
}

void write_report(const QString& path, const ConvertOptions& options, const std::vector<PubFileResult>& results,
                  const PubBatchCounts& counts) {
  Json files = Json::array();
  for (const PubFileResult& result : results) files.push_back(to_json(result));
  // The output folder is made absolute, so the report can be read from another working directory;
  // the sources are recorded as they were given.
  const Json report{{"command", "convert-pub"},
                    {"to", to_json(options.to)},
                    {"out", to_json(QFileInfo(options.out_dir).absoluteFilePath())},
                    {"sources", to_json(options.sources)},
                    {"files", files},
                    {"counts", to_json(counts)}};
  write_file_atomic(path, dump_indented(report, NonAscii::Raw) + "\n");
}

int run_batch(const ConvertOptions& options) {
  const QStringList suffixes = output_suffixes(options.to);
  const std::vector<PubBatchFile> files =
      plan_pub_batch(options.sources, options.out_dir, [&](const QString& output) {
        return std::any_of(suffixes.begin(), suffixes.end(),
                           [&](const QString& suffix) { return QFileInfo::exists(output + suffix); });
      });
  // Checked before the output folder is made, so a run with nothing to convert does not leave an
  // empty one.
  if (files.empty()) throw ValueError(QStringLiteral("No Publisher (.pub) files under %1").arg(options.sources.join(QStringLiteral(", "))));
  make_folder(options.out_dir);
  BatchResults results(files);
  {
    // The inner block ends the progress line's life here, which clears it from the terminal before
    // paths and failures are printed.
    ProgressLine progress;
    // With one job or a single file there is nothing to spread, so the conversion runs in this
    // process and saves starting children.
    if (options.jobs > 1 && files.size() > 1) {
      convert_in_children(files, options, results, progress);
    } else {
      const JobControl control([&](int done, int total, const QString& name) {
        // `done` counts finished files, so 36 of 412 is shown as "37 of 412", the file now being
        // worked on. The closing report, where both are equal, has no next file to show.
        if (done < total) progress.show(done + 1, total, name);
      });
      convert_pub_batch(
          files, [&](const PubBatchFile& file) { return convert_file(file, options.to); },
          [&](const PubFileResult& result) { results.add(result); }, &control);
    }
  }
  const std::vector<PubFileResult> ordered = results.in_order();
  PubBatchCounts counts;
  for (const PubFileResult& result : ordered) {
    counts.add(result);
    for (const QString& output : result.outputs) std::printf("%s\n", output.toUtf8().constData());
  }
  // Pushes the paths out before the failures are written, so they keep this order when both
  // streams go to the same place.
  std::fflush(stdout);
  for (const PubFileResult& result : ordered) {
    if (result.failed()) std::fprintf(stderr, "Failed: %s: %s\n", result.relative.toUtf8().constData(), result.error.toUtf8().constData());
  }
  if (options.report) write_report(*options.report, options, ordered, counts);
  std::fprintf(stderr, "Converted %s\n", summary_text(counts).toUtf8().constData());
  // A partly failed batch still prints, reports and counts everything first; only the status tells
  // a script that files are missing.
  return counts.failed > 0 ? 3 : 0;
}

}  // namespace

int run_convert_pub_command(const QStringList& arguments) {
  // Looked for before parsing, so help is given even when other arguments are missing or wrong.
  if (arguments.contains(QStringLiteral("--help"))) {
    // The help text opens with a line break, which the + 1 skips because the format already ends
    // the usage line.
    std::printf("usage: maquetra-cli %s\n%s", CONVERT_PUB_COMMAND_SYNOPSIS, kHelp + 1);
    return 0;
  }
  const ConvertOptions options = parse_options(arguments);
  return options.plan ? run_plan(options) : run_batch(options);
}

}  // namespace maquetra
