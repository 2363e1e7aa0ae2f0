#pragma once

#include "document/errors.h"

namespace maquetra {

// An optional component a tool needs (ONNX Runtime, a model, a generation backend) is not
// installed; the message says what is missing and how to install it.
MAQUETRA_DECLARE_ERROR(BackendUnavailableError, Error);
// A model was found but could not be run or returned something unusable.
MAQUETRA_DECLARE_ERROR(ModelError, Error);

}  // namespace maquetra
