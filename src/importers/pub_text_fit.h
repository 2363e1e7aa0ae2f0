#pragma once

#include <QtGlobal>

#include "document/objects.h"

// How the text of a text object fills its box, measured as the canvas lays it out (the
// same document, wrap areas and plan) when a GUI application exists, else estimated.
namespace maquetra {

// Characters of the object's text that fit in its box, inside its padding; a cut falls at
// the start of a line.
qsizetype characters_that_fit(const TextObjectModel& text);

// The height the object's text takes at its width, padding included.
double text_height(const TextObjectModel& text);

}  // namespace maquetra
