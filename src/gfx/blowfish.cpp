// Blowfish cipher.
#include "gfx/blowfish.h"

#include <cstring>

namespace vellara {
namespace {

// Big-endian: p[0] becomes the top byte, matching the cipher's block halves.
std::uint32_t LoadBig(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

void StoreBig(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

}  // namespace

// One constant table is shared by all callers; each Blowfish copies it into its own t_.
const BlowfishTables& PiTables() {
  // Written at build time by vellara-embed (tools/embed).
  static constexpr BlowfishTables tables = {
#include "pi_tables.inc"
  };
  return tables;
}

Blowfish::Blowfish(std::span<const std::uint8_t> key, KeySchedule schedule) : t_(PiTables()) {
  const std::size_t length = key.size();
  // An empty key leaves the copied tables as they are; the modulo by length below would otherwise
  // divide by zero.
  if (length == 0) return;
  std::size_t j = 0;
  // Key bytes wrap around: with a 5-byte key, the first word takes bytes 0 to 3 and the second
  // takes bytes 4, 0, 1, 2.
  for (int i = 0; i < 18; ++i) {
    const std::uint32_t k0 = key[j], k1 = key[(j + 1) % length], k2 = key[(j + 2) % length],
                        k3 = key[(j + 3) % length];
    std::uint32_t w;
    if (schedule == KeySchedule::kStandard) {
      w = (k0 << 24) | (k1 << 16) | (k2 << 8) | k3;
    } else {
      // The low three bytes are doubled and added, so carries spill upward, wrapping mod 2^32. For
      // bytes 01 80 00 00 the standard schedule gives 0x01800000, while this one gives 0x01000000
      // + 2 * 0x00800000 = 0x02000000.
      w = (k0 << 24) + 2 * ((k1 << 16) + (k2 << 8) + k3);
    }
    t_[i] ^= w;
    j = (j + 4) % length;
  }
  // Starting from an all-zero block, each encryption's output replaces the next two words, first
  // of the P-array and then of the S-boxes; later encryptions use the words already replaced, 521
  // encryptions for 1042 words.
  std::uint32_t l = 0, r = 0;
  for (std::size_t i = 0; i < t_.size(); i += 2) {
    Encrypt(l, r);
    t_[i] = l;
    t_[i + 1] = r;
  }
}

Blowfish::~Blowfish() {
  volatile std::uint32_t* p = t_.data();
  for (std::size_t i = 0; i < t_.size(); ++i) p[i] = 0;
}

std::uint32_t Blowfish::F(std::uint32_t x) const {
  // The S-boxes follow the 18 P words; x's bytes index the four boxes from high byte to low.
  const std::uint32_t* s = t_.data() + 18;
  return ((s[x >> 24] + s[256 + ((x >> 16) & 0xFF)]) ^ s[512 + ((x >> 8) & 0xFF)]) +
         s[768 + (x & 0xFF)];
}

void Blowfish::Encrypt(std::uint32_t& left, std::uint32_t& right) const {
  std::uint32_t l = left, r = right;
  // Sixteen rounds use P[0] to P[15]; the final swap is then undone, and P[16] and P[17] whiten
  // the halves.
  for (int i = 0; i < 16; ++i) {
    l ^= t_[i];
    r ^= F(l);
    std::swap(l, r);
  }
  std::swap(l, r);
  r ^= t_[16];
  l ^= t_[17];
  left = l;
  right = r;
}

void Blowfish::Decrypt(std::uint32_t& left, std::uint32_t& right) const {
  std::uint32_t l = left, r = right;
  // The same rounds run with the subkeys reversed, P[17] down to P[2], and then P[1] and P[0].
  for (int i = 17; i > 1; --i) {
    l ^= t_[i];
    r ^= F(l);
    std::swap(l, r);
  }
  std::swap(l, r);
  r ^= t_[1];
  l ^= t_[0];
  left = l;
  right = r;
}

void Blowfish::EncryptBlock(std::uint8_t* block) const {
  std::uint32_t l = LoadBig(block), r = LoadBig(block + 4);
  Encrypt(l, r);
  StoreBig(block, l);
  StoreBig(block + 4, r);
}

void Blowfish::DecryptBlock(std::uint8_t* block) const {
  std::uint32_t l = LoadBig(block), r = LoadBig(block + 4);
  Decrypt(l, r);
  StoreBig(block, l);
  StoreBig(block + 4, r);
}

void Blowfish::EncryptCbc(std::span<std::uint8_t> data,
                          const std::array<std::uint8_t, 8>& iv) const {
  std::array<std::uint8_t, 8> chain = iv;
  // Only whole blocks are processed: for 20 bytes, two blocks are encrypted and the last 4 bytes
  // stay. Each cipher block becomes the next block's chain value.
  for (std::size_t off = 0; off + 8 <= data.size(); off += 8) {
    std::uint8_t* b = data.data() + off;
    for (int i = 0; i < 8; ++i) b[i] ^= chain[i];
    EncryptBlock(b);
    std::memcpy(chain.data(), b, 8);
  }
}

void Blowfish::DecryptCbc(std::span<std::uint8_t> data,
                          const std::array<std::uint8_t, 8>& iv) const {
  std::uint32_t chainLeft = LoadBig(iv.data()), chainRight = LoadBig(iv.data() + 4);
  const std::size_t blocks = data.size() / 8;
  std::size_t b = 0;
  // A block's plain text needs only its own cipher text and the one before it, so four
  // blocks are deciphered side by side: their rounds' table look-ups overlap in time.
  constexpr std::size_t kWays = 4;
  for (; b + kWays <= blocks; b += kWays) {
    std::uint8_t* p = data.data() + b * 8;
    // The cipher text is kept aside before the block is overwritten, because it chains into the
    // next block.
    std::uint32_t l[kWays], r[kWays], cipherLeft[kWays], cipherRight[kWays];
    for (std::size_t k = 0; k < kWays; ++k) {
      l[k] = cipherLeft[k] = LoadBig(p + 8 * k);
      r[k] = cipherRight[k] = LoadBig(p + 8 * k + 4);
    }
    for (int i = 17; i > 1; --i) {
      for (std::size_t k = 0; k < kWays; ++k) {
        l[k] ^= t_[static_cast<std::size_t>(i)];
        r[k] ^= F(l[k]);
        std::swap(l[k], r[k]);
      }
    }
    for (std::size_t k = 0; k < kWays; ++k) {
      // Undo the last swap, then the last two subkeys, then the chaining.
      const std::uint32_t left = r[k] ^ t_[0], right = l[k] ^ t_[1];
      // Block k is chained to block k-1's cipher text; block 0 is chained to the previous group's
      // last block, or to the IV.
      StoreBig(p + 8 * k, left ^ (k == 0 ? chainLeft : cipherLeft[k - 1]));
      StoreBig(p + 8 * k + 4, right ^ (k == 0 ? chainRight : cipherRight[k - 1]));
    }
    chainLeft = cipherLeft[kWays - 1];
    chainRight = cipherRight[kWays - 1];
  }
  // The 0 to 3 blocks left over are deciphered one at a time.
  for (; b < blocks; ++b) {
    std::uint8_t* p = data.data() + b * 8;
    const std::uint32_t cipherLeft = LoadBig(p), cipherRight = LoadBig(p + 4);
    std::uint32_t l = cipherLeft, r = cipherRight;
    Decrypt(l, r);
    StoreBig(p, l ^ chainLeft);
    StoreBig(p + 4, r ^ chainRight);
    chainLeft = cipherLeft;
    chainRight = cipherRight;
  }
}

}  // namespace vellara
