#pragma once

#include "document/errors.h"

namespace maquetra {

// A picture could not be opened or decoded; the message names the file.
MAQUETRA_DECLARE_ERROR(ImageReadError, OSError);
// An optional component an operation needs (video writer, generation backend) is not
// installed; the message names it and says how to install it.
MAQUETRA_DECLARE_ERROR(DependencyMissingError, Error);

}  // namespace maquetra
