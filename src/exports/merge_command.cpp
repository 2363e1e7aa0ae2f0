/*
 * Runs the two commands that merge a table into a design and that join the reports of such merges.
 * A merge is parsed, its design loaded and its links resolved; then it runs either in this
 * process, row by row, or as several worker processes of the same program. Workers get an ordinary
 * merge command line with a narrower shard and a report file, and the parent joins those reports.
 * Both ways end in finish_merge, which prints the counts and sets the outcome. The parent and its
 * workers share text conventions, so the printed lines and the accepted options have to change
 * together.
 */
#include "exports/merge_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "document/errors.h"
#include "document/job_control.h"
#include "exports/bulk_merge.h"
#include "exports/design_source.h"
#include "services/batch_report.h"
#include "services/command_line.h"
#include "services/process_pool.h"

namespace maquetra {

namespace {

// Starts with a line break, which leaves a blank line under the usage line. The defaults and
// ranges named here are set in parse_merge and must be kept in step with it.
constexpr char MERGE_HELP[] = R"(
Bulk creation: writes one output per row of a table, each the design with the row's values.
PROJECT is a project folder, its project.json file, or a template folder. TABLE is a CSV
file (commas, semicolons, tabs or vertical bars; UTF-8, UTF-16 or Windows-1252) or an .xlsx
workbook (its first sheet; formulas by their saved results); its first row names the columns.

In the design, {{Column}} in a text takes the row's cell; an image layer named {{Column}}
takes the picture file the cell names (relative to the table's folder, or absolute); a
shape or icon layer named {{Column}}, or a colour field holding {{Column}}, takes a #RRGGBB
cell. {{row}} is the row's number.

  --out DIR           the folder of the outputs; created when missing
  --format F          png (default), jpg, pdf (every page at 96 dpi), print-pdf (every
                      page at 300 dpi with bleed and crop marks) or project (a project
                      folder per row)
  --name PATTERN      the outputs' names, e.g. "{{Branch}}-{{row}}" (default: the
                      design's name and the row number); a name an earlier row took gets
                      "-{row}" appended
  --shard I/N         only every N-th row, starting at row I: N machines or processes
                      split one table without coordination; join their reports with
                      merge-report
  --jobs N            run N processes side by side (default 1)
  --report FILE       write a JSON report: every row with its outputs and problems
  --skip-incomplete   rows with an empty cell, a missing picture or a bad colour are not
                      written (they are written with the placeholder kept otherwise)
  --link LAYER=COLUMN a layer (by name) takes the column without being renamed: an image
                      its picture, a shape its fill, an icon its tint, a text its colour;
                      may be given more than once
  --page N            png and jpg: the page to write, 1 for the first (default: the page
                      the design was saved on)
  --quality Q         jpg quality, 0 to 100 (default 92)
  --transparent       png: only the design's objects have pixels
  --json              print one JSON line with the counts instead of the outputs' paths

Each written output's path goes to standard output, each problem to standard error.
Exit status: 0 every row complete, 3 some rows reported, 1 an error in the input or a
row that could not be written, 2 a usage error.
)";

constexpr char MERGE_REPORT_HELP[] = R"(
Joins the reports (--report) of a merge's shards into one: every row in order, the counts
added up, and the rows no report holds counted as missing. Prints the counts and every row
with problems.

