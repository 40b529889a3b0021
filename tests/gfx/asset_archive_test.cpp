/*
 * Writes a small archive with ArchiveWriter and reads it back through AssetArchive, covering
 * lookup, passwords, encryption layout, damaged and hostile headers, open modes and size limits.
 * Each test starts from a file with three records, two of them secure, so a test can corrupt
 * bytes, rewrite the file or change settings and then compare against the known entries.
 * ReadRecord is called without OpenArchive in several tests, so reading opens the archive when
 * needed and picks up a rewritten file. A watch callback passed to ReadRecord lets an image or
 * font check reject a record from its first inflated bytes.
 */
#include "gfx/asset_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "gfx/archive_writer.h"
#include "gfx/codec.h"
#include "gfx/gfx_image.h"
#include "gfx/recording_renderer.h"
#include "test_files.h"

namespace vellara {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

// Deterministic filler: the same seed always gives the same bytes. Each byte is the top eight bits
// of the running state, so the output is varied enough that deflate cannot shrink it much.
std::vector<std::uint8_t> Pattern(std::size_t n, int seed) {
  std::vector<std::uint8_t> v(n);
  std::uint32_t x = static_cast<std::uint32_t>(seed) * 2654435761u + 1;
  for (auto& b : v) {
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(x >> 24);
  }
  return v;
}

class ArchiveTest : public ::testing::Test {
 protected:
  // Three records: a secure image, a plain one, and a secure font record.
  void SetUp() override {
    // Each entry holds a key, a record type, the original data and whether it is stored encrypted.
    entries_ = {{"Board", 1, Pattern(5000, 1), true},
                {"Plain", 2, Bytes("not encrypted at all"), false},
                {"font_big", kFontRecordType, Pattern(777, 3), true}};
    options_.password = "qzvk";
    path_ = dir_.File("vellara.dat");
    // Each test gets a freshly written file in its own scratch directory.
    ASSERT_TRUE(WriteArchiveFile(path_, entries_, options_));
  }

  void Config(AssetArchive& a, const std::string& password = "qzvk") {
    a.SetFileName(path_);
    a.SetOpenMode(opReadOnly);
    a.SetPassword(password.data(), static_cast<int>(password.size()));
  }

  // Offset of the record header of entry `i` in the file written by SetUp.
  std::size_t HeaderOffset(int i) {
    AssetArchive a;
    Config(a);
    EXPECT_TRUE(a.OpenArchive());
    return static_cast<std::size_t>(a.Records()[static_cast<std::size_t>(i)].RecordOffset);
  }

  bool Reads(AssetArchive& a, const std::string& key, std::vector<std::uint8_t>* data = nullptr) {
    MemoryStream s;
    const bool ok = a.ReadRecord(key, s);
    // The stream is copied out even on failure, which lets callers check what a failed read left
    // behind.
    if (data) *data = s.Bytes();
    return ok;
  }

