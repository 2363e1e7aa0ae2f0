/*
 * Resolves the stored stories into plain text with formatting spans that no longer depend on the
 * file's tables. text_of() joins the runs of each story, turning each run's style into a
 * CharacterFormat and each paragraph's into a ParagraphFormat, with defaults for values the file
 * leaves out. Spans hold only their exclusive end, so their order is what gives them a start.
 * character_at() and paragraph_at() search them through format_at().
 */
#include "importers/pub_text.h"

#include <QColor>

#include "document/colors.h"
#include "document/objects.h"

namespace maquetra::pub {

namespace {

// The stored underline kinds (those of the word-processing formats of the same family).
QString underline_style(int kind) {
  switch (kind) {
    case 0:
      return {};
    case 3:
      return UnderlineStyle::Double;
    case 4:
      return UnderlineStyle::Dotted;
    case 6:
      return UnderlineStyle::Thick;
    case 7:
      return UnderlineStyle::Dashed;
    case 9:
    case 10:
      return UnderlineStyle::DashDot;
    case 11:
      return UnderlineStyle::Wave;
    default:
      return UnderlineStyle::Single;  // single, words only, and kinds not told apart
  }
}

QString paragraph_alignment(int stored) {
  // These codes differ from those of tab_alignment(): 1 is right here but centre there, and 2 is
  // centre here but right there. Unlisted values count as justified.
  switch (stored) {
    case 0:
      return TextAlign::Left;
    case 1:
      return TextAlign::Right;
    case 2:
      return TextAlign::Center;
    default:
      return TextAlign::Justify;
  }
}

QString tab_alignment(int stored) {
  switch (stored) {
    case 1:
      return TextAlign::Center;
    case 2:
      return TextAlign::Right;
    case 3:
      return QStringLiteral("decimal");
    default:
      return TextAlign::Left;
  }
}

CharacterFormat character_format(const quill::CharacterStyle& style, const quill::StoryTable& stories,
                                 const ColourResolver& colour) {
  CharacterFormat format;
  // An index outside the font table leaves the name empty, the same as a style without a font.
  if (style.font && *style.font < static_cast<uint32_t>(stories.fonts.size()))
    format.font = stories.fonts[static_cast<qsizetype>(*style.font)];
  format.size_pt = style.size_pt.value_or(format.size_pt);
  format.bold = style.bold.value_or(false);
  format.italic = style.italic.value_or(false);
  std::optional<uint32_t> rgb;  // text without a colour is black
  // A reference stored in the run takes precedence over an index into the colour list. An index
  // past the list, or a reference the resolver cannot place, ends as black.
  if (style.colour_reference) {
    rgb = colour(*style.colour_reference);
  } else if (style.colour && *style.colour < stories.colours.size()) {
    rgb = colour(stories.colours[*style.colour]);
  }
  format.rgb = rgb.value_or(0);
  format.underline = underline_style(style.underline.value_or(0));
  if (style.baseline == 1) format.baseline = Baseline::Superscript;
  if (style.baseline == 2) format.baseline = Baseline::Subscript;
  // All caps wins when a style sets both.
  if (style.all_caps.value_or(false)) {
    format.caps = Caps::All;
  } else if (style.small_caps.value_or(false)) {
    format.caps = Caps::Small;
  }
  format.tracking = style.tracking.value_or(format.tracking);
  return format;
}

ParagraphFormat paragraph_format(const quill::ParagraphStyle& style) {
  ParagraphFormat format;
  // A missing alignment is read as code 0, left.
  format.align = paragraph_alignment(style.align.value_or(0));
  format.left_indent_pt = style.left_indent_pt.value_or(0);
  format.right_indent_pt = style.right_indent_pt.value_or(0);
  format.first_line_indent_pt = style.first_line_indent_pt.value_or(0);
  format.space_before_pt = style.space_before_pt.value_or(0);
  format.space_after_pt = style.space_after_pt.value_or(0);
  // Both line settings stay optional, so users of the format can tell an unset value from a stated
  // one.
  format.line_spacing_percent = style.line_spacing_percent;
  format.line_distance_pt = style.line_distance_pt;
  for (const quill::TabStop& tab : style.tabs.value_or(std::vector<quill::TabStop>{}))
    format.tabs.push_back(TabStop{tab.position_pt, tab_alignment(tab.kind)});
  return format;
}

template <typename Format>
const Format& format_at(const std::vector<Span<Format>>& spans, qsizetype at) {
  // Static because a reference is returned, which has to outlive the call.
  static const Format kNone;
  if (spans.empty()) return kNone;
  // Finds the first span whose end lies beyond `at`, so the ends must ascend. With ends 5 and 9,
  // position 4 falls in the first span, 5 in the second, and 9 or more gets the last one.
  const auto found = std::upper_bound(spans.begin(), spans.end(), at,
                                      [](qsizetype position, const Span<Format>& span) { return position < span.end; });
  return found == spans.end() ? spans.back().format : found->format;
}

}  // namespace

// The mask drops the top byte, leaving only red, green and blue.
QString colour_text(uint32_t rgb) { return document_color_text(QColor::fromRgb(rgb & 0xFFFFFF)); }

const CharacterFormat& TextStory::character_at(qsizetype at) const { return format_at(characters, at); }

const ParagraphFormat& TextStory::paragraph_at(qsizetype at) const { return format_at(paragraphs, at); }

const TextStory* PubText::find(uint32_t id) const {
  // The first story wins if an id occurs twice. The pointer refers into `stories`, so adding to
  // that vector can invalidate it.
  for (const TextStory& story : stories) {
    if (story.id == id) return &story;
  }
  return nullptr;
}

PubText text_of(const quill::StoryTable& stories, const ColourResolver& colour) {
  PubText text;
  text.stories.reserve(stories.stories.size());
  for (const quill::Story& source : stories.stories) {
    TextStory story;
    story.id = source.id;
    story.cell_ends = source.cell_ends;
    for (const quill::StoryRun& run : source.runs) {
      // The text grows first, so its new size is the exclusive end of this run's span.
      story.text += run.text;
      CharacterFormat format = character_format(run.style, stories, colour);
      // Equal neighbours share one span: "ab" and "cd" in bold, then "e" in plain, give ends 4 and
      // 5.
      if (!story.characters.empty() && story.characters.back().format == format) {
        story.characters.back().end = story.text.size();
      } else {
        story.characters.push_back({story.text.size(), std::move(format)});
      }
    }
    // Paragraph spans are not merged, even when their formats are equal, so one remains for each
    // paragraph.
    for (const quill::StoryParagraph& paragraph : source.paragraphs)
      story.paragraphs.push_back({paragraph.end, paragraph_format(paragraph.style)});
    text.stories.push_back(std::move(story));
  }
  return text;
}

}  // namespace maquetra::pub
