#pragma once

#include "config/app_paths.h"

namespace maquetra {

// The record of every long-lived shared service, built once at start-up and lent to
// every window. Services join it as their subsystems are built.
struct Container {
  AppPaths paths;
};

// Works out and creates the folders, then builds the services in field order.
Container build_container();

}  // namespace maquetra
