#pragma once

#include <QStringList>

// The bulk merge's commands of maquetra-cli, following the subcommand contract of
// app/cli/cli_command.h.
namespace maquetra {

inline constexpr char MERGE_COMMAND_SYNOPSIS[] =
    "merge PROJECT TABLE --out DIR [--format png|jpg|pdf|print-pdf|project] [--name \"{{Branch}}-{{row}}\"] "
    "[--shard I/N] [--jobs N] [--report FILE] [--skip-incomplete] [--link \"LAYER=COLUMN\"] [--page N] "
    "[--quality Q] [--transparent] [--json]";
inline constexpr char MERGE_REPORT_COMMAND_SYNOPSIS[] = "merge-report REPORT... [--out FILE] [--json]";

// Bulk creation: one output per row of a table (CSV or .xlsx). Exit status 0 when every
// row was complete, 3 when some were reported (written with placeholders kept, or skipped).
int run_merge_command(const QStringList& arguments);
// Joins the reports of a merge's shards: exit status 0 when they hold every row of the
// table and all were complete, 3 otherwise.
int run_merge_report_command(const QStringList& arguments);

// The exit status of a run whose rows were all complete, and of one with rows reported.
inline constexpr int MERGE_COMPLETE = 0;
inline constexpr int MERGE_REPORTED = 3;

}  // namespace maquetra
