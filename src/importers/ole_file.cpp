/*
 * Reads a compound file: constructing an OleFile parses its tables and directory, after which
 * streams can be found by name and read. The parse steps depend on one another: the header gives
 * the sector size and chain starts, the DIFAT lists the FAT sectors, and the FAT is needed to
 * follow the chains of the directory, the MiniFAT and the mini stream. Streams below the cutoff
 * come from the mini stream, larger ones from the file's own sectors. Bytes of the container are
 * fetched through Source, whether it sits in memory or on disk.
 */
#include "importers/ole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "document/file_io.h"
#include "importers/little_endian.h"
#include "importers/unicode_text.h"

namespace maquetra {

namespace {

constexpr qsizetype kHeaderSize = 512;
constexpr qsizetype kEntrySize = 128;
// These entries start at byte 76 and fill the header exactly: 76 + 109 * 4 = 512.
constexpr size_t kHeaderDifatEntries = 109;

// The size test comes first, so the comparison cannot read past a short buffer.
bool starts_with_magic(QByteArrayView bytes) {
  return bytes.size() >= static_cast<qsizetype>(OLE_MAGIC.size()) &&
         std::equal(OLE_MAGIC.begin(), OLE_MAGIC.end(), reinterpret_cast<const unsigned char*>(bytes.data()));
}

// 2^shift for any stored shift: shifts of 64 and more saturate, which keeps every mini
// sector after the first beyond the end of any mini stream, as the exact value would.
uint64_t power_of_two(unsigned shift) { return shift < 64 ? uint64_t{1} << shift : UINT64_MAX; }

// Saturates because a wrapped product could land on a valid offset; UINT64_MAX lies beyond any
// mini stream, so mini_sector returns nothing for it.
uint64_t saturating_multiply(uint64_t a, uint64_t b) {
  uint64_t product = 0;
  return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

// Takes its own copy, since sorting would destroy the chain's order; equal numbers end up side by
// side.
bool has_repeat(std::vector<uint32_t> chain) {
  std::sort(chain.begin(), chain.end());
  return std::adjacent_find(chain.begin(), chain.end()) != chain.end();
}

QString kind_word(uint8_t type) {
  switch (type) {
    case STGTY_STORAGE:
      return QStringLiteral("storage");
    case STGTY_STREAM:
      return QStringLiteral("stream");
    case STGTY_ROOT:
      return QStringLiteral("root");
    default:
      return QString::number(type);
  }
}

}  // namespace

QString DirectoryEntry::debug_text() const {
  return QStringLiteral("%1 (%2, %3B)").arg(name, kind_word(entry_type)).arg(size);
}

// The bytes of the container: held in memory, or read from the open file where they are
// wanted, so that a file costs no more memory than the parts of it that are read.
class OleFile::Source {
 public:
  // Relies on bytes_ being declared before size_: the size is taken from the member after the
  // move. fd_ stays -1, which tells read to use the memory.
  explicit Source(QByteArray bytes) : bytes_(std::move(bytes)), size_(bytes_.size()) {}

  // Opened without waiting (a FIFO would block) and checked to be a regular file; one
  // larger than `max_bytes` is refused.
  Source(const QString& path, qint64 max_bytes) : path_(path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
      if (errno == ENOENT)
        throw FileNotFoundError(QCoreApplication::translate("Importers", "File not found: %1").arg(path));
      throw OSError(QCoreApplication::translate("Importers", "Could not read %1: %2")
                        .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat info {};
    // Examines the open descriptor, not the path, so the answer concerns the very file that will
    // be read. The descriptor is closed by hand on failure because a constructor that throws never
    // runs its destructor.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd_);
      throw OSError(
          QCoreApplication::translate("Importers", "Could not read %1: it is not a regular file").arg(path));
    }
    size_ = info.st_size;
    if (size_ > max_bytes) {
      ::close(fd_);
      throw OleError(
          QCoreApplication::translate("Importers", "the file is too large (%1; the limit is %2 MB)")
              .arg(size_text(size_))
              .arg(max_bytes >> 20));
    }
  }
  ~Source() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice.
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  qint64 size() const { return size_; }