  ScratchDir dir_;
  std::string path_;
  std::vector<PackEntry> entries_;
  PackOptions options_;
};

TEST_F(ArchiveTest, ReadsBackEveryRecordWithItsDirectory) {
  AssetArchive a;
  Config(a);
  ASSERT_TRUE(a.OpenArchive());
  ASSERT_EQ(a.RecordCount(), 3);
  EXPECT_EQ(a.Records()[0].Key, "Board");
  EXPECT_EQ(a.Records()[0].Secure, 1);
  EXPECT_EQ(a.Records()[1].Secure, 0);
  EXPECT_EQ(a.RecordType(2), kFontRecordType);
  // Indexes past the end or below zero return 0 rather than failing.
  EXPECT_EQ(a.RecordType(3), 0);
  EXPECT_EQ(a.RecordType(-1), 0);
  for (const PackEntry& e : entries_) {
    std::vector<std::uint8_t> data;
    EXPECT_TRUE(Reads(a, e.key, &data)) << e.key;
    EXPECT_EQ(data, e.data) << e.key;
  }
  EXPECT_FALSE(Reads(a, "missing"));
}

TEST_F(ArchiveTest, ReadRecordAppendsToTheStream) {
  AssetArchive a;
  Config(a);
  MemoryStream s;
  s.Write(Bytes("head:"));
  // The lower-case "plain" still finds "Plain", and the record is added after the "head:" already
  // in the stream instead of replacing it.
  ASSERT_TRUE(a.ReadRecord("plain", s));
  EXPECT_EQ(s.Bytes(), Bytes("head:not encrypted at all"));
}

TEST_F(ArchiveTest, SignatureIsNotCompared) {
  auto bytes = ReadBytes(path_);
  // Overwrites the first four bytes, the signature, and leaves the counts and offsets intact.
  std::memcpy(bytes.data(), "XXXX", 4);
  WriteBytes(path_, bytes);
  AssetArchive a;
  Config(a);
  EXPECT_TRUE(a.OpenArchive());
  EXPECT_TRUE(Reads(a, "Board"));
}

TEST_F(ArchiveTest, KeysMatchIgnoringCaseAndTheFirstMatchWins) {
  entries_.push_back({"BOARD", 1, Bytes("second board"), true});
  ASSERT_TRUE(WriteArchiveFile(path_, entries_, options_));
  AssetArchive a;
  Config(a);
  ASSERT_TRUE(a.OpenArchive());
  // FindRecord returns the zero-based index of the first match, so the added "BOARD" at index 3 is
  // never chosen.
  EXPECT_EQ(a.FindRecord("bOaRd"), 0);
  EXPECT_EQ(a.FindRecord("FONT_BIG"), 2);
  // A trailing space means no match, because keys are not trimmed.
  EXPECT_EQ(a.FindRecord("Board "), -1);
  std::vector<std::uint8_t> data;
  ASSERT_TRUE(Reads(a, "board", &data));
  EXPECT_EQ(data, entries_[0].data);
}

TEST_F(ArchiveTest, SecureRecordsNeedTheRightPassword) {
  struct Case {
    std::string password;
    bool secureReads;
  };
  // An empty, altered or upper-case password all fail, so unlike keys the password is
  // case-sensitive; plain records read with any password.
  const Case cases[] = {{"qzvk", true}, {"", false}, {"qzvj", false}, {"QZVK", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    AssetArchive a;
    Config(a, c.password);
    EXPECT_EQ(Reads(a, "Board"), c.secureReads);
    EXPECT_EQ(Reads(a, "font_big"), c.secureReads);
    EXPECT_TRUE(Reads(a, "Plain"));
  }
  AssetArchive a;
  Config(a);
  // A length of 0 gives an empty password even though the buffer holds a byte.
  a.SetPassword("x", 0);
  EXPECT_EQ(a.PasswordLength(), 0);
  EXPECT_FALSE(Reads(a, "Board"));
  a.SetPassword("x", -5);
  EXPECT_FALSE(Reads(a, "Board"));
}

TEST_F(ArchiveTest, PasswordsBeyond56BytesCountOnlyTheirFirst56) {
  std::string base;
  // Gives 56 distinct-looking letters: i=0 gives 'a', i=26 gives 'b', i=52 gives 'c'.
  for (int i = 0; i < 56; ++i) base += static_cast<char>('a' + i % 26 + (i / 26));
  options_.password = base + "writer-tail";
  ASSERT_TRUE(WriteArchiveFile(path_, entries_, options_));
  // All three passwords share the first 56 bytes and differ after them, including from the
  // writer's, so both sides drop everything past byte 56.
  for (const std::string& pw : {base, base + "reader-tail-that-differs", base + "writer-tail"}) {
    AssetArchive a;
    Config(a, pw);
    EXPECT_EQ(a.PasswordLength(), 56);
    EXPECT_TRUE(Reads(a, "Board")) << pw.size();
  }
  AssetArchive a;
  // One byte short of the 56 changes the key, so the read fails.
  Config(a, base.substr(0, 55));
  EXPECT_FALSE(Reads(a, "Board"));
}

TEST_F(ArchiveTest, TrailingBytesOfAnOddSizedPayloadStayUnencrypted) {
  // Find a record whose compressed size is not a multiple of 8.
  std::vector<std::uint8_t> data, stream;
  // Tries lengths 100 to 199 and stops at the first whose deflated stream leaves a partial 8-byte
  // block; the assertion after the loop catches the case where none does.
  for (int n = 100; n < 200; ++n) {
    data = Pattern(static_cast<std::size_t>(n), n);
    ASSERT_TRUE(DeflateZlib(data, stream));
    if (stream.size() % 8 != 0) break;
  }
  ASSERT_NE(stream.size() % 8, 0u);
  entries_ = {{"odd", 1, data, true}};
  ASSERT_TRUE(WriteArchiveFile(path_, entries_, options_));
  const auto file = ReadBytes(path_);
  // With one record, its payload starts right after the archive header and that record's header.
  const std::size_t payload = kArchiveHeaderSize + kRecordHeaderSize;
  const std::size_t tail = stream.size() % 8;
  const std::size_t whole = stream.size() - tail;
  // The partial block at the end is stored exactly as deflate produced it.
  EXPECT_TRUE(std::equal(stream.begin() + static_cast<std::ptrdiff_t>(whole), stream.end(),
                         file.begin() + static_cast<std::ptrdiff_t>(payload + whole)));
  // The first full block differs from the stream, so the whole blocks are encrypted.
  EXPECT_FALSE(std::equal(stream.begin(), stream.begin() + 8,
                          file.begin() + static_cast<std::ptrdiff_t>(payload)));
  AssetArchive a;
  Config(a);
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(Reads(a, "odd", &back));
  EXPECT_EQ(back, data);
}

TEST_F(ArchiveTest, DamagedRecordsReadAsFalse) {
  struct Damage {
    const char* what;
    std::size_t offset;  // from the record header of "Board"
    int delta;
  };
  const Damage damages[] = {
      {"OriginalSize one more", 2, +1}, {"OriginalSize one less", 2, -1},
      {"Checksum byte", 18 + 5, +1},    {"payload byte", kRecordHeaderSize + 40, +1},
      {"InitVector byte", 36 + 2, +1},  {"StoredSize one less", 6, -1},
  };
  const std::size_t base = HeaderOffset(0);
  const auto original = ReadBytes(path_);
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    auto bytes = original;
    // The byte wraps modulo 256 through the cast, so +1 on 0xFF gives 0.
    bytes[base + d.offset] = static_cast<std::uint8_t>(bytes[base + d.offset] + d.delta);
    WriteBytes(path_, bytes);
    AssetArchive a;
    Config(a);
    // The directory still opens: the damage shows only when the record's contents are read.
    EXPECT_TRUE(a.OpenArchive());
    EXPECT_FALSE(Reads(a, "Board"));
    // The other record stays readable, so the damage is confined to one record.
    EXPECT_TRUE(Reads(a, "Plain"));
  }
}

TEST_F(ArchiveTest, HostileSizesFailWithoutReading) {
  struct Damage {
    const char* what;
    std::size_t offset;
    std::uint32_t value;
    bool fromRecord;  // offset within the record header of "Board" instead of the file
  };
  const std::size_t base = HeaderOffset(0);
  // Each value is written into a 32-bit field; 0xFFFFFFFF and 0x80000000 are chosen because they
  // are negative if the field is signed.
  const Damage damages[] = {
      {"negative RecordCount", 4, 0xFFFFFFFFu, false},
      {"huge RecordCount", 4, 0x7FFFFFFFu, false},
      {"TableOffset past the end", 8, 0x7FFFFFF0u, false},
      {"negative TableOffset", 8, 0x80000000u, false},
      {"negative StoredSize", 6, 0xFFFFFFF0u, true},
      {"huge StoredSize", 6, 0x7FFFFFFFu, true},
      {"zero OriginalSize", 2, 0u, true},
      {"huge OriginalSize", 2, 0x7FFFFFFFu, true},
  };
  const auto original = ReadBytes(path_);
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    auto bytes = original;
    const std::size_t at = (d.fromRecord ? base : 0) + d.offset;
    // Stores the value little-endian, with the lowest byte first.
    for (int i = 0; i < 4; ++i)
      bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(d.value >> (8 * i));
    WriteBytes(path_, bytes);
    AssetArchive a;
    Config(a);
    EXPECT_FALSE(Reads(a, "Board"));
  }
}

