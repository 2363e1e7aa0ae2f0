#include "app/container.h"

namespace maquetra {

Container build_container() {
  Container container;
  container.paths = AppPaths::ensure_default();
  return container;
}

}  // namespace maquetra
