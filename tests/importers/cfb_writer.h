#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// A small compound-file writer for tests: storages and streams laid out in sectors in a
// fixed order (FAT, MiniFAT, mini stream, streams, spare sectors, directory last), so that
// a test can build a sound file and then damage exactly one structure of it.
namespace maquetra::test {

class CfbFile {
 public:
  QByteArray bytes;
  int sector_size = 512;
  uint32_t first_dir_sector = 0;
  std::vector<uint32_t> fat_sectors;
  std::vector<uint32_t> spare_sectors;  // filled with FREESECT values, marked free in the FAT
  std::vector<uint32_t> start_sectors;  // per directory entry (mini sector for mini streams)

  qsizetype sector_offset(uint32_t sector) const { return (qsizetype{sector} + 1) * sector_size; }
  qsizetype fat_entry_offset(uint32_t sector) const;
  qsizetype entry_offset(uint32_t index) const;
  void set_u16(qsizetype offset, uint16_t value);
  void set_u32(qsizetype offset, uint32_t value);
  void set_u64(qsizetype offset, uint64_t value);
  void set_fat(uint32_t sector, uint32_t next) { set_u32(fat_entry_offset(sector), next); }
  // Directory entry fields by their offset in the 128-byte entry (66 type, 68 left, 72 right,
  // 76 child, 116 start sector, 120 size).
  void set_entry_u32(uint32_t index, qsizetype field, uint32_t value) {
    set_u32(entry_offset(index) + field, value);
  }
};

class CfbWriter {
 public:
  explicit CfbWriter(int sector_shift = 9) : sector_shift_(sector_shift) {}

  uint32_t mini_cutoff = 4096;
  int spare_sectors = 0;

  // Each returns the new entry's directory index; `parent` 0 is the root. The children of
  // a storage are chained through their right links in the order added.
  uint32_t add_storage(const QString& name, uint32_t parent = 0);
  uint32_t add_stream(const QString& name, const QByteArray& data, uint32_t parent = 0);

  CfbFile build() const;

 private:
  struct Entry {
    QString name;
    uint8_t type;
    QByteArray data;
    uint32_t parent;
  };
  uint32_t add(Entry entry);

  int sector_shift_;
  std::vector<Entry> entries_{{QStringLiteral("Root Entry"), 5, {}, 0}};
};

}  // namespace maquetra::test
