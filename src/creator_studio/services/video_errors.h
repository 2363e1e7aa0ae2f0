#pragma once

#include "document/errors.h"

namespace maquetra {

// A picture could not be opened or decoded; the message names the file.
MAQUETRA_DECLARE_ERROR(ImageReadError, OSError);

}  // namespace maquetra
