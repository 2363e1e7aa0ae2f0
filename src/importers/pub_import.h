#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "document/errors.h"
#include "document/json.h"
#include "document/project_model.h"
#include "importers/escher.h"
#include "importers/pub_layout.h"
#include "importers/quill.h"

// Publisher import: a .pub file becomes a new project of editable text, shape and picture
// layers, with a report of what came across and what did not. When the file's page layout
// can be read, every page arrives at the document's page size with its frames at their
// places, its stories as styled text and its pictures (metafiles converted) in their frames;
// otherwise the content arrives stacked in reading order.
namespace maquetra {

class OleFile;

MAQUETRA_DECLARE_ERROR(PubImportError, Error);

// A compound file holding any of these is taken for a Publisher file.
inline constexpr std::array<const char*, 3> PUB_SIGNATURE_STREAMS = {"Contents", "Quill/QuillSub/CONTENTS",
                                                                     "Escher/EscherStm"};
inline constexpr int DEFAULT_PAGE_WIDTH = 816;    // 8.5 in at 96 px/in
inline constexpr int DEFAULT_PAGE_HEIGHT = 1056;  // 11 in, the least page height
inline constexpr int TEXT_MARGIN = 60;
inline constexpr int TEXT_BLOCK_GAP = 24;
inline constexpr int IMAGE_GAP = 20;
inline constexpr int HEADING_MAX_LENGTH = 45;

struct PubImportReport {
  std::optional<QString> source_path;
  int pages = 0;             // pages created
  bool pages_known = false;  // the file stated its page count
  int text_blocks = 0;
  qint64 characters = 0;
  int images_recovered = 0;  // written and placed (in a preview: that could be)
  int images_failed = 0;     // could not be converted, opened or written
  int shapes_seen = 0;
  bool positions_kept = false;  // pages, boxes and text styles came from the file's layout
  int frames_placed = 0;        // text frames and picture frames placed at their boxes
  int shapes_placed = 0;        // rectangles, ellipses, lines and frame backgrounds placed
  QStringList fonts;        // in order of first appearance
  QStringList limitations;  // what was not carried across
  QStringList warnings;     // problems met on the way

  bool recovered_anything() const { return text_blocks > 0 || images_recovered > 0; }
  // Pages, text, pictures, shapes, what was placed (when positions were kept) and fonts,
  // one line each.
  QString summary() const;
  // The summary, then "Not carried across:" and "Warnings:" with one "  - " line each.
  QString detail() const;
};

// Every field, in declaration order.
Json to_json(const PubImportReport& report);

// The closing note of the "Publisher File Imported" box: what the user should do next.
QString imported_note(const PubImportReport& report);

// A stream of the file that exists but could not be read.
struct UnreadableStream {
  QString name;
  QString error;
};

// A Publisher file opened read-only. Each stream is read at most once and kept.
class PubDocument {
 public:
  // Throws PubImportError for a file that is not a compound document or whose container is
  // malformed; other failures of reading (an unreadable file) pass through.
  explicit PubDocument(const QString& path);
  // The same for bytes already in memory; `path` names the file.
  PubDocument(QByteArray bytes, const QString& path);
  ~PubDocument();
  PubDocument(const PubDocument&) = delete;
  PubDocument& operator=(const PubDocument&) = delete;

  const QString& path() const { return path_; }
  qsizetype file_size() const { return file_size_; }
  const OleFile& ole() const { return *ole_; }

  // The stream's bytes; empty when it is missing or cannot be read (the latter is noted in
  // unreadable_streams()).
  QByteArray stream(const QString& name);
  const std::vector<UnreadableStream>& unreadable_streams() const { return unreadable_; }

  bool is_publisher() const;
  // A file of Publisher 2.0, 3.0 or 97: no text stream, the text kept in `Contents`.
  bool is_legacy();
  QStringList text_blocks();
  std::vector<escher::EscherImage> images();
  int shape_count();
  // The drawing containers of Escher/EscherStm; 0 when unknown. Never guessed.
  int page_count();
  // The picture-store entries in use that Escher/EscherStm lists: how many pictures the
  // file says it holds.
  int pictures_listed();
  // The page layout of `Contents` (with the drawing stream); none when it cannot be read.
  std::optional<pub::PubLayout> layout();
  // The stories of the text stream with their character runs.
  quill::StoryTable stories();

 private:
  void open(const std::function<OleFile()>& read);

  QString path_;
  qsizetype file_size_ = 0;
  std::unique_ptr<OleFile> ole_;
  std::map<QString, QByteArray> cache_;
  std::vector<UnreadableStream> unreadable_;
};

struct PubImportResult {
  ProjectModel project;
  PubImportReport report;
};

// Imports a Publisher file. Without `asset_dir` it is a preview: pictures are counted,
// nothing is written. Throws PubImportError for a file that is not a Publisher file or
// cannot be opened as one; other failures (an unreadable file, a folder that cannot be
// created) pass through unchanged.
PubImportResult import_pub(const QString& path, const std::optional<QString>& asset_dir = std::nullopt,
                           const std::optional<QString>& project_name = std::nullopt);
PubImportResult import_pub(PubDocument& document, const std::optional<QString>& asset_dir = std::nullopt,
                           const std::optional<QString>& project_name = std::nullopt);

// The height a text block needs when it wraps at `width`: laid out by Qt when a GUI
// application exists (for blocks of up to 20,000 characters), else estimated from the
// character count.
double measure_text_height(const QString& body, double width, int font_size, bool bold);
// The estimate used without a GUI application: characters of 0.55 of the font size, lines
// of 1.45 times it, every paragraph at least one line, the whole at least 48.
double estimate_text_height(const QString& body, double width, int font_size);

}  // namespace maquetra
