/*
 * Tests the Blowfish cipher used for the archive's secure records. The built-in tables are checked
 * at their ends, and the standard key schedule is checked against published key, plaintext and
 * ciphertext triples. The archive schedule is checked against the standard one and in CBC mode.
 * CBC leaves a trailing partial block untouched, and its decryption, which handles several blocks
 * at once, is compared with a block-by-block reference for every length up to 83 bytes.
 */
#include "gfx/blowfish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vellara {
namespace {

// Reads pairs of hex digits into bytes; an odd last digit is ignored.
std::vector<std::uint8_t> Hex(const std::string& hex) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

TEST(PiTables, StartAndEndWithTheKnownDigitsOfPi) {
  const BlowfishTables& t = PiTables();
  // The table holds 18 P-array words followed by the S-box words, so index 18 is where the S-boxes
  // begin.
  EXPECT_EQ(t[0], 0x243F6A88u);
  EXPECT_EQ(t[1], 0x85A308D3u);
  EXPECT_EQ(t[2], 0x13198A2Eu);
  EXPECT_EQ(t[3], 0x03707344u);
  EXPECT_EQ(t[17], 0x8979FB1Bu);
  EXPECT_EQ(t[18], 0xD1310BA6u);  // first word of the first S-box
  EXPECT_EQ(t[19], 0x98DFB5ACu);
  EXPECT_EQ(t[18 + 1023], 0x3AC372E6u);  // last word of the last S-box
}

// Published Blowfish vectors for the standard key schedule (key, plain, cipher).
TEST(Blowfish, StandardScheduleMatchesPublishedVectors) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
      {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
      {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
      {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
      {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
      {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
      {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case encrypts one 8-byte block in place and then decrypts it, so both directions are
    // checked.
    const Blowfish bf(Hex(c.key), Blowfish::KeySchedule::kStandard);
    std::vector<std::uint8_t> block = Hex(c.plain);
    bf.EncryptBlock(block.data());
    EXPECT_EQ(block, Hex(c.cipher));
    bf.DecryptBlock(block.data());
    EXPECT_EQ(block, Hex(c.plain));
  }
  // A 26-byte key, longer than the 8-byte keys above, exercises how the schedule repeats key
  // bytes.
  const std::string text = "abcdefghijklmnopqrstuvwxyz";
  const Blowfish bf(std::vector<std::uint8_t>(text.begin(), text.end()),
                    Blowfish::KeySchedule::kStandard);
  std::vector<std::uint8_t> block{'B', 'L', 'O', 'W', 'F', 'I', 'S', 'H'};
  bf.EncryptBlock(block.data());
  EXPECT_EQ(block, Hex("324ED0FEF413A203"));
}

TEST(Blowfish, ArchiveScheduleDiffersFromStandardAndRoundTrips) {
  const std::vector<std::uint8_t> key{'q', 'z', 'v', 'k'};
  const Blowfish standard(key, Blowfish::KeySchedule::kStandard);
  const Blowfish archive(key, Blowfish::KeySchedule::kArchive);
  std::vector<std::uint8_t> a(8, 0), b(8, 0);
  standard.EncryptBlock(a.data());
  archive.EncryptBlock(b.data());
  // The same four-byte key gives different ciphertext, so the archive schedule changes how the key
  // is expanded.
  EXPECT_NE(a, b);

  // A key whose bytes after the first are all zero expands the same way under both.
  const std::vector<std::uint8_t> sparse{0x5A, 0, 0, 0};
  std::vector<std::uint8_t> c(8, 7), d(8, 7);
  Blowfish(sparse, Blowfish::KeySchedule::kStandard).EncryptBlock(c.data());
  Blowfish(sparse, Blowfish::KeySchedule::kArchive).EncryptBlock(d.data());
  EXPECT_EQ(c, d);

  // 21 bytes make two full blocks and a 5-byte tail.
  std::vector<std::uint8_t> data(21);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 37);
  const std::vector<std::uint8_t> original = data;
  const std::array<std::uint8_t, 8> iv{1, 2, 3, 4, 5, 6, 7, 8};
  archive.EncryptCbc(data, iv);
  EXPECT_NE(std::vector<std::uint8_t>(data.begin(), data.begin() + 16),
            std::vector<std::uint8_t>(original.begin(), original.begin() + 16));
  // The 5 tail bytes pass through unchanged; only whole blocks are chained and encrypted.
  EXPECT_EQ(std::vector<std::uint8_t>(data.begin() + 16, data.end()),
            std::vector<std::uint8_t>(original.begin() + 16, original.end()));
  archive.DecryptCbc(data, iv);
  EXPECT_EQ(data, original);
}

// CBC decryption works on several blocks at once: for every length, including those whose
// blocks do not fill the last group and those with trailing bytes, it gives what block
// after block gives, and undoes EncryptCbc.
TEST(Blowfish, CbcDecryptionMatchesBlockByBlockForEveryLength) {
  const Blowfish archive(std::vector<std::uint8_t>{'q', 'z', 'v', 'k'},
                         Blowfish::KeySchedule::kArchive);
  const std::array<std::uint8_t, 8> iv{9, 8, 7, 6, 5, 4, 3, 2};
  // Lengths from 0 to 83 cover empty input, partial last groups and every tail size from 0 to 7.
  for (std::size_t length = 0; length <= 83; ++length) {
    SCOPED_TRACE(length);
    std::vector<std::uint8_t> original(length);
    for (std::size_t i = 0; i < length; ++i) original[i] = static_cast<std::uint8_t>(i * 53 + 11);
    std::vector<std::uint8_t> cipher = original;
    archive.EncryptCbc(cipher, iv);

    std::vector<std::uint8_t> expected = cipher;
    std::array<std::uint8_t, 8> chain = iv;
    for (std::size_t off = 0; off + 8 <= length; off += 8) {
      std::array<std::uint8_t, 8> block;
      // The ciphertext block is saved before the in-place decrypt, because it becomes the chain
      // value for the next block.
      std::copy_n(cipher.begin() + static_cast<std::ptrdiff_t>(off), 8, block.begin());
      archive.DecryptBlock(expected.data() + off);
      // CBC undoes the chaining by XORing the decrypted block with the previous ciphertext, or
      // with the IV for the first block.
      for (std::size_t i = 0; i < 8; ++i) expected[off + i] ^= chain[i];
      chain = block;
    }
    std::vector<std::uint8_t> decrypted = cipher;
    archive.DecryptCbc(decrypted, iv);
    EXPECT_EQ(decrypted, expected);
    // Matching the original as well shows that DecryptCbc exactly undoes EncryptCbc, tail
    // included.
    EXPECT_EQ(decrypted, original);
  }
}

}  // namespace
}  // namespace vellara
