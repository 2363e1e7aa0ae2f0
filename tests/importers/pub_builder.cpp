/*
 * Builds Publisher test files byte by byte, so a test can shape each record, chunk and stream
 * itself. Small builders return finished byte runs that larger ones nest or join: blocks go into
 * property records and chunks, Escher records into containers, and both into whole streams. The
 * last function places those streams in a compound file through CfbWriter. Numbers are written low
 * byte first whatever the host, and lengths and offsets come from the sizes of bytes already
 * built, so inner parts must be complete before they are wrapped.
 */
#include "pub_builder.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <QtEndian>

#include "cfb_writer.h"

namespace maquetra::test {

// The version takes the low four bits of the first field and the instance the twelve above:
// version 3 with instance 2 gives 0x23. The length at offset 4 leaves out the eight header bytes.
QByteArray escher_record(uint16_t type, const QByteArray& body, uint8_t version, uint16_t instance) {
  QByteArray header(8, '\0');
  qToLittleEndian(static_cast<uint16_t>(version | (instance << 4)), header.data());
  qToLittleEndian(type, header.data() + 2);
  qToLittleEndian(static_cast<uint32_t>(body.size()), header.data() + 4);
  return header + body;
}

// Version 0xF marks a record whose body is other records, so the children must already carry their
// own headers.
QByteArray escher_container(uint16_t type, const QByteArray& children) {
  return escher_record(type, children, 0xF);
}

// Seventeen filler bytes stand before the picture, so the record length is the picture size plus
// 17.
QByteArray blip(uint16_t type, const QByteArray& picture) {
  return escher_record(type, filler(17, 0) + picture);
}

// The seed is a number, not the first letter: seed 25 gives "zab...", while seed 'a' (97) starts
// at 't', since 97 % 26 is 19.
QByteArray filler(qsizetype size, char seed) {
  QByteArray data(size, '\0');
  for (qsizetype i = 0; i < size; ++i) data[i] = static_cast<char>('a' + (seed + i) % 26);
  return data;
}

QByteArray encoded_image(const char* format, QColor color, int width) {
  QImage image(width, 16, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// A negative declared count means the real number of chunks; any other value is written as it is,
// so the header can disagree with the table.
QByteArray quill_stream(const std::vector<RawChunk>& chunks, int declared) {
  QByteArray stream("CHNKINK ");
  stream.append(QByteArray(24, '\0'));
  qToLittleEndian(static_cast<uint16_t>(declared >= 0 ? declared : static_cast<int>(chunks.size())),
                  stream.data() + 26);
  // Data offsets count from the start of the stream, past the 32-byte header and the 24-byte
  // entries. With two chunks the first data lies at 80; if it holds 10 bytes, the second begins at
  // 90.
  qsizetype data_at = stream.size() + 24 * static_cast<qsizetype>(chunks.size());
  QByteArray data;
  for (const RawChunk& chunk : chunks) {
    QByteArray entry(24, '\0');
    qToLittleEndian(chunk.entry_size, entry.data());
    // The tag must have at least four bytes: a shorter one would shrink the entry and move the
    // fields after it.
    entry.replace(2, 4, chunk.tag.left(4));
    qToLittleEndian(chunk.index, entry.data() + 6);
    entry.replace(12, 4, chunk.tag.left(4));
    qToLittleEndian(static_cast<uint32_t>(data_at), entry.data() + 16);
    qToLittleEndian(static_cast<uint32_t>(chunk.data.size()), entry.data() + 20);
    stream.append(entry);
    data.append(chunk.data);
    data_at += chunk.data.size();
  }
  return stream + data;
}

// Works on UTF-16 code units, so a character beyond 0xFFFF comes out as its two surrogates. No
// terminator is added.
QByteArray utf16(const QString& text) {
  QByteArray bytes;
  for (const QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

QByteArray font_table(const QStringList& names) {
  QByteArray bytes;
  // The explicit length 6 is needed because the literal starts with a zero byte, where a plain C
  // string would end.
  for (const QString& name : names) bytes += utf16(name) + QByteArray("\0\0\x04\x00\x11\x00", 6);
  return bytes;
}

// Three 32-bit fields come first, so length i sits at 12 + 4 * i.
QByteArray story_table(const std::vector<uint32_t>& lengths) {
  QByteArray table(12 + 4 * static_cast<qsizetype>(lengths.size()), '\0');
  qToLittleEndian(static_cast<uint32_t>(lengths.size()), table.data());
  qToLittleEndian(uint32_t{8}, table.data() + 4);
  qToLittleEndian(uint32_t{0xFF}, table.data() + 8);
  for (size_t i = 0; i < lengths.size(); ++i) qToLittleEndian(lengths[i], table.data() + 12 + 4 * i);
  return table;
}

namespace {

void append_u32(QByteArray& out, uint32_t value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

void append_u16(QByteArray& out, uint16_t value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

// A property record: its length (counting itself), then its blocks.
QByteArray record(const QByteArray& blocks) {
  QByteArray out;
  append_u32(out, static_cast<uint32_t>(blocks.size() + 4));
  return out + blocks;
}

}  // namespace

QByteArray story_ids(const std::vector<uint32_t>& ids) {
  QByteArray out;
  append_u32(out, 0);
  append_u32(out, static_cast<uint32_t>(ids.size()));
  for (const uint32_t id : ids) append_u32(out, id);
  return out;
}

// Run ends arrive in characters and are stored as byte positions, two bytes each: text at 512 and
// end 5 give 522.
QByteArray run_chunk(qsizetype text_at, const std::vector<std::pair<uint32_t, QByteArray>>& runs) {
  QByteArray out;
  append_u16(out, static_cast<uint16_t>(runs.size()));
  out.append(QByteArray(6, '\0'));
  for (const auto& [end, blocks] : runs) append_u32(out, static_cast<uint32_t>(text_at + 2 * qsizetype{end}));
  // Taken before the loop below grows the array. Two runs give 8 + 8 bytes so far plus 4 for the
  // offsets, so the first record starts at 20. Offsets are 16-bit, which bounds the size of the
  // chunk.
  qsizetype record_at = out.size() + 2 * static_cast<qsizetype>(runs.size());
  QByteArray records;
  for (const auto& [end, blocks] : runs) {
    append_u16(out, static_cast<uint16_t>(record_at + records.size()));
    records += record(blocks);
  }
  return out + records;
}

QByteArray style_sheet(const std::vector<QByteArray>& styles) {
  QByteArray out;
  append_u32(out, 0);
  append_u32(out, static_cast<uint32_t>(styles.size()));
  out.append(QByteArray(12, '\0'));
  QByteArray entries;
  for (const QByteArray& style : styles) {
    // Offsets count from the start of the offset table, not of the chunk. With two styles, the
    // first of them empty, they are 8 and 14: the empty entry takes two zero bytes and a four-byte
    // record.
    append_u32(out, static_cast<uint32_t>(4 * styles.size() + entries.size()));
    append_u16(entries, 0);
    entries += record(style);
  }
  return out + entries;
}

// The stored count is one less than the number of ends, so the list must not be empty.
QByteArray cell_ends(const std::vector<uint32_t>& ends) {
  QByteArray out;
  append_u32(out, static_cast<uint32_t>(ends.size() - 1));
  out.append(QByteArray(8, '\0'));
  for (const uint32_t end : ends) append_u32(out, end);
  return out;
}

QByteArray value_block(uint8_t id, uint8_t type, uint32_t value) {
  QByteArray block;
  block.append(static_cast<char>(id)).append(static_cast<char>(type));
  append_u32(block, value);
  return block;
}

// The length counts itself and the children but not the id and type bytes: six bytes of children
// give length 10 in a block of 12.
QByteArray variable_block(uint8_t id, uint8_t type, const QByteArray& children) {
  QByteArray block;
  block.append(static_cast<char>(id)).append(static_cast<char>(type));
  append_u32(block, static_cast<uint32_t>(children.size() + 4));
  return block + children;
}

// The closing zero character is part of the counted length.
QByteArray string_block(uint8_t id, const QString& text) {
  return variable_block(id, 0xC0, utf16(text + QChar(0)));
}

QByteArray chunk(const QByteArray& blocks) {
  QByteArray out;
  append_u32(out, static_cast<uint32_t>(blocks.size() + 4));
  return out + blocks;
}

QByteArray contents_2002(const std::vector<ContentsChunk>& chunks) {
  QByteArray stream("\xE8\xAC\x2C\x00", 4);
  stream.append(QByteArray(0x20 - stream.size(), '\0'));
  QByteArray directory;
  for (int slot = 0; slot < 0x100; ++slot) directory.append("\x00\x78", 2);
  for (const ContentsChunk& entry : chunks) {
    // The chunk's offset is the stream size at this moment, so the entry must be made before its
    // data is appended.
    directory += variable_block(0, 0x88,
                                value_block(0x02, 0x20, entry.type) +
                                    value_block(0x04, 0x20, static_cast<uint32_t>(stream.size())) +
                                    value_block(0x05, 0x20, entry.parent));
    stream += entry.data;
  }
  const auto trailer = static_cast<uint32_t>(stream.size());
  stream += chunk(variable_block(0, 0x90, directory));
  // The trailer's position is known only once all chunk data is in place, so it is patched into
  // the zero padding of the header.
  qToLittleEndian(trailer, stream.data() + 0x1A);
  return stream;
}

QByteArray drawing_stream(const std::vector<DrawnShape>& shapes) {
  // Unlike in a chunk, this length leaves out its own four bytes: six per value, a two-byte key
  // and a four-byte value. Keys count up from the first one.
  const auto pairs = [](uint16_t first_key, const std::vector<uint32_t>& values) {
    QByteArray body;
    append_u32(body, static_cast<uint32_t>(values.size() * 6));
    for (size_t i = 0; i < values.size(); ++i) {
      char key[2];
      qToLittleEndian(static_cast<uint16_t>(first_key + i), key);
      body.append(key, 2);
      append_u32(body, values[i]);
    }
    return body;
  };
  QByteArray patriarch_sp(8, '\0');
  qToLittleEndian(uint32_t{0x5}, patriarch_sp.data() + 4);
  QByteArray group = escher_container(0xF004, escher_record(0xF00A, patriarch_sp, 2, 0));
  const auto table = [](const std::vector<std::pair<uint16_t, uint32_t>>& properties) {
    QByteArray options;
    for (const auto& [id, value] : properties) {
      append_u16(options, id);
      append_u32(options, value);
    }
    return options;
  };
  for (const DrawnShape& shape : shapes) {
    QByteArray sp(8, '\0');
    qToLittleEndian(shape.flags, sp.data() + 4);
    std::vector<std::pair<uint16_t, uint32_t>> primary = shape.properties;
    QByteArray complex_data;
    for (const auto& [id, data] : shape.complex) {
      // A complex property keeps only its byte length in the table, with the top bit of its id
      // set. The bytes themselves follow the whole table in the same order, and the record's
      // instance counts these properties too.
      primary.emplace_back(static_cast<uint16_t>(id | 0x8000), static_cast<uint32_t>(data.size()));
      complex_data += data;
    }
    std::vector<uint32_t> box;
    for (const int32_t v : shape.box) box.push_back(static_cast<uint32_t>(v));
    QByteArray data = pairs(0x6801, {shape.sequence});
    group += escher_container(
        0xF004, escher_record(0xF00A, sp, 2, shape.shape_type) +
                    escher_record(0xF00B, table(primary) + complex_data, 3, static_cast<uint16_t>(primary.size())) +
                    escher_record(0xF122, table(shape.tertiary), 3, static_cast<uint16_t>(shape.tertiary.size())) +
                    escher_record(0xF010, pairs(0x2001, box)) + escher_record(0xF011, data));
  }
  // Publisher follows the drawing container with four bytes its length does not count.
  return escher_container(0xF002, escher_container(0xF003, group)) + QByteArray(4, '\0');
}

// A null part leaves its stream out, while an empty but non-null one still adds an empty stream.
// Contents and the Escher storage are written in either case.
QByteArray publisher_file(const PubParts& parts, int sector_shift) {
  CfbWriter writer(sector_shift);
  writer.add_stream("Contents", parts.contents);
  const uint32_t escher = writer.add_storage("Escher");
  if (!parts.escher_stm.isNull()) writer.add_stream("EscherStm", parts.escher_stm, escher);
  if (!parts.escher_delay.isNull()) writer.add_stream("EscherDelayStm", parts.escher_delay, escher);
  if (!parts.quill.isNull()) {
    const uint32_t quill = writer.add_storage("Quill");
    writer.add_stream("CONTENTS", parts.quill, writer.add_storage("QuillSub", quill));
  }
  return writer.build().bytes;
}

}  // namespace maquetra::test
