// Fuzz target: the page-layout reader over any `Contents` and drawing streams. The input is
// a u32 length, that many bytes of `Contents`, then the drawing stream.
#include <cstddef>
#include <cstdint>

#include "importers/little_endian.h"
#include "importers/pub_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace maquetra;
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (input.size() < 4) return 0;
  const qsizetype split = std::min<qsizetype>(le::u32(input, 0), input.size() - 4);
  const QByteArray contents = input.mid(4, split);
  const QByteArray drawing = input.mid(4 + split);
  if (const std::optional<pub::PubLayout> layout = pub::read_layout(contents, drawing)) {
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
