#pragma once

#include <QString>
#include <memory>

#include "document/project_model.h"
#include "document/scratch_folder.h"

namespace maquetra {

// A design the command-line tools read from disk, with the folders its pictures come from.
struct DesignSource {
  ProjectModel project;
  QString project_dir;
  QString asset_dir;
  std::unique_ptr<ScratchFolder> scratch;  // the branded copy's assets when it is not saved
};

// The design `source` names, as read_design (services/project_files.h) reads it.
DesignSource load_design(const QString& source);

}  // namespace maquetra
