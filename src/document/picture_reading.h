#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QImageReader;

namespace maquetra {

// Why `reader` could not read its picture, fit to show: for a picture larger than image
// reading accepts, "the picture is too large (16000 x 16000 pixels)", else the reader's
// own reason.
QString picture_read_failure(const QImageReader& reader);

// Whether the bytes of a JPEG or PNG file stop before the picture's end (a download or copy
// cut off): a JPEG whose markers never reach the end-of-image marker, a PNG without its
// closing chunk. Decoders then fill the rest with grey and say nothing. Other formats, and
// files that are neither, count as whole.
bool picture_bytes_cut_short(QByteArrayView bytes);
// The same for a file, read once per size and modification time; a file that cannot be read
// counts as whole (reading it fails in its own words).
bool picture_file_cut_short(const QString& path);
// "{file} is damaged: only part of it can be read" for a picture file cut short.
QString cut_short_picture_text(const QString& file_name);
// That text for each of the files that is cut short, in order (each file once).
QStringList cut_short_pictures(const QStringList& paths);
// The text entry this program writes into every PNG it exports, so that a picture handed
// on (to a slideshow) is known for a finished design.
inline constexpr char EXPORT_MARK_KEY[] = "Software";
inline constexpr char EXPORT_MARK_VALUE[] = "Maquetra";

// Whether the file is a PNG this program exported (it carries the mark).
bool is_exported_design(const QString& path);

}  // namespace maquetra
