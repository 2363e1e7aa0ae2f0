/*
 * Writes, reads and joins the JSON reports of batch runs. The writer streams: it puts out the head
 * of the object with its end cut off, appends items one at a time while counting them, and closes
 * the object with the counts, so finish() must come last and once. Reading works out the counts
 * and the number of missing items afresh from the items instead of taking the stored figures.
 * Joining checks that the reports belong to one run, then merges their items by index.
 */
#include "services/batch_report.h"

#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/record_reader.h"

namespace maquetra {

namespace {

// The keys a report's own fields may not use: the writer puts them after the fields.
const QStringList& reserved_keys() {
  static const QStringList keys = {"total", "shard", "shards", "missing", "items", "counts"};
  return keys;
}

bool known_status(const QString& status) {
  return status == QLatin1String(BatchStatus::Complete) || status == QLatin1String(BatchStatus::Incomplete) ||
         status == QLatin1String(BatchStatus::Skipped) || status == QLatin1String(BatchStatus::Failed);
}

// The start of a report up to its items: the fields, then the run's total and shard (or the
// shards and missing items of a joined report).
Json report_head(const BatchRun& run, const QStringList& shards, int missing) {
  Json head = run.fields;
  head["total"] = run.total;
  // A non-empty shard list marks a joined report; for a single run's report the value of `missing`
  // is not written.
  if (shards.isEmpty()) {
    head["shard"] = to_json(run.shard.text());
  } else {
    head["shards"] = to_json(shards);
    head["missing"] = missing;
  }
  return head;
}

}  // namespace

Json to_json(const BatchItem& item) {
  Json json{{"index", item.index}};
  if (item.line > 0) json["line"] = item.line;
  json["name"] = to_json(item.name);
  json["status"] = to_json(item.status);
  json["outputs"] = to_json(item.outputs);
  json["problems"] = to_json(item.problems);
  return json;
}

BatchItem read_batch_item(const Json& value) {
  return read_record(value, [](const Json& json, const std::string& path, FieldIssues& issues) {
    const RecordReader r(json, path, issues);
    BatchItem item;
    item.index = r.integer("index", 0, 1, 1 << 30);
    item.line = r.integer("line", 0, 0, 1 << 30);
    item.name = r.text("name");
    item.status = r.text("status", BatchStatus::Complete);
    // An unknown status has to be refused here, because BatchCounts::add passes over it silently
    // and the counts would no longer add up to the number of items.
    if (!known_status(item.status)) issues.add(child_path(path, "status"), "must be complete, incomplete, skipped or failed");
    item.outputs = r.text_list("outputs");
    item.problems = r.text_list("problems");
    return item;
  });
}

void BatchCounts::add(const QString& status) {
  if (status == QLatin1String(BatchStatus::Complete)) ++complete;
  if (status == QLatin1String(BatchStatus::Incomplete)) ++incomplete;
  if (status == QLatin1String(BatchStatus::Skipped)) ++skipped;
  if (status == QLatin1String(BatchStatus::Failed)) ++failed;
}

Json to_json(const BatchCounts& counts) {
  return Json{{"complete", counts.complete}, {"incomplete", counts.incomplete}, {"skipped", counts.skipped},
              {"failed", counts.failed}};
}

Shard Shard::parse(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('/'));
  bool index_ok = false;
  bool count_ok = false;
  const int index = parts.value(0).toInt(&index_ok);
  const int count = parts.value(1).toInt(&count_ok);
  // value() gives an empty string for an absent part, which toInt rejects, so "3" fails without
  // reading past the list. "2/5" is accepted; "0/5", "6/5" and "1/2/3" are not.
  if (parts.size() != 2 || !index_ok || !count_ok || count < 1 || count > 1000000 || index < 1 || index > count) {
    throw std::invalid_argument("--shard takes I/N, the I-th of N parts (1 <= I <= N), not '" + text.toStdString() + "'");
  }
  return {index, count};
}

struct BatchReportWriter::Impl {
  Impl(const QString& path, const Json& head) : output(path) {
    std::string text = dump_indented(head, NonAscii::Raw);
    // Cuts the closing brace and the blanks before it, leaving the object open. The head holds at
    // least "total", so the comma added next follows a member.
    text.erase(text.rfind('}'));  // reopened for the items
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    output.write(QByteArray::fromStdString(text + ",\n  \"items\": ["));
  }
  AtomicOutput output;
  BatchCounts counts;
  bool first = true;
};

BatchReportWriter::BatchReportWriter(const QString& path, const BatchRun& run, const QStringList& shards, int missing)
    : impl_(std::make_unique<Impl>(path, report_head(run, shards, missing))) {}

BatchReportWriter::~BatchReportWriter() = default;

