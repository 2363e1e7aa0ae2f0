/*
 * Splits a byte range into a flat list of blocks, one level at a time; children() opens a variable
 * block by running the same reader over its payload. Blocks hold offsets into the data instead of
 * copies, so later calls must be given the same data. One budget is passed through the calls to
 * bound their total work.
 */
#include "importers/pub_blocks.h"

#include "importers/little_endian.h"
#include "importers/unicode_text.h"

namespace maquetra::pub {

namespace {

constexpr uint8_t kStringType = 0xC0;

// The payload size of a fixed block type; types not listed have none.
qsizetype fixed_payload(uint8_t type) {
  switch (type) {
    case 0x07:
    case 0x10:
    case 0x12:
    case 0x18:
    case 0x1A:
      return 2;
    case 0x20:
    case 0x22:
    case 0x58:
    case 0x68:
    case 0x70:
    case 0xB8:
      return 4;
    case 0x28:
      return 8;
    case 0x38:
      return 16;
    case 0x48:
      return 24;
    default:
      // Such a block is just its id and type, two bytes long.
      return 0;
  }
}

}  // namespace

bool Block::is_variable() const {
  switch (type) {
    case 0x80:
    case 0x82:
    case 0x88:
    case 0x8A:
    case 0x90:
    case 0x98:
    case 0xA0:
    case kStringType:
      return true;
    default:
      return false;
  }
}

std::vector<Block> read_blocks(QByteArrayView data, qsizetype begin, qsizetype end, BlockBudget& budget) {
  std::vector<Block> blocks;
  end = std::min(end, data.size());
  qsizetype at = std::max<qsizetype>(begin, 0);
  while (at + 2 <= end && budget.take()) {
    Block block;
    block.begin = at;
    block.id = static_cast<uint8_t>(data[at]);
    block.type = static_cast<uint8_t>(data[at + 1]);
    if (block.is_variable()) {
      if (at + 6 > end) break;
      const uint32_t length = le::u32(data, at + 2);
      // The minimum of 4 covers the length field itself, and the maximum keeps the block inside
      // the range.
      if (length < 4 || length > static_cast<uint64_t>(end - at - 2)) break;
      block.payload = at + 6;
      // A block at 20 with length 10 has its payload at 26 and ends at 32.
      block.end = at + 2 + length;
    } else {
      const qsizetype size = fixed_payload(block.type);
      if (at + 2 + size > end) break;
      block.payload = at + 2;
      block.end = at + 2 + size;
      if (size == 2) block.value = le::u16(data, block.payload);
      if (size == 4) block.value = le::u32(data, block.payload);
    }
    blocks.push_back(block);
    at = block.end;
  }
  return blocks;
}

std::vector<Block> children(QByteArrayView data, const Block& block, BlockBudget& budget) {
  // A string block is variable too, but its payload is text and must not be parsed as blocks.
  if (!block.is_variable() || block.type == kStringType) return {};
  return read_blocks(data, block.payload, block.end, budget);
}

std::vector<Block> chunk_blocks(QByteArrayView data, qsizetype offset, BlockBudget& budget) {
  if (offset < 0 || offset + 4 > data.size()) return {};
  const uint32_t length = le::u32(data, offset);
  if (length < 4 || length > static_cast<uint64_t>(data.size() - offset)) return {};
  return read_blocks(data, offset + 4, offset + length, budget);
}

const Block* find_block(const std::vector<Block>& blocks, uint8_t id) {
  for (const Block& block : blocks) {
    if (block.id == id) return &block;
  }
  return nullptr;
}

QString block_string(QByteArrayView data, const Block& block) {
  if (block.type != kStringType) return {};
  QString text = unicode::decode_utf16le(data.sliced(block.payload, block.end - block.payload),
                                         unicode::Undecodable::Drop);
  // Text after the first NUL is cut off; without a NUL the whole payload counts.
  const qsizetype nul = text.indexOf(QChar(0));
  return nul >= 0 ? text.left(nul) : text;
}

}  // namespace maquetra::pub