TEST_F(ArchiveTest, TruncatedOrShortFilesFailToOpenAndEmptyTheDirectory) {
  const auto original = ReadBytes(path_);
  AssetArchive a;
  Config(a);
  ASSERT_TRUE(a.OpenArchive());
  ASSERT_EQ(a.Records().size(), 3u);
  for (std::size_t keep :
       {original.size() - 1, original.size() - 9, std::size_t{11}, std::size_t{0}}) {
    SCOPED_TRACE(keep);
    WriteBytes(path_, std::vector<std::uint8_t>(
                          original.begin(), original.begin() + static_cast<std::ptrdiff_t>(keep)));
    // The reader had a three-record directory; a failed reopen must clear it instead of keeping
    // stale entries.
    EXPECT_FALSE(a.OpenArchive());
    EXPECT_FALSE(a.Opened());
    EXPECT_TRUE(a.Records().empty());
    EXPECT_EQ(a.FindRecord("Board"), -1);
    EXPECT_FALSE(Reads(a, "Plain"));
  }
}

TEST_F(ArchiveTest, RecordCountZeroOpensAndFindsNothing) {
  WriteArchiveFile(path_, {}, options_);
  // An archive with no records is just the 12-byte header.
  EXPECT_EQ(ReadBytes(path_).size(), 12u);
  AssetArchive a;
  Config(a);
  EXPECT_TRUE(a.OpenArchive());
  EXPECT_EQ(a.FindRecord(""), -1);
  EXPECT_FALSE(Reads(a, "Board"));
}

