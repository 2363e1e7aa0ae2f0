#pragma once

#include <memory>

#include "config/app_paths.h"
#include "ui/container.h"

namespace maquetra {

// Works out and creates the folders, then builds the services in field order.
std::unique_ptr<Container> build_container();
// The same on given folders (used by build_container and by tests).
std::unique_ptr<Container> build_container(const AppPaths& paths);

}  // namespace maquetra
