// vellara-embed: writes C++ sources at build time.
//
//   vellara-embed files OUTPUT.cpp NAME=FILE ...  the files as byte arrays behind
//       EmbeddedFile(NAME) (app/embedded_files.h). "NAME=" with no file embeds nothing
//       under that name, so the program still builds while a piece of content does not
//       exist yet.
//   vellara-embed waves OUTPUT.cpp NAME=FILE.wav ...  the RIFF WAVE files as byte arrays
//       behind BuiltinWaves() (audio/builtin_waves.h), in the order given. The images are
//       copied as they are; the wave list checks their layout when the program loads them.
//   vellara-embed pi OUTPUT  Blowfish's initial tables as a C++ initialiser list.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pi_tables.h"

namespace {

constexpr const char* kUsage =
    "usage: vellara-embed files OUTPUT.cpp NAME=FILE ...\n"
    "       vellara-embed waves OUTPUT.cpp NAME=FILE.wav ...\n"
    "       vellara-embed pi OUTPUT\n";

struct Embedded {
  std::string name;
  std::vector<char> bytes;
};

// NAME=FILE arguments read in order; nullopt after a message when one is malformed or its
// file cannot be read. An empty FILE is allowed only when `emptyAllowed`.
std::optional<std::vector<Embedded>> ReadArguments(char** first, char** last, bool emptyAllowed) {
  std::vector<Embedded> files;
  for (char** arg = first; arg != last; ++arg) {
    const std::string argument = *arg;
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
      std::fprintf(stderr, "vellara-embed: '%s' is not NAME=FILE\n", *arg);
      return std::nullopt;
    }
    Embedded& file = files.emplace_back();
    file.name = argument.substr(0, equals);
    const std::string path = argument.substr(equals + 1);
    if (path.empty() && emptyAllowed) continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "vellara-embed: cannot read '%s'\n", path.c_str());
      return std::nullopt;
    }
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// One aligned byte array, 24 values a line, with a 0 after the bytes when `terminated`.
void WriteArray(std::ostream& out, std::string_view name, const std::vector<char>& bytes,
                bool terminated) {
  out << "alignas(4) const std::uint8_t " << name << "[" << bytes.size() + (terminated ? 1 : 0)
      << "] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 24 == 0) out << "\n";
    out << static_cast<int>(static_cast<unsigned char>(bytes[i])) << ",";
  }
  out << (terminated ? "0};\n\n" : "};\n\n");
}

void WriteFiles(std::ostream& out, const std::vector<Embedded>& files) {
  out << "// Written by vellara-embed at build time.\n#include \"app/embedded_files.h\"\n\n"
         "namespace vellara {\n\nnamespace {\n\n";
  for (std::size_t f = 0; f < files.size(); ++f)
    WriteArray(out, "kFile" + std::to_string(f), files[f].bytes, true);
  out << "struct Entry {\n  std::string_view name;\n  std::span<const std::uint8_t> bytes;\n};\n\n"
         "const Entry kEntries[] = {\n";
  for (std::size_t f = 0; f < files.size(); ++f) {
    out << "    {\"" << files[f].name << "\", {kFile" << f << ", " << files[f].bytes.size()
        << "}},\n";
  }
  out << "};\n\n}  // namespace\n\n"
         "std::span<const std::uint8_t> EmbeddedFile(std::string_view name) {\n"
         "  for (const Entry& e : kEntries) {\n"
         "    if (e.name == name) return e.bytes;\n"
         "  }\n"
         "  return {};\n"
         "}\n\n}  // namespace vellara\n";
}

void WriteWaves(std::ostream& out, const std::vector<Embedded>& waves) {
  out << "// Written by vellara-embed at build time.\n#include \"audio/builtin_waves.h\"\n\n"
         "namespace vellara {\n\nnamespace {\n\n";
  for (std::size_t w = 0; w < waves.size(); ++w)
    WriteArray(out, "kWave" + std::to_string(w), waves[w].bytes, false);
  out << "const BuiltinWave kWaves[] = {\n";
  for (std::size_t w = 0; w < waves.size(); ++w)
    out << "    {\"" << waves[w].name << "\", kWave" << w << "},\n";
  out << "};\n\n}  // namespace\n\nstd::span<const BuiltinWave> BuiltinWaves() { return kWaves; "
         "}\n\n}  // namespace vellara\n";
}

void WritePiTables(std::ostream& out) {
  const auto tables = vellara::embed::ComputePiTables();
  char word[16];
  for (std::size_t i = 0; i < tables.size(); ++i) {
    std::snprintf(word, sizeof word, "0x%08Xu,", static_cast<unsigned>(tables[i]));
    out << word << (i % 6 == 5 ? "\n" : " ");
  }
  out << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 3 ? argv[1] : "";
  if (mode != "files" && mode != "waves" && !(mode == "pi" && argc == 3)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::optional<std::vector<Embedded>> files;
  if (mode != "pi") {
    files = ReadArguments(argv + 3, argv + argc, mode == "files");
    if (!files) return 2;
  }
  std::ofstream out(argv[2], std::ios::binary);
  if (mode == "files") WriteFiles(out, *files);
  if (mode == "waves") WriteWaves(out, *files);
  if (mode == "pi") WritePiTables(out);
  out.close();
  return out ? 0 : 1;
}