TEST_F(ArchiveTest, OpenModesAndTheOpenedFlag) {
  AssetArchive a;
  EXPECT_EQ(a.FileName(), "vellara.dat");
  // A default-constructed archive has this file name and opens for update.
  EXPECT_EQ(a.GetOpenMode(), opUpdate);

  const std::string fresh = dir_.File("fresh.dat");
  a.SetFileName(fresh);
  a.SetOpenMode(opReadOnly);
  EXPECT_FALSE(a.OpenArchive());
  // In update mode a missing file is created: the signature, a record count of 0 and a table
  // offset of 12, pointing just past the header.
  a.SetOpenMode(opUpdate);  // no file: creates an empty archive
  EXPECT_TRUE(a.EnsureOpen());
  EXPECT_EQ(ReadBytes(fresh),
            (std::vector<std::uint8_t>{'V', 'C', 'D', 'b', 0, 0, 0, 0, 12, 0, 0, 0}));

  a.SetFileName(path_);  // existing file in update mode: read, not replaced
  // Changing the file name closes the archive, so the next EnsureOpen reads the new file.
  EXPECT_FALSE(a.Opened());
  EXPECT_TRUE(a.EnsureOpen());
  EXPECT_EQ(a.Records().size(), 3u);

  // Overwrite mode truncates an existing file back to the empty header.
  a.SetOpenMode(opOverwrite);
  EXPECT_TRUE(a.OpenArchive());
  EXPECT_TRUE(a.Records().empty());
  EXPECT_EQ(ReadBytes(path_).size(), 12u);
}

TEST_F(ArchiveTest, DirectoryFollowsTheFileWhenItChanges) {
  AssetArchive a;
  Config(a);
  ASSERT_TRUE(Reads(a, "Board"));
  entries_ = {{"other", 1, Bytes("new content"), true}};
  ASSERT_TRUE(WriteArchiveFile(path_, entries_, options_));
  std::vector<std::uint8_t> data;
  // The file was rewritten under the same name, and the next read sees the new directory without
  // any explicit reopen.
  EXPECT_FALSE(Reads(a, "Board"));
  EXPECT_TRUE(Reads(a, "other", &data));
  EXPECT_EQ(data, Bytes("new content"));
}

TEST_F(ArchiveTest, BytesAfterTheStreamAreIgnored) {
  // A tool that pads its payloads: the stream, then bytes that are not part of it.
  options_.compress = [](std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) {
    if (!DeflateZlib(in, out)) return false;
    // Five bytes are appended after each compressed stream; the reader must stop where the stream
    // ends and not treat them as data.
    for (std::uint8_t b : {0x00, 0xFF, 0x13, 0x78, 0x9C}) out.push_back(b);
    return true;
  };
  ASSERT_TRUE(WriteArchiveFile(path_, entries_, options_));
  AssetArchive a;
  Config(a);
  for (const PackEntry& e : entries_) {
    SCOPED_TRACE(e.key);
    std::vector<std::uint8_t> data;
    ASSERT_TRUE(Reads(a, e.key, &data));
    EXPECT_EQ(data, e.data);
  }
}

