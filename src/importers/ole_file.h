#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/errors.h"

// A read-only reader of compound files (OLE2 structured storage): the small file system of
// named storages and streams that Publisher, Word and Excel files live in. Every malformed
// structure becomes an OleError; nothing here loops or reads outside the file.
namespace maquetra {

MAQUETRA_DECLARE_ERROR(OleError, Error);

inline constexpr std::array<unsigned char, 8> OLE_MAGIC = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
inline constexpr uint32_t MAXREGSECT = 0xFFFFFFFA;  // any sector number above this ends a chain
inline constexpr uint32_t DIFSECT = 0xFFFFFFFC;
inline constexpr uint32_t FATSECT = 0xFFFFFFFD;
inline constexpr uint32_t ENDOFCHAIN = 0xFFFFFFFE;
inline constexpr uint32_t FREESECT = 0xFFFFFFFF;
inline constexpr uint8_t STGTY_STORAGE = 1;
inline constexpr uint8_t STGTY_STREAM = 2;
inline constexpr uint8_t STGTY_ROOT = 5;
inline constexpr uint32_t NOSTREAM = 0xFFFFFFFF;
// The most sectors one chain (or the DIFAT sector chain) may have: 2 GiB of 512-byte sectors.
inline constexpr uint32_t MAX_CHAIN = 0x400000;
// The largest compound file opened from disk: far beyond any real publication.
inline constexpr qint64 MAX_COMPOUND_FILE_BYTES = 512LL << 20;

struct DirectoryEntry {
  uint32_t index = 0;  // position in the directory
  QString name;
  uint8_t entry_type = 0;  // 0 unused, 1 storage, 2 stream, 5 root
  uint32_t left = NOSTREAM;
  uint32_t right = NOSTREAM;
  uint32_t child = NOSTREAM;
  uint32_t start_sector = 0;
  uint64_t size = 0;

  bool is_stream() const { return entry_type == STGTY_STREAM; }
  // "Contents (stream, 36272B)"
  QString debug_text() const;
};

// One entry reached by the directory walk. `parent` is the position in the walk of the
// storage the entry lies in, or -1 at the top level; paths are rebuilt from these links,
// so a deeply nested directory costs no more than a flat one.
struct OleWalkStep {
  uint32_t entry = 0;
  int parent = -1;
};

// True when the file begins with the compound-file signature. Never throws.
bool is_ole_file(const QString& path);

class OleFile {
 public:
  // Opens the file and parses its header, allocation tables and directory, reading them
  // sector by sector; a stream's sectors are read when the stream is. Throws OleError for a
  // malformed container or a file larger than MAX_COMPOUND_FILE_BYTES ("the file is too
  // large (2.5 GB; the limit is 512 MB)"); FileNotFoundError or OSError when the file
  // cannot be read or is not a regular file; ValueError when an allocation-table sector is
  // cut short.
  explicit OleFile(const QString& path);
  // Parses bytes already in memory; `path` names the file in messages.
  OleFile(QByteArray bytes, const QString& path);
  ~OleFile();
  OleFile(OleFile&&) noexcept;
  OleFile& operator=(OleFile&&) noexcept;

  // The size of the container in bytes.
  qint64 size() const;

  const QString& path() const { return path_; }
  uint32_t sector_size() const { return sector_size_; }
  uint64_t mini_sector_size() const { return mini_sector_size_; }
  uint32_t first_dir_sector() const { return first_dir_sector_; }
  // The FAT sector numbers: the header DIFAT and the DIFAT sector chain, free entries dropped.
  const std::vector<uint32_t>& difat() const { return difat_; }
  size_t fat_size() const { return fat_.size; }
  uint32_t fat_entry(size_t index) const { return fat_.at(index); }
  const QByteArray& mini_stream() const { return mini_stream_; }
  const std::vector<DirectoryEntry>& directory() const { return directory_; }

  // Directory entry 0, whatever its type.
  const DirectoryEntry& root() const { return directory_.front(); }
  // Every storage, stream and root entry, in directory order.
  std::vector<const DirectoryEntry*> entries() const;
  // Every entry reachable from the root's child tree, depth first: a storage's contents
  // before its right sibling's subtree, and that before its left sibling's.
  const std::vector<OleWalkStep>& walk() const { return walk_; }
  const DirectoryEntry& entry_of(const OleWalkStep& step) const { return directory_[step.entry]; }
  // Names from the top level down to the step's own entry.
  QStringList path_of(size_t step) const;
  // The paths of every stream of the walk, joined with "/", in walk order.
  QStringList stream_names() const;

  // The first stream of the walk whose path (joined with "/") or own name equals `name`,
  // ignoring case and surrounding "/"; none when there is no such stream.
  const DirectoryEntry* find(const QString& name) const;
  bool has_stream(const QString& name) const { return find(name) != nullptr; }
  // The stream's bytes. Throws OleError "no such stream: {name}" when the lookup finds
  // nothing or the entry is not a stream, and OleError for a broken sector chain.
  QByteArray read_stream(const QString& name) const;
  QByteArray read_stream(const DirectoryEntry& entry) const;

 private:
  // The FAT: entry i is the u32 at position i % per_block of the i / per_block-th FAT
  // sector. Each distinct sector is read once; a DIFAT that lists the same sector many
  // times therefore costs no memory for the repeats.
  struct SectorTable {
    std::vector<QByteArray> sectors;    // each FAT sector read, once
    std::vector<uint32_t> block_sector;  // per DIFAT entry: its index in `sectors`
    size_t per_block = 1;
    size_t size = 0;
    uint32_t at(size_t index) const;
  };
  class Source;
  friend bool is_ole_file(const QString& path);

  void parse();
  void parse_header();
  void read_difat();
  void read_fat();
  void read_directory();
  void read_minifat();
  void build_walk();

  QByteArray sector(uint32_t number) const;
  QByteArrayView mini_sector(uint32_t number) const;
  // Follows and checks a whole chain (in the FAT, or in the MiniFAT when `mini`) before any
  // of its bytes are read.
  std::vector<uint32_t> follow_chain(uint32_t start, bool mini) const;
  QByteArray read_run(uint32_t start, uint64_t size, bool mini) const;
  QByteArray whole_chain(uint32_t start) const;
  bool path_matches(size_t step, const QString& wanted) const;
  QString file_name() const;

  QString path_;
  std::unique_ptr<Source> source_;
  uint32_t sector_size_ = 512;
  uint64_t mini_sector_size_ = 64;
  uint32_t num_fat_sectors_ = 0;
  uint32_t first_dir_sector_ = ENDOFCHAIN;
  uint32_t mini_stream_cutoff_ = 4096;
  uint32_t first_minifat_sector_ = ENDOFCHAIN;
  uint32_t num_minifat_sectors_ = 0;
  uint32_t first_difat_sector_ = ENDOFCHAIN;
  uint32_t num_difat_sectors_ = 0;
  std::array<uint32_t, 109> header_difat_{};
  std::vector<uint32_t> difat_;
  SectorTable fat_;
  std::vector<uint32_t> minifat_;
  std::vector<DirectoryEntry> directory_;
  QByteArray mini_stream_;
  std::vector<OleWalkStep> walk_;
  std::vector<QString> lower_names_;  // directory names lower-cased, for lookups
};

}  // namespace maquetra
