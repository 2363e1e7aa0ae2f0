#pragma once

// The service container of the widget benchmarks: built as start-up builds it, on the
// folders of a packaged run under a temporary folder.

#include <QTemporaryDir>
#include <memory>

#include "app/container.h"

namespace maquetra::test {

inline std::unique_ptr<Container> benchmark_container(const QTemporaryDir& root) {
  PathEnvironment env;
  env.kind = RunKind::Packaged;
  env.executable_dir = root.filePath("install");
  env.local_app_data = root.filePath("local");
  env.xdg_data_home = root.filePath("local");
  return build_container(AppPaths::ensure_for(env));
}

}  // namespace maquetra::test
