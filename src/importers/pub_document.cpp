/*
 * Opens a compound file and gives access to its text, stories, layout, pictures and counts by
 * handing its streams to the matching readers. Stream contents are fetched through stream(), which
 * caches them and notes a failed read in `unreadable_` instead of throwing, so that list is
 * complete only once the needed streams have been asked for. is_legacy() decides whether text and
 * layout come from the Quill stream and the newer layout reader or from `Contents` alone.
 */
#include <QCoreApplication>
#include <QFileInfo>

#include "document/file_io.h"
#include "importers/little_endian.h"
#include "importers/ole_file.h"
#include "importers/pub_import.h"
#include "importers/pub_legacy.h"
#include "importers/quill.h"

namespace maquetra {

namespace {

const QString kEscherStream = QStringLiteral("Escher/EscherStm");
const QString kEscherDelayStream = QStringLiteral("Escher/EscherDelayStm");
const QString kContentsStream = QStringLiteral("Contents");
constexpr qsizetype kBseUseCountOffset = 24;  // cRef in a picture-store entry

QString file_name_of(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

// The file is read where the readers need it, never whole: a file of any size costs the
// memory of the parts that are imported.
PubDocument::PubDocument(const QString& path) : path_(path) {
  // Comes before the file is opened for its header. A path that does not exist skips this check
  // and goes straight to is_ole_file.
  if (QFileInfo::exists(path)) require_regular_file(path);
  if (!is_ole_file(path)) {
    throw PubImportError(
        QCoreApplication::translate("Importers", "%1 is not a Publisher file (no compound document header).")
            .arg(file_name_of(path)));
  }
  open([&] { return OleFile(path); });
}

PubDocument::PubDocument(QByteArray bytes, const QString& path) : path_(path) {
  if (!bytes.startsWith(QByteArrayView(reinterpret_cast<const char*>(OLE_MAGIC.data()), OLE_MAGIC.size()))) {
    throw PubImportError(
        QCoreApplication::translate("Importers", "%1 is not a Publisher file (no compound document header).")
            .arg(file_name_of(path)));
  }
  // `bytes` is moved away when open() runs the function, so it must run only once and `bytes` must
  // not be used afterwards.
  open([&] { return OleFile(std::move(bytes), path); });
}

PubDocument::~PubDocument() = default;

// Takes a function rather than a finished OleFile, so that the file is read inside the try and
// both constructors report an OleError as a PubImportError.
void PubDocument::open(const std::function<OleFile()>& read) {
  try {
    ole_ = std::make_unique<OleFile>(read());
  } catch (const OleError& error) {
    throw PubImportError(QCoreApplication::translate("Importers", "%1 could not be read: %2")
                             .arg(file_name_of(path_), error.message()));
  }
  file_size_ = ole_->size();
}

// Returns an empty array both for a stream that is missing and for one that fails to read. The
// empty result is cached too, so a failure is listed once however often the stream is asked for.
QByteArray PubDocument::stream(const QString& name) {
  if (const auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
  QByteArray data;
  if (const DirectoryEntry* entry = ole_->find(name)) {
    try {
      data = ole_->read_stream(*entry);
    } catch (const OleError& error) {
      unreadable_.push_back({name, error.message()});
    }
  }
  cache_.emplace(name, data);
  return data;
}

bool PubDocument::is_publisher() const {
  return std::any_of(PUB_SIGNATURE_STREAMS.begin(), PUB_SIGNATURE_STREAMS.end(),
                     [this](const char* name) { return ole_->has_stream(QString::fromLatin1(name)); });
}

// The Quill stream is looked for first: when it exists the file is not legacy, whatever `Contents`
// begins with.
bool PubDocument::is_legacy() {
  return !ole_->has_stream(QString::fromLatin1(quill::QUILL_STREAM)) && pub::is_legacy_contents(stream(kContentsStream));
}

QStringList PubDocument::text_blocks() {
  if (!is_legacy()) return quill::extract_text_blocks(stream(quill::QUILL_STREAM));
  QStringList blocks;
  for (const quill::Story& story : stories().stories) {
    // Legacy stories separate paragraphs with a carriage return, while the clean-up is given line
    // feeds.
    const QString text = quill::clean_paragraphs(QString(story.text()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (!text.isEmpty()) blocks << text;
  }
  return blocks;
}

std::vector<escher::EscherImage> PubDocument::images() {
  const std::vector<QByteArray> streams = {stream(kEscherDelayStream), stream(kEscherStream),
                                           stream(kContentsStream)};
  std::vector<escher::EscherImage> found = escher::extract_images(streams);
  // The search by signature is a fallback for when the record walk finds no picture at all.
  if (found.empty()) found = escher::scan_images_by_signature(streams);
  return found;
}

int PubDocument::shape_count() {
  return escher::count_shapes({stream(kEscherStream), stream(kContentsStream)});
}

// Counts the drawing containers, so the result is 0 when the Escher stream is missing or
// unreadable.
int PubDocument::page_count() {
  return static_cast<int>(escher::find_records(stream(kEscherStream), escher::DG_CONTAINER).size());
}

std::optional<pub::PubLayout> PubDocument::layout() {
  if (is_legacy()) {
    // The legacy reader may ask for further streams by path; it gets an empty array for one that
    // does not exist.
    return pub::read_legacy_layout(stream(kContentsStream), [this](const QString& path) {
      return ole_->has_stream(path) ? stream(path) : QByteArray();
    });
  }
  return pub::read_layout(stream(kContentsStream), stream(kEscherStream));
}

quill::StoryTable PubDocument::stories() {
  if (is_legacy()) return pub::read_legacy_stories(stream(kContentsStream));
  return quill::read_stories(stream(quill::QUILL_STREAM));
}

int PubDocument::pictures_listed() {
  const QByteArray drawing = stream(kEscherStream);
  int listed = 0;
  for (const escher::EscherRecord& entry : escher::find_records(drawing, escher::BSE)) {
    const QByteArrayView body = entry.body(drawing);
    // The use count is the u32 at 24, so an entry needs 28 bytes. Entries with a count of 0 are
    // not used by the document and would make pictures seem missing.
    if (body.size() >= kBseUseCountOffset + 4 && le::u32(body, kBseUseCountOffset) != 0) ++listed;
  }
  return listed;
}

}  // namespace maquetra
