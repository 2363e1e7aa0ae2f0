#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "document/objects.h"

class QTextDocument;
class QTextFragment;
class QTextCharFormat;

// Conversions between a text object's styled runs and Qt rich text. Runs store overrides
// only: an attribute equal to the object-level style is none, and a run list without any
// override is empty, exactly like a text object that never had runs.
namespace maquetra {

inline const QString DEFAULT_FONT_FAMILY = QStringLiteral("Helvetica");
inline constexpr int DEFAULT_FONT_SIZE = 24;
inline const QString DEFAULT_COLOR = QStringLiteral("#111111");

// The six object-level styles a run inherits.
struct TextStyleDefaults {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QString color = DEFAULT_COLOR;
  int font_size = DEFAULT_FONT_SIZE;
  QString font_family = DEFAULT_FONT_FAMILY;
};

TextStyleDefaults _obj_defaults(const TextObjectModel& obj);

QString plain_text_from_runs(const std::vector<TextRunModel>& runs);
// Gives the object a new text. Runs style the text they were made for: when their plain
// text differs from the new text they are dropped, so the new text shows in the object's
// own style.
void replace_object_text(TextObjectModel& obj, const QString& text);
// Merged, cleaned copy: empty runs dropped, overrides equal to the object's style
// cleared (when `obj` is given), neighbours of equal style merged; empty when uniform.
std::vector<TextRunModel> normalize_runs(const std::vector<TextRunModel>& runs,
                                         const TextObjectModel* obj = nullptr);
// The object's text as Qt rich text: one paragraph per line, every span stating all six styles.
QString runs_to_html(const TextObjectModel& obj);
// Fills `document` with the object's text as runs_to_html would through the toolkit's
// importer (the same paragraphs and formats), without writing and parsing the markup.
// Unlike the markup, it keeps the text's spaces as they are.
void write_runs_to_document(QTextDocument& document, const TextObjectModel& obj);
// The runs of a rich-text document, measured against the object's style and normalised.
std::vector<TextRunModel> runs_from_document(const QTextDocument& document, const TextObjectModel& obj);

// The underline style a run's character format keeps (set by write_runs_to_document), or none.
std::optional<QString> underline_style_of(const QTextCharFormat& format);

// Paragraph formatting is stored the same way: a paragraph keeps only what differs from
// the object (its alignment, line height and paragraph spacing) or from nothing (indents,
// space before, tabs); a list without such a paragraph is empty.
std::vector<ParagraphModel> normalize_paragraphs(const std::vector<ParagraphModel>& paragraphs,
                                                 const TextObjectModel& obj);
// Gives each block of `document` the formatting of the object's paragraph of its number,
// over what the block already has (the object's own formatting).
void apply_paragraph_formats(QTextDocument& document, const TextObjectModel& obj);
// The paragraphs of a document's blocks, measured against the object and normalised.
std::vector<ParagraphModel> paragraphs_from_document(const QTextDocument& document, const TextObjectModel& obj);

// Whether the text holds a run of letters far longer than any line of a text layer holds:
// no word but pasted data, which the canvas breaks anywhere (finding a break inside a word
// costs a search from the word's start for every line, quadratic in its length); every
// other text breaks between words only.
bool has_unbreakable_run(const QString& text);

bool _same_color(const std::optional<QString>& left, const std::optional<QString>& right);
QString _span_html(const TextRunModel& run, const TextStyleDefaults& defaults);
TextRunModel _run_from_fragment(const QTextFragment& fragment, const TextStyleDefaults& defaults);

}  // namespace maquetra
