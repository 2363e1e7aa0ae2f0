/*
 * Builds a compound file in memory whose parts a test can then find and overwrite. The writer
 * gathers storages and streams in one list, where the position is the directory index and 0 is the
 * root. build() packs small streams into the mini stream, gives everything else a run of whole
 * sectors, numbers those runs, and then writes the FAT, directory and header from the numbers. It
 * changes nothing in the writer, so it can be called again after more entries are added. The
 * returned file keeps the sector numbers, which its offset methods turn into byte positions for
 * the setters.
 */
#include "cfb_writer.h"

#include <QtEndian>
#include <stdexcept>

namespace maquetra::test {

namespace {

constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kEnd = 0xFFFFFFFE;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr int kMiniSector = 64;

// Rounds up: 0 bytes take no sector, and 513 bytes in units of 512 take (513 + 511) / 512 = 2.
uint32_t sectors_for(qsizetype bytes, int unit) { return static_cast<uint32_t>((bytes + unit - 1) / unit); }

void append_u32(QByteArray& bytes, uint32_t value) {
  char le[4];
  qToLittleEndian(value, le);
  bytes.append(le, 4);
}

}  // namespace

// The quotient picks the FAT sector and the remainder the slot in it: with 512-byte sectors, entry
// 130 is slot 2 of the second FAT sector. A sector beyond the FAT makes at() throw.
qsizetype CfbFile::fat_entry_offset(uint32_t sector) const {
  const uint32_t per = static_cast<uint32_t>(sector_size / 4);
  return sector_offset(fat_sectors.at(sector / per)) + (sector % per) * 4;
}

// Relies on the directory being one unbroken run of sectors. With 512-byte sectors, entry 5 is at
// byte 640 of the directory, so 128 bytes into its second sector.
qsizetype CfbFile::entry_offset(uint32_t index) const {
  const qsizetype at = qsizetype{index} * 128;
  return sector_offset(first_dir_sector + static_cast<uint32_t>(at / sector_size)) + at % sector_size;
}

// Offsets count from the start of the file, header included. Nothing is checked here, so the whole
// value must fit inside the bytes.
void CfbFile::set_u16(qsizetype offset, uint16_t value) { qToLittleEndian(value, bytes.data() + offset); }
void CfbFile::set_u32(qsizetype offset, uint32_t value) { qToLittleEndian(value, bytes.data() + offset); }
void CfbFile::set_u64(qsizetype offset, uint64_t value) { qToLittleEndian(value, bytes.data() + offset); }

uint32_t CfbWriter::add(Entry entry) {
  entries_.push_back(std::move(entry));
  return static_cast<uint32_t>(entries_.size() - 1);
}

uint32_t CfbWriter::add_storage(const QString& name, uint32_t parent) { return add({name, 1, {}, parent}); }

uint32_t CfbWriter::add_stream(const QString& name, const QByteArray& data, uint32_t parent) {
  return add({name, 2, data, parent});
}

CfbFile CfbWriter::build() const {
  CfbFile file;
  const int size = 1 << sector_shift_;
  file.sector_size = size;
  const uint32_t per = static_cast<uint32_t>(size / 4);

  // Mini streams first: their mini sectors, in order, make up the root's mini stream.
  QByteArray mini_stream;
  std::vector<uint32_t> minifat;
  // Entries that get no mini sectors keep kEnd, which is also the start written for an empty
  // stream.
  std::vector<uint32_t> mini_start(entries_.size(), kEnd);
  for (size_t i = 1; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (entry.type != 2 || entry.data.isEmpty() || entry.data.size() >= mini_cutoff) continue;
    const uint32_t first = static_cast<uint32_t>(minifat.size());
    const uint32_t count = sectors_for(entry.data.size(), kMiniSector);
    // Links are mini sector numbers: a 130-byte stream starting at 4 takes three, linked 5, 6,
    // end.
    for (uint32_t k = 0; k < count; ++k) minifat.push_back(k + 1 < count ? first + k + 1 : kEnd);
    mini_start[i] = first;
    mini_stream.append(entry.data);
    // Padding to a full mini sector keeps the next stream's byte position in step with its number
    // in the MiniFAT.
    mini_stream.append(QByteArray(count * kMiniSector - entry.data.size(), '\0'));
  }

  // Sector runs after the FAT, in file order.
  struct Run {
    QByteArray data;
    uint32_t first = kEnd;
  };
  std::vector<Run> runs;
  QByteArray minifat_bytes;
  for (const uint32_t value : minifat) append_u32(minifat_bytes, value);
  while (minifat_bytes.size() % size != 0) append_u32(minifat_bytes, kFree);
  runs.push_back({minifat_bytes});  // 0: MiniFAT
  runs.push_back({mini_stream});    // 1: mini stream
  // 0 can stand for "no run of its own" because run 0 is the MiniFAT.
  std::vector<size_t> stream_run(entries_.size(), 0);
  for (size_t i = 1; i < entries_.size(); ++i) {
    if (entries_[i].type == 2 && entries_[i].data.size() >= mini_cutoff) {
      stream_run[i] = runs.size();
      runs.push_back({entries_[i].data});
    }
  }
  const size_t spare_run = runs.size();
  runs.push_back({QByteArray(spare_sectors * size, '\xFF')});
  const size_t directory_run = runs.size();
  // Only the size is needed for now. The entries are filled in once the runs have their sector
  // numbers.
  runs.push_back({QByteArray(static_cast<qsizetype>(entries_.size()) * 128, '\0')});

  uint32_t other = 0;
  for (const Run& run : runs) other += sectors_for(run.data.size(), size);
  // The FAT has to cover its own sectors too, so the count grows until both fit. With 128 entries
  // per sector, 127 other sectors need one FAT sector, but 128 need two.
  uint32_t fat_count = 1;
  while (fat_count * per < other + fat_count) ++fat_count;
  // Only the header's 109 DIFAT entries are written: enough for 7 MB of 512-byte sectors or
  // 436 MB of 4096-byte ones.
  if (fat_count > 109) throw std::length_error("CfbWriter: too large for a header-only DIFAT");

  std::vector<uint32_t> fat(fat_count * per, kFree);
  for (uint32_t k = 0; k < fat_count; ++k) {
    fat[k] = kFatSector;
    file.fat_sectors.push_back(k);
  }
  uint32_t next = fat_count;
  for (size_t r = 0; r < runs.size(); ++r) {
    const uint32_t count = sectors_for(runs[r].data.size(), size);
    // An empty run keeps kEnd as its first sector and uses up no number.
    if (count == 0) continue;
    runs[r].first = next;
    for (uint32_t k = 0; k < count; ++k) {
      if (r == spare_run) {
        // Spare sectors take up numbers and file space, but their FAT entries stay kFree.
        file.spare_sectors.push_back(next + k);
      } else {
        fat[next + k] = k + 1 < count ? next + k + 1 : kEnd;
      }
    }
    next += count;
  }

  // Directory entries, children chained through right links.
  QByteArray& directory = runs[directory_run].data;
  std::vector<uint32_t> last_child(entries_.size(), kFree);
  file.start_sectors.assign(entries_.size(), kEnd);
  auto put32 = [&](qsizetype at, uint32_t value) { qToLittleEndian(value, directory.data() + at); };
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    const qsizetype at = static_cast<qsizetype>(i) * 128;
    // 31 characters and a terminator fill the 64-byte name field. The terminator comes from the
    // zero fill.
    const QString name = entry.name.left(31);
    for (qsizetype c = 0; c < name.size(); ++c)
      qToLittleEndian(name[c].unicode(), directory.data() + at + 2 * c);
    // The length is in bytes and counts the terminator: "Root Entry" gives (10 + 1) * 2 = 22.
    qToLittleEndian(static_cast<uint16_t>((name.size() + 1) * 2), directory.data() + at + 64);
    directory[at + 66] = static_cast<char>(entry.type);
    directory[at + 67] = 1;
    put32(at + 68, kFree);
    put32(at + 72, kFree);
    put32(at + 76, kFree);
    uint32_t start = kEnd;
    qsizetype length = entry.data.size();
    if (i == 0) {
      start = runs[1].first;
      length = mini_stream.size();
    } else if (entry.type == 2) {
      start = stream_run[i] != 0 ? runs[stream_run[i]].first : mini_start[i];
    }
    file.start_sectors[i] = start;
    put32(at + 116, start);
    qToLittleEndian(static_cast<uint64_t>(length), directory.data() + at + 120);
    if (i == 0) continue;
    const uint32_t parent = entry.parent;
    // The first child goes into the parent's child link, later ones into the right link of the
    // sibling before. A parent must have a lower index than its children, because its own pass
    // resets its links to kFree and would wipe a child set earlier.
    if (last_child[parent] == kFree) {
      put32(static_cast<qsizetype>(parent) * 128 + 76, static_cast<uint32_t>(i));
    } else {
      put32(static_cast<qsizetype>(last_child[parent]) * 128 + 72, static_cast<uint32_t>(i));
    }
    last_child[parent] = static_cast<uint32_t>(i);
  }

