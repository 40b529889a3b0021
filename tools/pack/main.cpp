// vellara-pack: the asset archive tool.
//
//   vellara-pack create ARCHIVE LIST [--password TEXT] [--seed N] [--timestamp T]
//       LIST names one record a line: KEY TYPE FILE [plain]  ('#' starts a comment; FILE is
//       relative to LIST's folder; "plain" leaves that record unencrypted). Without
//       --password nothing is encrypted. The same input always gives the same archive.
//   vellara-pack list ARCHIVE [--password TEXT]
//   vellara-pack extract ARCHIVE KEY [--password TEXT] [--output FILE]   (default stdout)
//   vellara-pack image OUTPUT SHEET... --pattern WxH [--visible WxH] [--count N]
//       [--format CODE] [--raw WxH]
//       One texture per SHEET (PNG, or raw RGBA bytes of the --raw size); all sheets must
//       have one size. Writes an image record.
//   vellara-pack font OUTPUT IMAGE_RECORD --advances A,B,... [--first N] [--spacing N]
//       Writes a font record around a glyph image record made by "image".
// Every output is written to a new file beside it that replaces it only once complete: a
// command that fails says why and leaves whatever was at the output path as it was.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/archive_writer.h"
#include "gfx/asset_archive.h"
#include "gfx/image_record.h"
#include "png_reader.h"

