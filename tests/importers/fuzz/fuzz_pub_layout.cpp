// Fuzz target: the page-layout readers over any `Contents` and drawing streams. The input is
// a u32 length, that many bytes of `Contents`, then the drawing stream. The `Contents` is
// read as every version's (the oldest files' reader takes it alone, with its text).
#include <cstddef>
#include <cstdint>

#include "importers/little_endian.h"
#include "importers/pub_layout.h"
#include "importers/pub_legacy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace maquetra;
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (input.size() < 4) return 0;
  const qsizetype split = std::min<qsizetype>(le::u32(input, 0), input.size() - 4);
  const QByteArray contents = input.mid(4, split);
  const QByteArray drawing = input.mid(4 + split);
  const quill::StoryTable stories = pub::read_legacy_stories(contents);
  for (const quill::Story& story : stories.stories) (void)story.paragraphs.size();
  for (const std::optional<pub::PubLayout>& layout : {pub::read_layout(contents, drawing), pub::read_legacy_layout(contents)}) {
    if (!layout) continue;
    for (const pub::LayoutPage& page : layout->pages) {
      for (const pub::LayoutShape& shape : page.shapes) {
        (void)shape.continues_chain();
        if (shape.table) {
          for (const pub::ContentsCell& cell : shape.table->cells) (void)(cell.last_row + cell.last_column);
        }
      }
    }
  }
  return 0;
}