  --out FILE   write the joined report there
  --json       print one JSON line with the counts instead

Exit status: 0 when the reports hold every row of the table and all were complete, 3 when
rows are missing or were reported, 1 when a report does not read or the reports are of
different runs.
)";

// The command line once parsed. The links stay as typed, because resolving them needs the loaded
// design and because workers are handed the same words.
struct MergeCommand {
  QString design_path;
  BulkMergeSettings settings;
  QStringList link_words;
  int jobs = 1;
  std::optional<QString> report;
  bool json = false;
};

// Checks what can be judged without opening the design or the table, and throws on wrong usage, so
// a mistyped option stops the command before any file is read.
MergeCommand parse_merge(const CommandLine& line) {
  MergeCommand command;
  const QStringList words = line.exact_positionals({"PROJECT", "TABLE"});
  command.design_path = words[0];
  BulkMergeSettings& settings = command.settings;
  settings.table_path = words[1];
  // Made absolute here, since worker_arguments passes it on unchanged.
  settings.out_dir = QFileInfo(line.required("out")).absoluteFilePath();
  settings.merge.name_pattern = line.value("name").value_or(QString());
  if (const std::optional<QString> shard = line.value("shard")) settings.shard = Shard::parse(*shard);
  settings.skip_incomplete = line.flag("skip-incomplete");
  settings.quality = line.whole_number("quality", 0, 100).value_or(92);
  settings.transparent = line.flag("transparent");
  // Users count pages from 1, the settings from 0: "--page 3" becomes 2. With no option, 0 - 1
  // gives -1, which stands for no page chosen.
  settings.page = line.whole_number("page", 1, 1 << 20).value_or(0) - 1;
  command.jobs = line.whole_number("jobs", 1, 256).value_or(1);
  command.report = line.value("report");
  command.json = line.flag("json");
  command.link_words = line.values("link");
  for (const QString& word : command.link_words) {
    // Needs an equals sign with something other than spaces before it: "=Photo" is refused.
    // Whether the layer exists is settled later, in resolve_links.
    if (!word.contains(QLatin1Char('=')) || word.section(QLatin1Char('='), 0, 0).trimmed().isEmpty()) {
      throw std::invalid_argument("--link takes LAYER=COLUMN, not '" + word.toStdString() + "'");
    }
  }
  settings.format = merge_format(line.value("format").value_or(QStringLiteral("png")));
  // Has to follow the line that sets the format.
  if (settings.transparent && settings.format != MergeFormat::Png) throw std::invalid_argument("--transparent applies to --format png only");
  return command;
}

// "LAYER=COLUMN": the first layer of that name (or id) on any page.
std::vector<MergeLink> resolve_links(const ProjectModel& project, const QStringList& words) {
  std::vector<MergeLink> links;
  for (const QString& word : words) {
    const QString layer_name = word.section(QLatin1Char('='), 0, 0).trimmed();
    // Everything after the first equals sign is the column, so "Logo=A=B" links the layer "Logo"
    // to the column "A=B".
    const QString column = word.section(QLatin1Char('='), 1).trimmed();
    const LayerModel* found = nullptr;
    for (const auto& [page, layer] : project.all_layers()) {
      // The loop runs on after a match, but the null test keeps the first one.
      if (found == nullptr && (layer->name == layer_name || layer->id == layer_name)) found = layer;
    }
    // Thrown before any row is written or any worker started, as the links are resolved ahead of
    // both.
    if (found == nullptr) throw ValueError(QStringLiteral("The design has no layer named \"%1\" (--link)").arg(layer_name));
    // The link holds the layer's id even when it was found by name, so later layers of the same
    // name are not meant.
    links.push_back({found->id, column});
  }
  return links;
}

// Outputs go to standard output and problems to standard error, so a script can read the paths
// alone. With json the paths are left out, but the problems are still printed.
void print_item(const BatchItem& item, bool json) {
  if (!json) {
    for (const QString& output : item.outputs) std::printf("%s\n", output.toUtf8().constData());
    // Flushed after each row, since output to a pipe is otherwise held back in a buffer. A parent
    // run reads its workers this way.
    std::fflush(stdout);
  }
  for (const QString& problem : item.problems) {
    std::fprintf(stderr, "Row %d (line %d)%s: %s\n", item.index, item.line,
                 item.status == QLatin1String(BatchStatus::Skipped) ? " skipped" : "", problem.toUtf8().constData());
  }
}

// The exit status of a merge with these counts: a row that could not be written is an
// error of its own.
int finish_merge(const BatchCounts& counts, const std::optional<QString>& report, bool json) {
  // run_merge_jobs recognises a worker's line by its opening "Merged " and drops it; change the
  // wording in both places.
  std::fprintf(stderr, "Merged %d row(s): %d complete, %d incomplete, %d skipped, %d failed\n", counts.total(),
               counts.complete, counts.incomplete, counts.skipped, counts.failed);
  if (json) {
    std::printf("%s\n", dump_line(Json{{"command", "merge"}, {"counts", to_json(counts)}, {"report", to_json(report)}}).c_str());
  }
  // Comes after the printing, so the counts are shown even when the merge ends in an error.
  if (counts.failed > 0) {
    throw OSError(QStringLiteral("%1 row(s) could not be written%2")
                      .arg(counts.failed)
                      .arg(report ? QStringLiteral(": see %1").arg(*report) : QString()));
  }
  // Ten rows with one skipped give MERGE_REPORTED, and ten complete rows MERGE_COMPLETE. Failed
  // rows never get this far.
  return counts.incomplete + counts.skipped > 0 ? MERGE_REPORTED : MERGE_COMPLETE;
}

// The words a worker process of --jobs runs: the same merge of its own shard, with a report.
QStringList worker_arguments(const MergeCommand& command, const Shard& shard, const QString& report) {
  // Leaves out --jobs, so that a worker does its rows itself and does not start workers of its
  // own. The design and table paths are made absolute here.
  const BulkMergeSettings& settings = command.settings;
  QStringList words = {QStringLiteral("merge"), QFileInfo(command.design_path).absoluteFilePath(),
                       QFileInfo(settings.table_path).absoluteFilePath(), QStringLiteral("--out"), settings.out_dir,
                       QStringLiteral("--format"), merge_format_name(settings.format), QStringLiteral("--shard"),
                       shard.text(), QStringLiteral("--report"), report, QStringLiteral("--quality"),
                       QString::number(settings.quality)};
  if (!settings.merge.name_pattern.isEmpty()) words << QStringLiteral("--name") << settings.merge.name_pattern;
  // Undoes the subtraction in parse_merge: a stored 2 is passed as 3, and -1 is not passed at all.
  if (settings.page >= 0) words << QStringLiteral("--page") << QString::number(settings.page + 1);
  if (settings.skip_incomplete) words << QStringLiteral("--skip-incomplete");
  if (settings.transparent) words << QStringLiteral("--transparent");
  if (command.json) words << QStringLiteral("--json");
  // Passed as typed; each worker resolves them against the design it loads.
  for (const QString& link : command.link_words) words << QStringLiteral("--link") << link;
  return words;
}

// --jobs N: the shard split again among N processes of this program, each writing a report
// of its own; their reports are joined into this run's.
int run_merge_jobs(const MergeCommand& command, const MergeDesign& design, const JobControl& progress) {
  const BulkMergeSettings& settings = command.settings;
  const int rows = count_table_rows(settings.table_path);
  // Checked once here, before any worker starts. This is the only use of `design` in this
  // function, because the workers load their own.
  bulk_merge_plan(design, settings, open_table(settings.table_path)->header()).check();
  const int total = settings.shard.size_of(rows);
  // No more workers than rows: 3 rows with --jobs 8 start 3. With no rows one worker still runs,
  // so that there is a report to join.
  const int workers = std::clamp(total, 1, command.jobs);
  // The folder is deleted when this function ends, so the workers' reports have to be joined
  // before then.
  QTemporaryDir scratch;
  if (!scratch.isValid()) throw OSError(QStringLiteral("Could not create a temporary folder"));
  std::vector<QStringList> runs;
  QStringList reports;
  for (int k = 0; k < workers; ++k) {
    // Splits this run's rows without overlap. Index 1 of count 3 with two workers becomes indexes
    // 1 and 4, both of count 6: every third row is now every sixth row, from two starting points.
    const Shard shard{settings.shard.index + k * settings.shard.count, settings.shard.count * workers};
    reports << scratch.filePath(QStringLiteral("worker-%1.json").arg(k + 1));
    runs.push_back(worker_arguments(command, shard, reports.back()));
  }
  // The latest count from each worker, by its position in `runs`.
  std::vector<int> done(runs.size(), 0);
  ProcessPoolCallbacks callbacks;
  callbacks.on_output = [&command](int, const QString& line) {
    if (command.json) return;  // each worker's JSON line; this run prints its own
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
  };
  callbacks.on_message = [](int, const QString& line) {
    if (line.startsWith(QLatin1String("Merged "))) return;  // each worker's own count
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  };
  callbacks.on_progress = [&](int child, int child_done, int, const QString& text) {
    // Stored and not added, because a worker sends its running total. If the counts are 3 and 2
    // and the first worker then sends 4, the sum is 6.
    done[static_cast<size_t>(child)] = child_done;
    int sum = 0;
    for (const int d : done) sum += d;
    progress.report(sum, total, text);
  };
  const std::vector<int> statuses = run_process_pool(QCoreApplication::applicationFilePath(), runs, workers, callbacks);
  QStringList written;
  for (size_t k = 0; k < statuses.size(); ++k) {
    // The report decides, not the exit status: a worker whose rows had problems also ends with a
    // status other than 0, yet its report holds those rows and can be joined.
    if (QFileInfo::exists(reports[static_cast<qsizetype>(k)])) {
      written << reports[static_cast<qsizetype>(k)];
    } else {
      throw OSError(QStringLiteral("Worker %1 of %2 stopped (exit status %3) before writing its report")
                        .arg(k + 1)
                        .arg(workers)
                        .arg(statuses[k]));
    }
  }
  BatchReport joined = join_batch_reports(written);
  if (command.report) {
    // The joined report still describes the workers' shards and temporary paths. It is given this
    // run's shard and fields, so that it reads like one from a single process and can be joined
    // with those of other shards.
    joined.run.shard = settings.shard;
    joined.run.fields = bulk_merge_fields(command.design_path, settings);
    joined.shards.clear();
    write_batch_report(joined, *command.report);
  }
  // Follows the writing of the report, because it throws when rows failed.
  return finish_merge(joined.counts, command.report, command.json);
}

}  // namespace