namespace vellara {
namespace {

// Wrong usage exits with status 2, while Fail exits with 1, so a script can tell a malformed
// command line from a command that ran and failed.
int Usage() {
  std::cerr << "usage:\n"
               "  vellara-pack create ARCHIVE LIST [--password TEXT] [--seed N] [--timestamp T]\n"
               "  vellara-pack list ARCHIVE [--password TEXT]\n"
               "  vellara-pack extract ARCHIVE KEY [--password TEXT] [--output FILE]\n"
               "  vellara-pack image OUTPUT SHEET... --pattern WxH [--visible WxH] [--count N]\n"
               "                     [--format CODE] [--raw WxH]\n"
               "  vellara-pack font OUTPUT IMAGE_RECORD --advances A,B,... [--first N]"
               " [--spacing N]\n";
  return 2;
}

int Fail(const std::string& message) {
  std::cerr << "vellara-pack: " << message << "\n";
  return 1;
}

// Positional arguments and --name value options.
struct Args {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;
};

// Any word that starts with "--" takes the next word as its value, even if that word also starts
// with "--". An option at the very end with no value makes the whole parse fail, which callers
// treat as a usage error. When an option repeats, the last value wins: "--seed 5 a --seed 7" gives
// seed "7" and positional {"a"}.
std::optional<Args> ParseArgs(int argc, char** argv, int from) {
  Args args;
  for (int i = from; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return std::nullopt;
      args.options[a.substr(2)] = argv[++i];
    } else {
      args.positional.push_back(a);
    }
  }
  return args;
}

// Reads the whole file as bytes. Reaching the end sets failbit and eofbit, so only badbit marks a
// real read error. An empty file yields an empty vector and true.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// Fails the command (returns its exit status) unless `bytes` replace the file at `path`.
int WriteOutput(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  if (!ReplaceFile(path, bytes, &error)) return Fail(error);
  return 0;
}

// Only checks that two integers around an 'x' were read. Range checks such as positive sizes are
// made later, in Image.
bool ParseSize(const std::string& text, int& w, int& h) {
  return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2;
}

// Base 0 lets "0x10" read as 16 and "010" as 8. Clearing errno first lets an out-of-range value be
// caught through ERANGE. Requiring *end to be '\0' rejects trailing characters such as "12a".
// Empty text is rejected explicitly, since strtoll would consume nothing and still leave end at
// the terminator.
bool ParseInt(const std::string& text, long long& v) {
  char* end = nullptr;
  errno = 0;
  v = std::strtoll(text.c_str(), &end, 0);
  return !text.empty() && *end == '\0' && errno == 0;
}

// A whole number that fits a signed 32-bit field.
bool ParseInt32(const std::string& text, std::int32_t& v) {
  long long wide = 0;
  if (!ParseInt(text, wide) || wide < INT32_MIN || wide > INT32_MAX) return false;
  v = static_cast<std::int32_t>(wide);
  return true;
}

// Without a --password option, the archive is left with whatever password state it had.
void ApplyPassword(AssetArchive& archive, const Args& args) {
  if (auto it = args.options.find("password"); it != args.options.end()) {
    archive.SetPassword(it->second.data(), static_cast<int>(it->second.size()));
  }
}

// Every record is read into memory before WriteArchiveFile is called. A bad list line or an
// unreadable file therefore ends the command before anything is written.
int Create(const Args& args) {
  if (args.positional.size() != 2) return Usage();
  const std::string& archivePath = args.positional[0];
  const std::filesystem::path listPath = args.positional[1];
  std::ifstream list(listPath);
  if (!list) return Fail("cannot read " + listPath.string());
  PackOptions options;
  if (auto it = args.options.find("password"); it != args.options.end())
    options.password = it->second;
  if (auto it = args.options.find("seed"); it != args.options.end()) {
    long long seed;
    if (!ParseInt(it->second, seed)) return Fail("bad --seed");
    // A negative seed is accepted and wraps through the cast, e.g. -1 becomes 2^64-1.
    options.seed = static_cast<std::uint64_t>(seed);
  }
  if (auto it = args.options.find("timestamp"); it != args.options.end()) {
    // No end pointer is checked, so text that is not a number gives a timestamp of 0.
    options.timestamp = std::strtod(it->second.c_str(), nullptr);
  }
  std::vector<PackEntry> entries;
  std::string line;
  int lineNumber = 0;
  while (std::getline(list, line)) {
    ++lineNumber;
    // Everything from '#' on is dropped first. A comment-only or blank line then yields no key and
    // is skipped by the next test.
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string key, type, file, flag;
    if (!(fields >> key)) continue;
    if (!(fields >> type >> file)) {
      return Fail(listPath.string() + ":" + std::to_string(lineNumber) + ": want KEY TYPE FILE");
    }
    fields >> flag;
    long long typeValue;
    // The type must fit the 16-bit recordType field, 0 to 65535, in any base ParseInt accepts.
    if (!ParseInt(type, typeValue) || typeValue < 0 || typeValue > 65535) {
      return Fail(listPath.string() + ":" + std::to_string(lineNumber) + ": bad record type");
    }
    PackEntry entry;
    entry.key = key;
    entry.recordType = static_cast<std::uint16_t>(typeValue);
    // The flag is optional. Any word other than exactly "plain", and no word at all, marks the
    // record for encryption.
    entry.encrypt = flag != "plain";
    // When LIST is a bare file name, its parent_path is empty, so FILE resolves against the
    // current directory.
    const std::filesystem::path source = listPath.parent_path() / file;
    if (!ReadFile(source.string(), entry.data)) return Fail("cannot read " + source.string());
    if (entry.data.empty()) return Fail(source.string() + " is empty; a record needs data");
    entries.push_back(std::move(entry));
  }
  // getline stopping at end of file sets failbit; only badbit means the list itself could not be
  // read.
  if (list.bad()) return Fail("cannot read " + listPath.string());
  std::string error;
  if (!WriteArchiveFile(archivePath, entries, options, &error)) {
    return Fail("nothing written to " + archivePath + ": " + error);
  }
  std::cout << "wrote " << archivePath << ": " << entries.size() << " records\n";
  return 0;
}

int List(const Args& args) {
  if (args.positional.size() != 1) return Usage();
  AssetArchive archive;
  archive.SetFileName(args.positional[0]);
  archive.SetOpenMode(opReadOnly);
  ApplyPassword(archive, args);
  if (!archive.OpenArchive()) return Fail("cannot read the directory of " + args.positional[0]);
  std::cout << "key\ttype\toriginal\tstored\tsecure\treadable\n";
  // Each record is read in full so that the readable column shows whether it decodes, for example
  // under a wrong or missing password. Unreadable records still leave the exit status at 0.
  for (const RecordInfo& r : archive.Records()) {
    MemoryStream s;
    const bool ok = archive.ReadRecord(r.Key, s);
    // Only the low byte of Secure decides the secure column.
    std::cout << r.Key << '\t' << r.RecordType << '\t' << r.OriginalSize << '\t' << r.StoredSize
              << '\t' << ((r.Secure & 0xFF) ? "yes" : "no") << '\t' << (ok ? "yes" : "no") << '\n';
  }
  return 0;
}

int Extract(const Args& args) {
  if (args.positional.size() != 2) return Usage();
  AssetArchive archive;
  archive.SetFileName(args.positional[0]);
  archive.SetOpenMode(opReadOnly);
  ApplyPassword(archive, args);
  MemoryStream s;
  if (!archive.ReadRecord(args.positional[1], s)) {
    return Fail("cannot read record '" + args.positional[1] + "' of " + args.positional[0]);
  }
  if (auto it = args.options.find("output"); it != args.options.end()) {
    if (const int status = WriteOutput(it->second, s.Bytes()); status != 0) return status;
  } else {
    // Bytes go to standard output unchanged. The flush result is checked so that a closed pipe or
    // full disk is reported instead of exiting 0.
    std::cout.write(reinterpret_cast<const char*>(s.Bytes().data()),
                    static_cast<std::streamsize>(s.Size()));
    if (!std::cout.flush()) return Fail("cannot write to standard output");
  }
  return 0;
}

int Image(const Args& args) {
  if (args.positional.size() < 2 || !args.options.count("pattern")) return Usage();
  ImageRecordHead head;
  if (!ParseSize(args.options.at("pattern"), head.PatternWidth, head.PatternHeight)) {
    return Fail("bad --pattern");
  }
  // The visible area defaults to the whole pattern when --visible is absent.
  head.VisibleWidth = head.PatternWidth;
  head.VisibleHeight = head.PatternHeight;
  if (auto it = args.options.find("visible");
      it != args.options.end() && !ParseSize(it->second, head.VisibleWidth, head.VisibleHeight)) {
    return Fail("bad --visible");
  }
  long long v;
  if (auto it = args.options.find("count"); it != args.options.end()) {
    if (!ParseInt32(it->second, head.PatternCount)) return Fail("bad --count");
  }
  if (auto it = args.options.find("format"); it != args.options.end()) {
    // The code must fit the one-byte PixelFormat field and be known to FindPixelFormat. Without
    // --format, the head keeps its own default.
    if (!ParseInt(it->second, v) || v < 0 || v > 255 || !FindPixelFormat(static_cast<int>(v)))
      return Fail("bad --format");
    head.PixelFormat = static_cast<std::uint8_t>(v);
  }
  int rawW = 0, rawH = 0;
  const bool raw = args.options.count("raw") != 0;
  if (raw && !ParseSize(args.options.at("raw"), rawW, rawH)) return Fail("bad --raw");

  std::vector<std::vector<std::uint32_t>> textures;
  for (std::size_t i = 1; i < args.positional.size(); ++i) {
    const std::string& sheet = args.positional[i];
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    if (raw) {
      std::vector<std::uint8_t> bytes;
      if (!ReadFile(sheet, bytes)) return Fail("cannot read " + sheet);
      w = rawW;
      h = rawH;
      if (bytes.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        return Fail(sheet + " is not " + std::to_string(w) + "x" + std::to_string(h) + " RGBA");
      }
      pixels.resize(bytes.size() / 4);
      for (std::size_t p = 0; p < pixels.size(); ++p) {
        // Raw bytes are taken in R, G, B, A order, and byte 0 becomes the lowest byte of the
        // pixel. For example, bytes 11 22 33 44 (hex) pack to 0x44332211.
        pixels[p] = std::uint32_t{bytes[4 * p]} | (std::uint32_t{bytes[4 * p + 1]} << 8) |
                    (std::uint32_t{bytes[4 * p + 2]} << 16) |
                    (std::uint32_t{bytes[4 * p + 3]} << 24);
      }
    } else {
      std::string error;
      if (!ReadPng(sheet, w, h, pixels, error)) return Fail(sheet + ": " + error);
    }
    // The first sheet sets the texture size, and every later sheet must match it exactly.
    if (textures.empty()) {
      head.TextureWidth = w;
      head.TextureHeight = h;
    } else if (w != head.TextureWidth || h != head.TextureHeight) {
      return Fail(sheet + " differs in size from the first sheet");
    }
    textures.push_back(std::move(pixels));
  }
  head.TextureCount = static_cast<std::int32_t>(textures.size());
  // This runs only after every sheet is loaded, because the sheet size comes from the first sheet.
  // For example, pattern 32x32 with visible 30x30 on 256x256 sheets passes, while a 300x32 pattern
  // on those sheets fails.
  if (head.PatternWidth <= 0 || head.PatternHeight <= 0 || head.PatternWidth > head.TextureWidth ||
      head.PatternHeight > head.TextureHeight || head.VisibleWidth > head.PatternWidth ||
      head.VisibleHeight > head.PatternHeight) {
    return Fail("sizes must satisfy visible <= pattern <= sheet");
  }
  return WriteOutput(args.positional[0], EncodeImageRecord(head, textures));
}

// The glyph image is read as raw bytes and passed on without being checked here.
int Font(const Args& args) {
  if (args.positional.size() != 2 || !args.options.count("advances")) return Usage();
  std::vector<std::uint8_t> image;
  if (!ReadFile(args.positional[1], image)) return Fail("cannot read " + args.positional[1]);
  std::vector<std::int32_t> advances;
  std::stringstream list(args.options.at("advances"));
  std::string item;
  // The advances are split on commas. An empty item, as in "4,,6", fails because ParseInt rejects
  // empty text.
  while (std::getline(list, item, ',')) {
    std::int32_t advance = 0;
    if (!ParseInt32(item, advance)) return Fail("bad advance '" + item + "'");
    advances.push_back(advance);
  }
  // The first character code defaults to 32 and must fit in a byte, 0 to 255.
  long long first = 32;
  std::int32_t spacing = 0;
  if (args.options.count("first") &&
      (!ParseInt(args.options.at("first"), first) || first < 0 || first > 255)) {
    return Fail("bad --first");
  }
  if (args.options.count("spacing") && !ParseInt32(args.options.at("spacing"), spacing)) {
    return Fail("bad --spacing");
  }
  const auto record = EncodeFontRecord(static_cast<std::uint32_t>(first), spacing, advances, image);
  return WriteOutput(args.positional[0], record);
}

}  // namespace
}  // namespace vellara

int main(int argc, char** argv) {
  using namespace vellara;
  // The command word is argv[1], and options are parsed from argv[2] on before dispatch. A
  // dangling option therefore prints usage even for a valid command, and an unknown command also
  // ends in Usage with status 2.
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  const std::optional<Args> args = ParseArgs(argc, argv, 2);
  if (!args) return Usage();
  if (command == "create") return Create(*args);
  if (command == "list") return List(*args);
  if (command == "extract") return Extract(*args);
  if (command == "image") return Image(*args);
  if (command == "font") return Font(*args);
  return Usage();
}
