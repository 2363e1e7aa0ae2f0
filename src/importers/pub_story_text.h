#pragma once

#include <QString>
#include <QStringList>

#include "document/objects.h"
#include "importers/pub_text.h"

// A stretch of a story as the text of one text layer: its runs and paragraphs in the design
// model's terms (sizes in points, lengths in design units), the object-level style taken
// from its first run.
namespace maquetra {

// Characters [from, to) of a story.
struct StoryRange {
  const pub::TextStory* story = nullptr;
  qsizetype from = 0;
  qsizetype to = 0;

  bool empty() const { return story == nullptr || to <= from; }
  // The range without what follows `at` (at most to), and what follows it.
  StoryRange before(qsizetype at) const { return {story, from, std::clamp(at, from, to)}; }
  StoryRange after(qsizetype at) const { return {story, std::clamp(at, from, to), to}; }
};

// Whether a stored character ends a line: a paragraph mark or a line break.
bool is_line_end(QChar c);

// The whole story.
StoryRange whole_story(const pub::TextStory& story);

// A text object for the range in a box of `width` × `height` design units: the stored
// marks become line ends (the range's last paragraph mark ends no line), control
// characters other than tabs are dropped, and paragraphs that hold tabs get Publisher's
// default stops every half inch after their own, across `width`. The object is not
// placed (its position, id and name are left to the caller).
TextObjectModel story_text_object(const StoryRange& range, double width, double height, int padding);

// The story position after the first `characters` characters of the range's text object
// (which leaves out control characters): where the rest of the range starts.
qsizetype story_position(const StoryRange& range, qsizetype characters);

// Whether the range holds anything but marks and spaces.
bool has_visible_text(const StoryRange& range);

}  // namespace maquetra