  // Up to `length` bytes from `offset`: fewer where the container ends.
  QByteArray read(qint64 offset, qint64 length) const {
    // Clamps the request to what exists: with 1000 bytes, 512 wanted from offset 900 become 100,
    // and from offset 1200 become 0.
    const qint64 wanted = std::max<qint64>(0, std::min(length, size_ - offset));
    if (fd_ < 0) return bytes_.mid(offset, wanted);
    QByteArray data(static_cast<qsizetype>(wanted), Qt::Uninitialized);
    qint64 done = 0;
    // pread may deliver less than asked, so the loop continues where it stopped. It takes an
    // explicit offset, so no file position is carried from one read to the next.
    while (done < wanted) {
      const ssize_t got = ::pread(fd_, data.data() + done, static_cast<size_t>(wanted - done), offset + done);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        throw OSError(QCoreApplication::translate("Importers", "Could not read %1: %2")
                          .arg(path_, QString::fromLocal8Bit(std::strerror(errno))));
      }
      if (got == 0) break;  // shortened meanwhile
      done += got;
    }
    // The buffer was not initialised; cutting it here keeps unread bytes out of the result.
    data.truncate(static_cast<qsizetype>(done));
    return data;
  }

 private:
  static QString size_text(qint64 bytes) {
    if (bytes >= (1LL << 30)) return QStringLiteral("%1 GB").arg(static_cast<double>(bytes) / (1LL << 30), 0, 'f', 1);
    // Rounds up, so a file one byte over 512 MB is reported as 513 MB and not as the limit itself.
    return QStringLiteral("%1 MB").arg((bytes + (1 << 20) - 1) >> 20);
  }