void BatchReportWriter::add(const BatchItem& item) {
  impl_->counts.add(item.status);
  // The separator goes before an item, not after it, so no comma is left hanging whichever item
  // turns out to be the last.
  impl_->output.write(QByteArray::fromStdString((impl_->first ? "\n    " : ",\n    ") + dump_line(to_json(item))));
  impl_->first = false;
}

void BatchReportWriter::finish() {
  // With no items the bracket closes on the same line, giving "items": [].
  impl_->output.write(QByteArray::fromStdString((impl_->first ? "],\n  \"counts\": " : "\n  ],\n  \"counts\": ") +
                                                dump_line(to_json(impl_->counts)) + "\n}\n"));
  impl_->output.commit();
}

BatchReport read_batch_report(const QString& path) {
  const std::string source = QFileInfo(path).fileName().toStdString();
  try {
    const Json json = parse_json(read_file_bytes(path, 1LL << 30), source);
    if (!json.is_object() || !json.contains("items") || !json["items"].is_array() || !json.contains("total")) {
      throw ValueError("it is no report of a batch run");
    }
    BatchReport report;
    for (const auto& [key, value] : json.items()) {
      // Keys the writer produces itself are kept out of the fields, so that writing the report
      // again does not take them for the run's own.
      if (!reserved_keys().contains(QString::fromStdString(key))) report.run.fields[key] = value;
    }
    report.run.total = json["total"].is_number_integer() ? json["total"].get<int>() : 0;
    // A joined report has "shards" instead, and its run keeps the default shard 1/1.
    if (json.contains("shard") && json["shard"].is_string()) report.run.shard = Shard::parse(from_json_text(json["shard"]));
    if (json.contains("shards")) report.shards = read_record(json, [](const Json& v, const std::string& p, FieldIssues& i) {
      return RecordReader(v, p, i).text_list("shards");
    });
    for (const Json& item : json["items"]) {
      report.items.push_back(read_batch_item(item));
      report.counts.add(report.items.back().status);
    }
    // The total is that of the whole input, so a lone shard has missing items too: shard 1/3 of 10
    // holds items 1, 4, 7 and 10, and 6 are missing.
    report.missing = std::max(0, report.run.total - static_cast<int>(report.items.size()));
    return report;
  } catch (const std::invalid_argument& error) {
    // Shard::parse throws std::invalid_argument, meant for the command line; here it becomes a
    // ValueError naming the file.
    throw ValueError(QStringLiteral("Could not read the report %1: %2").arg(path, QString::fromUtf8(error.what())));
  } catch (const Error& error) {
    throw ValueError(QStringLiteral("Could not read the report %1: %2").arg(path, error.message()));
  }
}

BatchReport join_batch_reports(const QStringList& paths) {
  if (paths.isEmpty()) throw ValueError("No reports to join");
  BatchReport joined;
  std::vector<std::pair<BatchItem, QString>> items;  // with the report each came from
  for (const QString& path : paths) {
    BatchReport report = read_batch_report(path);
    // The address, not the text, tells the first entry, so the same path given again is still
    // treated as a further report.
    if (&path == &paths.front()) {
      // The first report sets the fields and the total that the others must match. Its shard comes
      // along but is not compared, since shards of one run differ in it.
      joined.run = report.run;
    } else if (report.run.fields != joined.run.fields || report.run.total != joined.run.total) {
      throw ValueError(QStringLiteral("%1 and %2 are reports of different runs").arg(paths.front(), path));
    }
    // A joined report passes on its own list, so joining can go in steps: 1/3 and 2/3 first, then
    // that result with 3/3.
    joined.shards += report.shards.isEmpty() ? QStringList{report.run.shard.text()} : report.shards;
    for (BatchItem& item : report.items) items.emplace_back(std::move(item), path);
  }
  // Sorting puts equal indexes side by side, so the loop below finds duplicates by looking one
  // item back. Being stable, it keeps the order of the paths for the error message.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first.index < b.first.index; });
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0 && items[i].first.index == items[i - 1].first.index) {
      throw ValueError(QStringLiteral("Item %1 is in both %2 and %3: join the reports of one run's shards")
                           .arg(items[i].first.index)
                           .arg(items[i - 1].second, items[i].second));
    }
    // Counted before the move below, which may empty the status. The int index survives the move
    // and is still there for the next comparison.
    joined.counts.add(items[i].first.status);
    joined.items.push_back(std::move(items[i].first));
  }
  joined.missing = std::max(0, joined.run.total - static_cast<int>(joined.items.size()));
  return joined;
}

void write_batch_report(const BatchReport& report, const QString& path) {
  // Only the run, shards, missing number and items are handed over; the writer counts the items
  // again itself.
  BatchReportWriter writer(path, report.run, report.shards, report.missing);
  for (const BatchItem& item : report.items) writer.add(item);
  writer.finish();
}

}  // namespace maquetra