int run_merge_command(const QStringList& arguments) {
  const CommandLine line(QStringLiteral("merge"), arguments,
                         options_with_values({"out", "format", "name", "shard", "jobs", "report", "link", "page", "quality"}) +
                             flags({"skip-incomplete", "transparent"}));
  // Asked before parsing, which would otherwise complain about the missing PROJECT and TABLE.
  if (line.wants_help()) {
    std::printf("usage: maquetra-cli %s\n%s", MERGE_COMMAND_SYNOPSIS, MERGE_HELP);
    return 0;
  }
  MergeCommand command = parse_merge(line);
  const DesignSource source = load_design(command.design_path);
  command.settings.merge.links = resolve_links(source.project, command.link_words);
  // Holds a pointer into `source`, which therefore has to live until the merge is over.
  const MergeDesign design{&source.project, source.project_dir, source.asset_dir};
  const JobControl progress(command_progress(QStringLiteral("Merging row")));
  // Leaves before the report writer below is opened, as the parallel run writes the joined report
  // itself.
  if (command.jobs > 1) return run_merge_jobs(command, design, progress);

  std::optional<BatchReportWriter> report;
  if (command.report) {
    // The row count is that of the whole table and not of the shard, which lets merge-report tell
    // how many rows are missing.
    report.emplace(*command.report, BatchRun{bulk_merge_fields(command.design_path, command.settings),
                                             count_table_rows(command.settings.table_path), command.settings.shard});
  }
  // Called with each row's result as the merge goes on: the row is printed, then added to the
  // report.
  const BatchCounts counts = run_bulk_merge(design, command.settings, [&](const BatchItem& item) {
    print_item(item, command.json);
    if (report) report->add(item);
  }, &progress);
  // Has to come before finish_merge, which throws on failed rows and would leave the report
  // unfinished.
  if (report) report->finish();
  return finish_merge(counts, command.report, command.json);
}

