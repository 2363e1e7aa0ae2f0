#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "document/json.h"

// The report of a batch command (a bulk merge of a table's rows, a conversion of many
// files): one JSON object holding the run's own fields (what it read, how it wrote, which
// shard of the input it took), then "items", one record per item in input order, then
// "counts". Reports of the shards of one input join into the report of the whole.
namespace maquetra {

namespace BatchStatus {
inline constexpr const char* Complete = "complete";      // written, nothing to report
inline constexpr const char* Incomplete = "incomplete";  // written, with problems
inline constexpr const char* Skipped = "skipped";        // not written because of its problems
inline constexpr const char* Failed = "failed";          // could not be written
}  // namespace BatchStatus

// What became of one item.
struct BatchItem {
  int index = 0;  // its place in the whole input, 1 for the first (a table's row number)
  int line = 0;   // where it stands in its file (a table's line or spreadsheet row); 0: not said
  QString name;   // its output's name
  QString status = BatchStatus::Complete;
  QStringList outputs;   // the files or folders written
  QStringList problems;  // what the user should know, fit to show
};

Json to_json(const BatchItem& item);
// Throws ValueError listing each field that does not read.
BatchItem read_batch_item(const Json& value);

struct BatchCounts {
  int complete = 0;
  int incomplete = 0;
  int skipped = 0;
  int failed = 0;

  void add(const QString& status);
  int total() const { return complete + incomplete + skipped + failed; }
  bool operator==(const BatchCounts&) const = default;
};
Json to_json(const BatchCounts& counts);

// Which part of an input a run takes: every `count`-th item starting at item `index` (1 for
// the first), so that `count` machines split one input without talking to each other.
struct Shard {
  int index = 1;
  int count = 1;

  bool takes(int item) const { return (item - index) % count == 0 && item >= index; }
  // How many of the first `total` items it takes.
  int size_of(int total) const { return total < index ? 0 : (total - index) / count + 1; }
  QString text() const { return QStringLiteral("%1/%2").arg(index).arg(count); }
  // "I/N" with 1 <= I <= N; std::invalid_argument (a usage error) otherwise.
  static Shard parse(const QString& text);
  bool operator==(const Shard&) const = default;
};

// The fields a report starts with: the command, what it read and how it wrote ("design",
// "table", "format", ...), in the order given, then "total" (the items of the whole input)
// and "shard".
struct BatchRun {
  Json fields = Json::object();
  int total = 0;
  Shard shard;
};

struct BatchReport {
  BatchRun run;
  std::vector<BatchItem> items;  // in input order
  BatchCounts counts;
  // The shards it joins (empty: it is one run's own report).
  QStringList shards;
  // Items of the input that no joined report holds.
  int missing = 0;
};

// A report written item by item as they are done, so memory does not grow with the number
// of items; the file appears once finish() has written it whole (AtomicOutput), and a run
// that stops part way leaves any earlier report as it was.
class BatchReportWriter {
 public:
  // `shards` and `missing` for a joined report (see BatchReport).
  BatchReportWriter(const QString& path, const BatchRun& run, const QStringList& shards = {}, int missing = 0);
  ~BatchReportWriter();
  void add(const BatchItem& item);
  void finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Reads a report written by BatchReportWriter (or a joined one). Throws ValueError naming
// the file when it is no such report.
BatchReport read_batch_report(const QString& path);
// The reports of one run's shards as one report: the items of all in input order, counts
// added up, `missing` the items none of them holds. Throws ValueError naming the files when
// they are reports of different runs (other fields than the shard) or two hold one item.
BatchReport join_batch_reports(const QStringList& paths);
// Writes a joined report in the same form.
void write_batch_report(const BatchReport& report, const QString& path);

}  // namespace maquetra
