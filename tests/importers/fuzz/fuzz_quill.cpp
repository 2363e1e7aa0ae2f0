// Fuzz target: the Quill text-stream reader over any bytes.
#include <cstddef>
#include <cstdint>

#include "importers/pub_contents.h"
#include "importers/pub_text.h"
#include "importers/quill.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace maquetra::quill;
  const QByteArray stream(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Results are dropped here and below: the calls only have to finish without a crash or a
  // sanitizer report.
  for (const QuillChunk& chunk : read_chunk_index(stream)) chunk_data(stream, chunk);
  extract_text_blocks(stream);
  extract_fonts(stream);
  clean_paragraphs(decode_text(stream));
  const StoryTable stories = read_stories(stream);
  for (const Story& story : stories.stories) story.text();
  stories.fonts_used();
  // The stories resolved as the placement takes them, with both colour rules.
  const std::vector<uint32_t> palette{0x000000, 0xFF0000};
  // Both functions decay to one pointer type, which lets a single list hold them. Colour
  // references come from the input, so they can point past the two palette entries.
  for (const auto& resolve : {maquetra::pub::resolve_colour, maquetra::pub::colour_2000}) {
    const maquetra::pub::PubText text =
        maquetra::pub::text_of(stories, [&](uint32_t reference) { return resolve(reference, palette); });
    for (const maquetra::pub::TextStory& story : text.stories) {
      // For the text "abc" this asks for character 1 and then for the paragraph at 3, one past the
      // last character; for an empty text both ask for position 0.
      story.character_at(story.text.size() / 2);
      story.paragraph_at(story.text.size());
    }
  }
  return 0;
}
