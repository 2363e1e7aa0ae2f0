/*
 * Names the kind of a caught exception by trying dynamic casts in turn: the program's own errors
 * name themselves, and an unmatched type yields "RuntimeError".
 */
#include "document/errors.h"

#include <new>

namespace maquetra {

const char* error_type_name(const std::exception& error) noexcept {
  if (const auto* own = dynamic_cast<const Error*>(&error)) return own->type_name();
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return "MemoryError";
  if (dynamic_cast<const std::invalid_argument*>(&error) != nullptr) return "ValueError";
  if (dynamic_cast<const std::out_of_range*>(&error) != nullptr) return "IndexError";
  return "RuntimeError";
}

}  // namespace maquetra
