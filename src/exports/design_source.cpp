/*
 * Hands on what read_design returns, leaving the scratch folder null until branding needs one.
 */
#include "exports/design_source.h"

#include "services/project_files.h"

namespace maquetra {

DesignSource load_design(const QString& source) {
  DesignFiles files = read_design(source);
  return {std::move(files.project), files.project_dir, files.asset_dir, nullptr};
}

}  // namespace maquetra