  QByteArray bytes_;
  QString path_;
  int fd_ = -1;
  qint64 size_ = 0;
};

bool is_ole_file(const QString& path) {
  try {
    // No size limit is applied, because only the signature is read.
    const OleFile::Source file(path, std::numeric_limits<qint64>::max());
    return starts_with_magic(file.read(0, static_cast<qint64>(OLE_MAGIC.size())));
  } catch (const Error&) {
    return false;
  }
}

// With 128 entries per block, index 300 is entry 44 of block 2, at byte 176. There is no range
// check here: the index must be below `size`, which follow_chain tests beforehand.
uint32_t OleFile::SectorTable::at(size_t index) const {
  return le::u32(sectors[block_sector[index / per_block]], static_cast<qsizetype>(index % per_block) * 4);
}

OleFile::OleFile(const QString& path)
    : path_(path), source_(std::make_unique<Source>(path, MAX_COMPOUND_FILE_BYTES)) {
  parse();
}

// The limit MAX_COMPOUND_FILE_BYTES applies to files opened by path, not to bytes passed in here.
OleFile::OleFile(QByteArray bytes, const QString& path)
    : path_(path), source_(std::make_unique<Source>(std::move(bytes))) {
  parse();
}

// The destructor and moves are defined here because Source is only declared in the header, and
// unique_ptr needs the complete type to delete it.
OleFile::~OleFile() = default;
OleFile::OleFile(OleFile&&) noexcept = default;
OleFile& OleFile::operator=(OleFile&&) noexcept = default;

qint64 OleFile::size() const { return source_->size(); }

void OleFile::parse() {
  parse_header();
  read_difat();
  read_fat();
  read_directory();
  read_minifat();
  // The mini stream is itself stored in ordinary sectors, hence `false`. If entry 0 is not a root,
  // it stays empty and streams below the cutoff yield no bytes.
  if (root().entry_type == STGTY_ROOT) mini_stream_ = read_run(root().start_sector, root().size, false);
  build_walk();
}

QString OleFile::file_name() const { return QFileInfo(path_).fileName(); }

void OleFile::parse_header() {
  const QByteArray header = source_->read(0, kHeaderSize);
  if (header.size() < kHeaderSize || !starts_with_magic(header)) {
    throw OleError(
        QCoreApplication::translate("Importers", "%1 is not a compound document").arg(file_name()));
  }
  const unsigned shift = le::u16(header, 30);
  // Only 512-byte (shift 9) and 4096-byte (shift 12) sectors are accepted, which keeps the later
  // arithmetic on sector_size_ small and nonzero.
  if (shift != 9 && shift != 12) {
    // A shift of 64 or more has no exact 64-bit value, so 70 is shown as "2^70".
    const QString size =
        shift < 64 ? QString::number(power_of_two(shift)) : QStringLiteral("2^%1").arg(shift);
    throw OleError(QCoreApplication::translate("Importers", "unsupported sector size %1").arg(size));
  }
  sector_size_ = 1u << shift;
  // Not restricted as the sector size is: an absurd shift saturates, and mini_sector copes with
  // the result.
  mini_sector_size_ = power_of_two(le::u16(header, 32));
  num_fat_sectors_ = le::u32(header, 44);
  first_dir_sector_ = le::u32(header, 48);
  mini_stream_cutoff_ = le::u32(header, 56);
  first_minifat_sector_ = le::u32(header, 60);
  num_minifat_sectors_ = le::u32(header, 64);
  first_difat_sector_ = le::u32(header, 68);
  num_difat_sectors_ = le::u32(header, 72);
  for (size_t i = 0; i < kHeaderDifatEntries; ++i) {
    header_difat_[i] = le::u32(header, 76 + static_cast<qsizetype>(i) * 4);
  }
}

// The header takes the place of one sector, so with 512-byte sectors number 3 starts at 4 * 512 =
// 2048. The sum is done in 64 bits because a 32-bit one could wrap. The file's last sector may
// come back short, so callers that index into the result must check its length.
QByteArray OleFile::sector(uint32_t number) const {
  const uint64_t start = (static_cast<uint64_t>(number) + 1) * sector_size_;
  if (start >= static_cast<uint64_t>(source_->size())) {
    throw OleError(QCoreApplication::translate("Importers", "sector %1 is outside the file").arg(number));
  }
  return source_->read(static_cast<qint64>(start), sector_size_);
}

// Unlike file sectors, mini sectors have no header before them. A number beyond the end gives an
// empty view instead of an error; the view points into mini_stream_ and must not outlive it.
QByteArrayView OleFile::mini_sector(uint32_t number) const {
  const uint64_t start = saturating_multiply(number, mini_sector_size_);
  const auto available = static_cast<uint64_t>(mini_stream_.size());
  if (start >= available) return {};
  const uint64_t length = std::min(mini_sector_size_, available - start);
  return QByteArrayView(mini_stream_).sliced(static_cast<qsizetype>(start), static_cast<qsizetype>(length));
}

void OleFile::read_difat() {
  // Order matters: the position of a number in difat_ decides which range of FAT entries its
  // sector supplies.
  for (const uint32_t number : header_difat_) {
    if (number <= MAXREGSECT) difat_.push_back(number);
  }
  const size_t sectors_in_file = static_cast<size_t>(source_->size() / sector_size_);
  std::vector<bool> visited(sectors_in_file + 1, false);
  size_t visited_count = 0;
  // A 512-byte sector holds 128 values: 127 FAT sector numbers, then the number of the next DIFAT
  // sector. A chain that returns to a visited sector just ends the list.
  const qsizetype values = sector_size_ / 4;
  uint32_t current = first_difat_sector_;
  // A sector beyond the file cannot have been visited; reading it raises below.
  while (current <= MAXREGSECT && !(current < visited.size() && visited[current])) {
    if (current < visited.size()) visited[current] = true;
    if (++visited_count > MAX_CHAIN)
      throw OleError(QCoreApplication::translate("Importers", "DIFAT chain does not terminate"));
    const QByteArray data = sector(current);
    // The loop below reads the full sector, so a short one must be refused first.
    if (data.size() < sector_size_) {
      throw ValueError(QCoreApplication::translate("Importers", "%1 is cut short: DIFAT sector %2 ends early")
                           .arg(file_name())
                           .arg(current));
    }
    for (qsizetype i = 0; i + 1 < values; ++i) {
      const uint32_t number = le::u32(data, i * 4);
      if (number <= MAXREGSECT) difat_.push_back(number);
    }
    current = le::u32(data, (values - 1) * 4);
  }
}

void OleFile::read_fat() {
  fat_.per_block = sector_size_ / 4;
  fat_.block_sector.reserve(difat_.size());
  std::unordered_map<uint32_t, uint32_t> read_already;  // sector number -> index in sectors
  for (const uint32_t number : difat_) {
    // The index offered is the one the sector gets when pushed below. For the numbers 5, 9, 5, two
    // sectors are kept and block_sector becomes 0, 1, 0.
    const auto [known, added] = read_already.try_emplace(number, static_cast<uint32_t>(fat_.sectors.size()));
    if (added) {
      QByteArray data = sector(number);
      if (data.size() < sector_size_) {
        throw ValueError(QCoreApplication::translate("Importers", "%1 is cut short: FAT sector %2 ends early")
                             .arg(file_name())
                             .arg(number));
      }
      fat_.sectors.push_back(std::move(data));
    }
    fat_.block_sector.push_back(known->second);
  }
  // Repeated sectors count in full, since each listing covers its own range of entries.
  fat_.size = fat_.block_sector.size() * fat_.per_block;
}

std::vector<uint32_t> OleFile::follow_chain(uint32_t start, bool mini) const {
  // Loops are found with Brent's method: the chain is compared against a checkpoint moved
  // forward at every power of two, which finds any cycle within a small multiple of its
  // length without a visited set the size of the table.
  std::vector<uint32_t> chain;
  uint32_t current = start;
  // NOSTREAM lies above MAXREGSECT, so it cannot equal a sector met in the loop before a real
  // checkpoint is set.
  uint32_t checkpoint = NOSTREAM;
  size_t power = 1;
  size_t since_checkpoint = 0;
  const size_t table_size = mini ? minifat_.size() : fat_.size;
  while (current <= MAXREGSECT) {
    // For the links 4, 7, 9, 7, 9 the checkpoint is 4, then 9 after the third sector; the second
    // arrival at 9 is reported as a loop.
    if (current == checkpoint) throw OleError(QCoreApplication::translate("Importers", "sector chain loops"));
    if (current >= table_size) {
      throw OleError(
          QCoreApplication::translate("Importers", "sector %1 is outside the allocation table").arg(current));
    }
    chain.push_back(current);
    if (chain.size() > MAX_CHAIN) {
      // At the limit, a repeated number tells a loop not yet caught by the checkpoint from a chain
      // that is merely too long.
      if (has_repeat(chain)) throw OleError(QCoreApplication::translate("Importers", "sector chain loops"));
      throw OleError(QCoreApplication::translate("Importers", "sector chain does not terminate"));
    }
    if (++since_checkpoint == power) {
      checkpoint = current;
      power *= 2;
      since_checkpoint = 0;
    }
    current = mini ? minifat_[current] : fat_.at(current);
  }
  return chain;
}

// Returns at most `size` bytes, and fewer without an error when the chain ends early. An empty run
// never looks at the allocation table.
QByteArray OleFile::read_run(uint32_t start, uint64_t size, bool mini) const {
  if (start > MAXREGSECT || size == 0) return {};
  const std::vector<uint32_t> chain = follow_chain(start, mini);
  const qint64 available = mini ? mini_stream_.size() : source_->size();
  // The stated size comes from the file and may be huge; capping it at the bytes that exist keeps
  // the reservation below within the container's size.
  const auto wanted = static_cast<qsizetype>(std::min<uint64_t>(size, static_cast<uint64_t>(available)));
  QByteArray data;
  data.reserve(wanted);
  for (size_t i = 0; i < chain.size() && data.size() < wanted;) {
    if (mini) {
      const QByteArrayView part = mini_sector(chain[i++]);
      // Trims the last part: 100 bytes in 64-byte mini sectors are taken as 64 and 36.
      data.append(part.first(std::min(part.size(), wanted - data.size())));
      continue;
    }
    // Sectors that follow one another in the file are read in one go.
    const uint64_t first_start = (static_cast<uint64_t>(chain[i]) + 1) * sector_size_;
    if (first_start >= static_cast<uint64_t>(source_->size())) {
      throw OleError(QCoreApplication::translate("Importers", "sector %1 is outside the file").arg(chain[i]));
    }
    size_t end = i + 1;
    // Extends the run while numbers are consecutive, bytes are still wanted and the next sector
    // starts inside the file. With 512-byte sectors, chain 10, 11, 12, 20 and 2000 bytes wanted,
    // one read takes 1536 bytes and a second takes 464. A sector outside the file ends the run,
    // and the check above then reports it if its bytes are needed.
    while (end < chain.size() && chain[end] == chain[end - 1] + 1 &&
           static_cast<qsizetype>((end - i) * sector_size_) < wanted - data.size() &&
           (static_cast<uint64_t>(chain[end]) + 1) * sector_size_ < static_cast<uint64_t>(source_->size())) {
      ++end;
    }
    const qint64 length = std::min<qint64>(static_cast<qint64>(end - i) * sector_size_, wanted - data.size());
    data.append(source_->read(static_cast<qint64>(first_start), length));
    i = end;
  }
  return data;
}

// For structures without a stated size: takes every sector of the chain in full, and any sector
// outside the file raises an error.
QByteArray OleFile::whole_chain(uint32_t start) const {
  QByteArray data;
  if (start > MAXREGSECT) return data;
  for (const uint32_t number : follow_chain(start, false)) data.append(sector(number));
  return data;
}

void OleFile::read_directory() {
  const QByteArray data = whole_chain(first_dir_sector_);
  // An incomplete entry at the end is dropped by the division.
  const qsizetype count = data.size() / kEntrySize;
  if (count == 0)
    throw OleError(QCoreApplication::translate("Importers", "compound document has no directory"));
  directory_.reserve(static_cast<size_t>(count));
  lower_names_.reserve(static_cast<size_t>(count));
  for (qsizetype i = 0; i < count; ++i) {
    const QByteArrayView raw = QByteArrayView(data).sliced(i * kEntrySize, kEntrySize);
    DirectoryEntry entry;
    entry.index = static_cast<uint32_t>(i);
    const int name_length = le::u16(raw, 64);
    // The stored length counts bytes including a two-byte terminator: a ten-letter name is stored
    // as 22 and decoded from 20. The cap keeps an oversized length inside this entry.
    const qsizetype name_bytes = name_length < 2 ? 0 : std::min<qsizetype>(name_length - 2, kEntrySize);
    entry.name = unicode::decode_utf16le(raw.first(name_bytes), unicode::Undecodable::Replace);
    entry.entry_type = static_cast<uint8_t>(raw[66]);
    entry.left = le::u32(raw, 68);
    entry.right = le::u32(raw, 72);
    entry.child = le::u32(raw, 76);
    entry.start_sector = le::u32(raw, 116);
    entry.size = le::u64(raw, 120);
    // With 512-byte sectors only the lower 32 bits of the size field are meaningful.
    if (sector_size_ == 512) entry.size &= 0xFFFFFFFFu;
    // Grows in step with directory_, so one index serves both.
    lower_names_.push_back(entry.name.toLower());
    directory_.push_back(std::move(entry));
  }
}

void OleFile::read_minifat() {
  const QByteArray data = whole_chain(first_minifat_sector_);
  minifat_.reserve(static_cast<size_t>(data.size() / 4));
  // Stops before a trailing group of fewer than four bytes.
  for (qsizetype at = 0; at + 4 <= data.size(); at += 4) minifat_.push_back(le::u32(data, at));
}

void OleFile::build_walk() {
  // An explicit stack of (step of the enclosing storage, entry index): no recursion, so no
  // directory can exhaust the call stack. The root is marked first: it is never produced.
  const auto count = static_cast<uint32_t>(directory_.size());
  std::vector<bool> visited(count, false);
  // Entry 0 exists here, because read_directory refuses an empty directory.
  visited[0] = true;
  std::vector<OleWalkStep> stack;
  if (root().child != NOSTREAM) stack.push_back({root().child, -1});
  auto push = [&](uint32_t index, int parent) {
    if (index != NOSTREAM && (index >= count || !visited[index])) stack.push_back({index, parent});
  };
  while (!stack.empty()) {
    const OleWalkStep next = stack.back();
    stack.pop_back();
    // Tested again on leaving the stack: two entries may link to the same one before it is
    // visited, and numbers outside the directory are dropped here. Each entry thus enters the walk
    // at most once, even if the links form a loop.
    if (next.entry == NOSTREAM || next.entry >= count || visited[next.entry]) continue;
    visited[next.entry] = true;
    // This entry's position in the walk, which its children record as their parent.
    const auto step = static_cast<int>(walk_.size());
    walk_.push_back(next);
    const DirectoryEntry& entry = directory_[next.entry];
    // The stack hands back the last push first, so left, right, child here is visited as child,
    // right, left.
    push(entry.left, next.parent);
    push(entry.right, next.parent);
    if (entry.entry_type == STGTY_STORAGE && entry.child != NOSTREAM) push(entry.child, step);
  }
}

// The pointers refer into directory_ and are valid only as long as it is.
std::vector<const DirectoryEntry*> OleFile::entries() const {
  std::vector<const DirectoryEntry*> result;
  for (const DirectoryEntry& entry : directory_) {
    if (entry.entry_type == STGTY_STORAGE || entry.entry_type == STGTY_STREAM ||
        entry.entry_type == STGTY_ROOT) {
      result.push_back(&entry);
    }
  }
  return result;
}

QStringList OleFile::path_of(size_t step) const {
  QStringList names;
  // A parent was added to the walk before its children, so each move goes to a smaller position
  // and the loop must end at -1.
  for (int at = static_cast<int>(step); at >= 0; at = walk_[static_cast<size_t>(at)].parent) {
    names.prepend(directory_[walk_[static_cast<size_t>(at)].entry].name);
  }
  return names;
}

QStringList OleFile::stream_names() const {
  QStringList names;
  for (size_t i = 0; i < walk_.size(); ++i) {
    if (entry_of(walk_[i]).is_stream()) names.append(path_of(i).join(QLatin1Char('/')));
  }
  return names;
}

// Expects `wanted` in lower case and without outer slashes, as find prepares it. For
// "objects/data", matching "data" moves `end` from 12 to 8, the slash to 7 and "objects" to 0,
// which is a match at the top level.
bool OleFile::path_matches(size_t step, const QString& wanted) const {
  // Compares the joined path from its end without building it. Every level consumes at
  // least its "/" of the wanted text, so no more levels are visited than it has characters.
  qsizetype end = wanted.size();
  for (int at = static_cast<int>(step);;) {
    const OleWalkStep& current = walk_[static_cast<size_t>(at)];
    const QString& name = lower_names_[current.entry];
    // The length test guards the slice from a negative start.
    if (end < name.size() || QStringView(wanted).sliced(end - name.size(), name.size()) != name) return false;
    end -= name.size();
    if (current.parent < 0) return end == 0;
    if (end == 0 || wanted[end - 1] != QLatin1Char('/')) return false;
    --end;
    at = current.parent;
  }
}

const DirectoryEntry* OleFile::find(const QString& name) const {
  QString wanted = name.toLower();
  qsizetype begin = 0;
  qsizetype end = wanted.size();
  while (begin < end && wanted[begin] == QLatin1Char('/')) ++begin;
  while (end > begin && wanted[end - 1] == QLatin1Char('/')) --end;
  wanted = wanted.mid(begin, end - begin);
  for (size_t i = 0; i < walk_.size(); ++i) {
    const DirectoryEntry& entry = entry_of(walk_[i]);
    if (!entry.is_stream()) continue;
    // A bare name matches at any depth, so when several streams share it, the first in walk order
    // is returned.
    if (lower_names_[entry.index] == wanted || path_matches(i, wanted)) return &entry;
  }
  return nullptr;
}

QByteArray OleFile::read_stream(const QString& name) const {
  const DirectoryEntry* entry = find(name);
  if (entry == nullptr)
    throw OleError(QCoreApplication::translate("Importers", "no such stream: %1").arg(name));
  return read_stream(*entry);
}

// The entry must belong to this container, since its sector number is looked up in this object's
// tables.
QByteArray OleFile::read_stream(const DirectoryEntry& entry) const {
  if (!entry.is_stream())
    throw OleError(QCoreApplication::translate("Importers", "no such stream: %1").arg(entry.name));
  // With a cutoff of 4096, a stream of 4095 bytes is read through the MiniFAT and one of 4096
  // bytes through the FAT.
  const bool mini = entry.size < mini_stream_cutoff_;
  return read_run(entry.start_sector, entry.size, mini);
}

}  // namespace maquetra