  QByteArray header(512, '\0');
  const unsigned char magic[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  header.replace(0, 8, QByteArrayView(reinterpret_cast<const char*>(magic), 8));
  auto header16 = [&](qsizetype at, uint16_t value) { qToLittleEndian(value, header.data() + at); };
  auto header32 = [&](qsizetype at, uint32_t value) { qToLittleEndian(value, header.data() + at); };
  header16(24, 0x3E);
  header16(26, sector_shift_ == 12 ? 4 : 3);
  header16(28, 0xFFFE);
  header16(30, static_cast<uint16_t>(sector_shift_));
  header16(32, 6);
  header32(44, fat_count);
  header32(48, runs[directory_run].first);
  header32(56, mini_cutoff);
  header32(60, runs[0].first);
  header32(64, sectors_for(minifat_bytes.size(), size));
  header32(68, kEnd);
  header32(72, 0);
  // The FAT sectors are the first in the file, so the entry for FAT sector k is k itself.
  for (uint32_t k = 0; k < 109; ++k) header32(76 + k * 4, k < fat_count ? k : kFree);

  file.bytes = header;
  // The header takes up a whole sector, as sector_offset() assumes: 4096-byte sectors add 3584
  // zeros, 512-byte ones none.
  file.bytes.append(QByteArray(size - 512, '\0'));
  for (const uint32_t value : fat) append_u32(file.bytes, value);
  // The runs must be written in the order they were numbered and padded to whole sectors, or the
  // FAT would point at the wrong bytes.
  for (const Run& run : runs) {
    const uint32_t count = sectors_for(run.data.size(), size);
    file.bytes.append(run.data);
    file.bytes.append(QByteArray(qsizetype{count} * size - run.data.size(), '\0'));
  }
  file.first_dir_sector = runs[directory_run].first;
  return file;
}

}  // namespace maquetra::test