TEST_F(ArchiveTest, RecordsBeyondTheCeilingAreNotInflated) {
  AssetArchive a;
  Config(a);
  EXPECT_EQ(a.MaxRecordSize(), kMaxRecordSize);
  // One byte below Board's 5000 original bytes rejects it, while the 777-byte font still passes.
  a.SetMaxRecordSize(4999);  // "Board" holds 5000 bytes
  EXPECT_FALSE(Reads(a, "Board"));
  EXPECT_TRUE(Reads(a, "font_big"));
  a.SetMaxRecordSize(5000);
  EXPECT_TRUE(Reads(a, "Board"));
}

TEST_F(ArchiveTest, AnImageHeadWatchStopsABombEarly) {
  // 16 MiB of pixels that pack into a few kilobytes, in a 2048 x 2048 texture: a renderer
  // that holds at most 1024 a side refuses them from the head alone.
  ImageRecordHead head;
  // 2048 by 2048 pixels of four bytes each come to 16 MiB of zeros, which deflate packs into very
  // little.
  head.TextureWidth = head.TextureHeight = 2048;
  head.TextureCount = 1;
  const std::vector<std::uint8_t> bomb =
      EncodeImageRecord(head, {std::vector<std::uint32_t>(2048 * 2048, 0)});
  entries_ = {{"bomb", 1, bomb, true}};
  ASSERT_TRUE(WriteArchiveFile(path_, entries_, options_));
  AssetArchive a;
  Config(a);
  ASSERT_TRUE(a.OpenArchive());
  // The stored record stays under 64 KiB despite its inflated size.
  EXPECT_LT(a.Records()[0].StoredSize, 64 << 10);

  RecordingRenderer renderer;
  renderer.maxTextureSize = 1024;
  std::size_t seen = 0;
  const auto reads = [&](const RecordWatch& watch) {
    seen = 0;
    MemoryStream s;
    const bool ok =
        a.ReadRecord("bomb", s, [&](std::span<const std::uint8_t> soFar, std::size_t size) {
          seen = std::max(seen, soFar.size());
          return watch(soFar, size);
        });
    // A rejected read leaves the stream empty, and an accepted one holds the whole record.
    EXPECT_EQ(s.Size(), ok ? bomb.size() : 0u);
    return ok;
  };
  EXPECT_FALSE(reads(WatchRecordHead(CheckImageRecordHead, renderer)));
  EXPECT_GE(seen, static_cast<std::size_t>(kImageRecordHeadSize));
  // The read stopped after the head and well before 1 MiB of the 16 MiB was inflated.
  EXPECT_LT(seen, std::size_t{1} << 20);
  GfxImage image;
  // LoadFromArchive applies the same renderer limit and refuses the image.
  EXPECT_FALSE(image.LoadFromArchive(a, "bomb", &renderer));
  // A font watch reads the same bytes as a font record whose glyphs run past the end.
  EXPECT_FALSE(reads(WatchRecordHead(CheckFontRecordHead, renderer)));
  EXPECT_LT(seen, std::size_t{1} << 20);

  // Once the renderer accepts 2048 a side, the same record passes the head check and loads.
  renderer.maxTextureSize = 2048;
  EXPECT_TRUE(reads(WatchRecordHead(CheckImageRecordHead, renderer)));
  EXPECT_TRUE(image.LoadFromArchive(a, "bomb", &renderer));
}

TEST(ArchiveWriter, OutputIsReproducibleAndSeedChangesInitVectors) {
  const std::vector<PackEntry> entries{{"a", 1, Bytes("alpha alpha alpha"), true}};
  PackOptions options;
  options.password = "qzvk";
  // The same entries and options give the same bytes, so builds can be compared.
  EXPECT_EQ(BuildArchive(entries, options), BuildArchive(entries, options));
  PackOptions other = options;
  // Changing only the seed changes the output.
  other.seed = 42;
  EXPECT_NE(BuildArchive(entries, options), BuildArchive(entries, other));
}

}  // namespace
}  // namespace vellara
