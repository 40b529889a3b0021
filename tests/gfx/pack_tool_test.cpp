// vellara-pack end to end: records made by "image" and "font", packed by "create", read
// back by the archive reader and by "list" and "extract".
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "gfx/archive_writer.h"
#include "gfx/asset_archive.h"
#include "gfx/gfx_font.h"
#include "gfx/image_record.h"
#include "gfx/recording_renderer.h"
#include "test_files.h"

namespace vellara {
namespace {

// The shell splits args at spaces and output is discarded; the result is std::system's raw status,
// so on POSIX an exit code of 1 comes back as 1 << 8.
int RunPack(const std::string& args) {
  const std::string command = std::string(VELLARA_PACK) + " " + args + " >/dev/null 2>&1";
  return std::system(command.c_str());
}

TEST(PackTool, MakesRecordsAndArchivesTheReaderAccepts) {
  test::ScratchDir dir;
  // A 4 x 2 raw RGBA sheet of two 2 x 2 glyphs.
  std::vector<std::uint8_t> rgba;
  // Pixel i gets the bytes i * 30, 0, 255, 128; eight pixels make the 32 bytes of a 4 x 2 sheet.
  for (int i = 0; i < 8; ++i) {
    for (std::uint8_t b :
         {std::uint8_t(i * 30), std::uint8_t(0), std::uint8_t(255), std::uint8_t(128)})
      rgba.push_back(b);
  }
  test::WriteBytes(dir.File("sheet.rgba"), rgba);
  // --raw gives the size of a headerless RGBA file, which --pattern 2x2 cuts into the two patterns
  // checked below.
  ASSERT_EQ(RunPack("image " + dir.File("glyphs.rec") + " " + dir.File("sheet.rgba") +
                    " --raw 4x2 --pattern 2x2 --format 5"),
            0);
  // Two advances for the two glyphs, starting at letter 65; FirstLetter and GlyphCount read these
  // back.
  ASSERT_EQ(RunPack("font " + dir.File("font.rec") + " " + dir.File("glyphs.rec") +
                    " --advances 3,4 --first 65 --spacing 1"),
            0);
  // The line starting with # is skipped. The keys are read back as "FONT" and "glyphs", so look-up
  // here ignores case. "plain" is the one record that later reports Secure 0.
  test::WriteText(
      dir.File("list.txt"),
      "# key type file\nGlyphs 1 glyphs.rec\nfont 3 font.rec\nraw 7 sheet.rgba plain\n");
  ASSERT_EQ(
      RunPack("create " + dir.File("out.dat") + " " + dir.File("list.txt") + " --password qzvk"),
      0);
  const auto first = test::ReadBytes(dir.File("out.dat"));
  // Packing the same list twice must give byte-identical archives.
  ASSERT_EQ(
      RunPack("create " + dir.File("again.dat") + " " + dir.File("list.txt") + " --password qzvk"),
      0);
  EXPECT_EQ(test::ReadBytes(dir.File("again.dat")), first);  // reproducible

  AssetArchive archive;
  archive.SetFileName(dir.File("out.dat"));
  archive.SetOpenMode(opReadOnly);
  archive.SetPassword("qzvk", 4);
  ASSERT_TRUE(archive.OpenArchive());
  ASSERT_EQ(archive.RecordCount(), 3);
  EXPECT_EQ(archive.Records()[0].Secure, 1);
  EXPECT_EQ(archive.Records()[2].Secure, 0);
  // The record listed with type 3 is the one the reader reports as kFontRecordType.
  EXPECT_EQ(archive.RecordType(1), kFontRecordType);

  RecordingRenderer renderer;
  GfxFont font(nullptr);
  ASSERT_TRUE(font.LoadFromArchive(archive, "FONT", aqHigh, alFull, &renderer));
  EXPECT_EQ(font.FirstLetter(), 65);
  EXPECT_EQ(font.GlyphCount(), 2);
  EXPECT_EQ(font.Image()->PatternCount(), 2);
  // Pixel 1 has the bytes 30, 0, 255, 128; with red in the low byte that packs to 0x80FF001E.
  EXPECT_EQ(renderer.textures.begin()->second.pixels[1], 0x80FF001Eu);

  // The plain record extracts to exactly the original RGBA bytes.
  ASSERT_EQ(RunPack("extract " + dir.File("out.dat") + " raw --output " + dir.File("raw.out")), 0);
  EXPECT_EQ(test::ReadBytes(dir.File("raw.out")), rgba);
  // The secured record cannot be extracted without the password; with it, the bytes match
  // glyphs.rec.
  EXPECT_NE(RunPack("extract " + dir.File("out.dat") + " glyphs --output " + dir.File("g.out")), 0);
  EXPECT_EQ(RunPack("extract " + dir.File("out.dat") + " glyphs --password qzvk --output " +
                    dir.File("g.out")),
            0);
  EXPECT_EQ(test::ReadBytes(dir.File("g.out")), test::ReadBytes(dir.File("glyphs.rec")));
  EXPECT_EQ(RunPack("list " + dir.File("out.dat")), 0);
  EXPECT_NE(RunPack("list " + dir.File("missing.dat")), 0);
  // A visible width of 3 is larger than the pattern width of 2, and the tool refuses it.
  EXPECT_NE(RunPack("image " + dir.File("x.rec") + " " + dir.File("sheet.rgba") +
                    " --raw 4x2 --pattern 2x2 --visible 3x2"),
            0);
  EXPECT_NE(RunPack("bogus"), 0);
}

// Runs vellara-pack and returns its exit status, with what it wrote to standard error.
int RunPackCapturing(const std::string& args, std::string& errors, const test::ScratchDir& dir) {
  // The log sits in the scratch folder and is removed afterwards, so FolderNames comparisons never
  // see it.
  const std::string log = dir.File("stderr.txt");
  const int status =
      std::system((std::string(VELLARA_PACK) + " " + args + " >/dev/null 2>" + log).c_str());
  std::ifstream in(log);
  errors.assign(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(log);
  return status;
}

std::vector<std::string> FolderNames(const test::ScratchDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PackTool, AFailedCreateLeavesTheExistingArchiveAlone) {
  test::ScratchDir dir;
  test::WriteText(dir.File("small.bin"), "small record");
  test::WriteText(dir.File("list.txt"), "a 1 small.bin\n");
  ASSERT_EQ(RunPack("create " + dir.File("out.dat") + " " + dir.File("list.txt")), 0);
  const auto before = test::ReadBytes(dir.File("out.dat"));
  // Taken before huge.bin exists, so the later comparison shows that no temporary or partial
  // archive remains.
  const auto names = FolderNames(dir);

  // One byte more than the reader takes in one record.
  { std::ofstream(dir.File("huge.bin")) << 'x'; }
  // The expected message's 67108865 is kMaxRecordSize + 1.
  std::filesystem::resize_file(dir.File("huge.bin"),
                               static_cast<std::uintmax_t>(kMaxRecordSize) + 1);
  test::WriteText(dir.File("list.txt"), "a 1 small.bin\nbig 1 huge.bin\n");
  std::string errors;
  // 1 << 8 is exit code 1 as std::system reports it on POSIX.
  EXPECT_EQ(
      RunPackCapturing("create " + dir.File("out.dat") + " " + dir.File("list.txt"), errors, dir),
      1 << 8);
  EXPECT_NE(errors.find("nothing written to " + dir.File("out.dat")), std::string::npos) << errors;
  EXPECT_NE(errors.find("record 'big' holds 67108865 bytes"), std::string::npos) << errors;
  EXPECT_EQ(test::ReadBytes(dir.File("out.dat")), before);
  // huge.bin was made after names was taken, so it is removed before the two lists are compared.
  std::filesystem::remove(dir.File("huge.bin"));
  EXPECT_EQ(FolderNames(dir), names);  // no partial file left behind

  // An output in a folder that is not there fails, saying so.
  EXPECT_EQ(
      RunPackCapturing("extract " + dir.File("out.dat") + " a --output " + dir.File("none/out.bin"),
                       errors, dir),
      1 << 8);
  // The folder "none" does not exist, so creating the output fails and the tool says so.
  EXPECT_NE(errors.find("cannot create"), std::string::npos) << errors;
}

// Each case must fail the same way in BuildArchive and in WriteArchiveFile, and the file that is
// already there keeps its bytes.
TEST(ArchiveWriter, FailuresAreReportedAndNothingIsWritten) {
  test::ScratchDir dir;
  const std::string path = dir.File("out.dat");
  test::WriteText(path, "an archive that must stay");
  const std::vector<PackEntry> entries{{"a", 1, test::Bytes("alpha alpha alpha"), true},
                                       {"b", 1, test::Bytes("beta"), true}};
  struct Case {
    const char* what;
    std::vector<PackEntry> entries;
    PackOptions options;
    std::string error;
  };
  PackOptions failingDeflate;
  // A compress hook that always returns false stands in for a deflate that fails.
  failingDeflate.compress = [](std::span<const std::uint8_t>, std::vector<std::uint8_t>&) {
    return false;
  };
  const PackOptions defaults;
  PackOptions small;
  small.sizeLimit = 100;  // holds "a" (12 + 44 + 25 bytes) but not "b" as well
  const Case cases[] = {
      {"a deflate that fails", entries, failingDeflate, "record 'a' could not be compressed"},
      {"offsets past the limit", entries, small,
       "the archive would exceed 100 bytes, the most its 32-bit offsets can address"},
      {"a record without data", {{"empty", 1, {}, true}}, defaults, "record 'empty' has no data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(BuildArchive(c.entries, c.options, &error));
    EXPECT_EQ(error, c.error);
    // Cleared so that the second check sees only what WriteArchiveFile reported.
    error.clear();
    EXPECT_FALSE(WriteArchiveFile(path, c.entries, c.options, &error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(test::ReadBytes(path), test::Bytes("an archive that must stay"));
  }
  // At 200 bytes both records fit; the folder then holds only out.dat, so no temporary file is
  // left after a successful write.
  small.sizeLimit = 200;
  EXPECT_TRUE(WriteArchiveFile(path, entries, small));
  EXPECT_EQ(FolderNames(dir), std::vector<std::string>{"out.dat"});
}

TEST(PackTool, ReadsPngSheets) {
  test::ScratchDir dir;
  // 4 x 2 RGBA: two 2 x 2 patterns, the second half transparent.
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < 8; ++i) {
    // With width 4, i % 4 is the column. Columns 0 and 1 get alpha 255 and columns 2 and 3 get
    // 128; for example pixel 2 has alpha 128.
    for (int b : {i * 30, 255 - i * 30, 7, (i % 4) < 2 ? 255 : 128}) {
      rgba.push_back(static_cast<std::uint8_t>(b));
    }
  }
  // libpng's simplified API needs a zeroed struct with version, size and format set. The row
  // stride of 0 lets libpng work it out from the width.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 4;
  image.height = 2;
  image.format = PNG_FORMAT_RGBA;
  ASSERT_NE(
      png_image_write_to_file(&image, dir.File("sheet.png").c_str(), 0, rgba.data(), 0, nullptr),
      0);
  // A PNG input needs no --raw, because its size comes from the file.
  ASSERT_EQ(RunPack("image " + dir.File("sheet.rec") + " " + dir.File("sheet.png") +
                    " --pattern 2x2 --format 5"),
            0);
  // The record file is parsed directly, without going through an archive.
  MemoryStream s(test::ReadBytes(dir.File("sheet.rec")));
  DecodedImage decoded;
  ASSERT_TRUE(ParseImageRecord(s, alFull, decoded));
  EXPECT_EQ(decoded.geometry.TextureWidth, 4);
  EXPECT_EQ(decoded.geometry.PatternCount, 2);
  for (std::size_t i = 0; i < 8; ++i) {
    // Packs red into the low byte and alpha into the top byte. Pixel 0 (0, 255, 7, 255) becomes
    // 0xFF07FF00.
    const std::uint32_t expected =
        std::uint32_t{rgba[4 * i]} | std::uint32_t{rgba[4 * i + 1]} << 8 |
        std::uint32_t{rgba[4 * i + 2]} << 16 | std::uint32_t{rgba[4 * i + 3]} << 24;
    EXPECT_EQ(decoded.textures[0][i], expected) << i;
  }
  // A PNG input that does not exist makes the tool exit nonzero.
  EXPECT_NE(
      RunPack("image " + dir.File("x.rec") + " " + dir.File("missing.png") + " --pattern 2x2"), 0);
}

}  // namespace
}  // namespace vellara
