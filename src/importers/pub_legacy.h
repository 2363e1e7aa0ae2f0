#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

#include "importers/pub_layout.h"
#include "importers/quill.h"

// The `Contents` stream of Publisher 2.0, 3.0 and 97: the same fixed records as Publisher
// 2000 (magic E8 AC 22 00) but with the text in `Contents` itself, one byte a character,
// and character runs in 512-byte pages, as no text stream exists yet. Read into the same
// page description as the newer files (pages, masters, shapes with boxes, colours, stories,
// pictures) and a story table, so that they are placed the same way. Every offset is checked;
// damaged data ends the part it is in.
namespace maquetra::pub {

// Whether a `Contents` stream of a file without a text stream is of this kind.
bool is_legacy_contents(QByteArrayView contents);

// A stream of the file by its path ("Objects/Object 0/\2OlePres000"); empty when missing.
using StreamReader = std::function<QByteArray(const QString& path)>;

// The pages: the document's page list less its first entry (a page of no use to the
// reader), the second being the background shown on every page; empty pages closing the
// list are left out. Embedded objects (WordArt, paintings) are pictures when `streams`
// gives the metafile their program left in the file to show them by. None when the
// document record or the page size cannot be read.
std::optional<PubLayout> read_legacy_layout(QByteArrayView contents, const StreamReader& streams = {});

// The stories: the text split at its frame ends, numbered as text frames refer to them,
// with their character runs (bold, italic, underline, size, font, colour) and the font table.
quill::StoryTable read_legacy_stories(QByteArrayView contents);

}  // namespace maquetra::pub
