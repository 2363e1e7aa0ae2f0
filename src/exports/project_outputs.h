#pragma once

#include <QString>
#include <QStringList>

namespace maquetra {

class JobControl;
struct ProjectModel;

// A project written out as files for people who only want to look at or print it: a batch
// conversion's PDFs or pictures.
enum class ProjectOutputFormat {
  ScreenPdf,  // every page in one PDF at 96 dpi
  PrintPdf,   // every page in one 300 dpi PDF with the default bleed and crop marks
  Png,        // one picture per page
};

// "pdf", "print-pdf" or "png"; std::invalid_argument (a usage error) otherwise.
ProjectOutputFormat project_output_format(const QString& name);

// The files a project of `pages` pages becomes, named after `base` (a path without its
// extension): "{base}.pdf"; or "{base}.png" for one page and "{base}-page-{n}.png" (n from
// 1) for more.
QStringList project_output_files(const QString& base, ProjectOutputFormat format, int pages);

// Writes the project's pages as the files project_output_files() names (each appears only
// once complete) and returns them. `control` is stepped between pages.
QStringList export_project_outputs(const ProjectModel& project, const QString& project_dir, const QString& asset_dir,
                                   ProjectOutputFormat format, const QString& base,
                                   const JobControl* control = nullptr);

}  // namespace maquetra
