#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The block encoding of Publisher's `Contents` stream and of the property records of its
// text stream: a block is an id byte, a type byte that decides the payload's size, and the
// payload. Variable blocks carry a u32 length that counts its own four bytes and hold child
// blocks (or, type 0xC0, a UTF-16LE string).
namespace maquetra::pub {

struct Block {
  uint8_t id = 0;
  uint8_t type = 0;
  qsizetype begin = 0;    // of the block
  qsizetype payload = 0;  // first payload byte (first child of a variable block)
  qsizetype end = 0;      // one past the block
  uint32_t value = 0;     // the 2- or 4-byte payload, else 0

  bool is_variable() const;
};

// Counts blocks read against a limit shared by one whole reading, so that no damaged
// stream can make the work grow beyond its size times a constant.
class BlockBudget {
 public:
  explicit BlockBudget(int limit) : left_(limit) {}
  bool take() { return left_-- > 0; }

 private:
  int left_;
};

// The blocks from `begin` to `end` (cut to the data), in order. The walk stops at a block
// that does not fit, or when the budget is spent.
std::vector<Block> read_blocks(QByteArrayView data, qsizetype begin, qsizetype end, BlockBudget& budget);
// The children of a variable block (none for any other block).
std::vector<Block> children(QByteArrayView data, const Block& block, BlockBudget& budget);
// The blocks of a chunk: a u32 total length (counting itself) at `offset`, then blocks.
std::vector<Block> chunk_blocks(QByteArrayView data, qsizetype offset, BlockBudget& budget);
// The first block of the list with this id, if any.
const Block* find_block(const std::vector<Block>& blocks, uint8_t id);
// The NUL-terminated UTF-16LE string of a 0xC0 block.
QString block_string(QByteArrayView data, const Block& block);

}  // namespace maquetra::pub