// Joins the reports first and saves the result before printing, so that the file is there whatever
// becomes of the output.
int run_merge_report_command(const QStringList& arguments) {
  const CommandLine line(QStringLiteral("merge-report"), arguments, options_with_values({"out"}));
  if (line.wants_help()) {
    std::printf("usage: maquetra-cli %s\n%s", MERGE_REPORT_COMMAND_SYNOPSIS, MERGE_REPORT_HELP);
    return 0;
  }
  const QStringList paths = line.positionals();
  if (paths.isEmpty()) throw std::invalid_argument("missing REPORT");
  const BatchReport joined = join_batch_reports(paths);
  if (const std::optional<QString> out = line.value("out")) write_batch_report(joined, *out);
  const BatchCounts& counts = joined.counts;
  if (line.flag("json")) {
    std::printf("%s\n", dump_line(Json{{"command", "merge-report"}, {"total", joined.run.total},
                                       {"missing", joined.missing}, {"counts", to_json(counts)},
                                       {"shards", to_json(joined.shards)}}).c_str());
  } else {
    std::printf("%d row(s) in the table: %d complete, %d incomplete, %d skipped, %d failed, %d missing\n",
                joined.run.total, counts.complete, counts.incomplete, counts.skipped, counts.failed, joined.missing);
    for (const BatchItem& item : joined.items) {
      for (const QString& problem : item.problems) {
        std::printf("Row %d (line %d), %s: %s\n", item.index, item.line, item.status.toUtf8().constData(),
                    problem.toUtf8().constData());
      }
    }
  }
  // Both tests count: with 10 rows, 9 complete, 1 failed and none missing, the result is
  // MERGE_REPORTED. Unlike in a merge, failed rows are not thrown as an error here.
  const bool whole = joined.missing == 0 && counts.complete == joined.run.total;
  return whole ? MERGE_COMPLETE : MERGE_REPORTED;
}

}  // namespace maquetra
