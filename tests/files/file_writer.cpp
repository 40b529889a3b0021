// vellara-file-writer MODE PATH: writes PATH over and over until it is killed, for the kill
// sweep (kill_sweep.sh), or checks what a killed writer left.
//
//   replace        the game's ReplaceFile, with texts of varying size (version n)
//   append         the game's AppendToFile, one record after another (record n)
//   plain-replace  the reference: the file truncated and written in place
//   plain-append   the reference: each record written to the end in place
//   check-replace  exit 0 when PATH is missing or exactly one whole version
//   check-append   exit 0 when PATH is missing or exactly records 0 .. n-1, in order
//
// An append writer starts after the records already in the file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files/atomic_file.h"

namespace {

// Version n: a head line, 40 to 100 KiB of one letter, a tail line.
std::string Version(long n) {
  std::string text = "version " + std::to_string(n) + "\n";
  text.append(static_cast<std::size_t>(40 * 1024 + (n % 7) * 10 * 1024),
              static_cast<char>('a' + n % 26));
  text += "\nend of version " + std::to_string(n) + "\n";
  return text;
}

// Record n: 1.5 to 7.5 KB, as large as a game's PGN.
std::string Record(long n) {
  std::string text = "[Record \"" + std::to_string(n) + "\"]\n";
  text.append(static_cast<std::size_t>(1500 + (n % 5) * 1500), static_cast<char>('A' + n % 26));
  text += "\n\n";
  return text;
}

std::string Contents(const char* path, bool& exists) {
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The number of whole records the text is, or -1 when it is anything else.
long RecordsIn(const std::string& text) {
  long n = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::string record = Record(n);
    if (text.compare(at, record.size(), record) != 0) return -1;
    at += record.size();
    ++n;
  }
  return n;
}

// As a plain program writes a file: through stdio, which hands the text to the system in
// pieces of its buffer's size.
bool WritePlain(const char* path, const std::string& text, const char* how) {
  std::FILE* file = std::fopen(path, how);
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vellara-file-writer MODE PATH\n");
    return 2;
  }
  const std::string mode = argv[1];
  const char* path = argv[2];
  bool exists = false;
  if (mode == "check-replace") {
    const std::string text = Contents(path, exists);
    if (!exists) return 0;
    const long n = std::atol(text.c_str() + (text.rfind("version ", 0) == 0 ? 8 : 0));
    return text == Version(n) ? 0 : 1;
  }
  if (mode == "check-append") {
    const std::string text = Contents(path, exists);
    return RecordsIn(text) >= 0 ? 0 : 1;
  }
  if (mode == "replace" || mode == "plain-replace") {
    for (long n = 0;; ++n) {
      const std::string text = Version(n);
      if (mode == "replace") {
        const std::string problem = vellara::ReplaceFile(path, text);
        if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
      } else {
        WritePlain(path, text, "wb");
      }
    }
  }
  if (mode == "append" || mode == "plain-append") {
    long n = RecordsIn(Contents(path, exists));
    if (n < 0) {
      std::fprintf(stderr, "vellara-file-writer: %s holds no whole records\n", path);
      return 1;
    }
    for (;; ++n) {
      if (mode == "append") {
        const std::string problem = vellara::AppendToFile(path, Record(n));
        if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
      } else {
        WritePlain(path, Record(n), "ab");
      }
    }
  }
  std::fprintf(stderr, "vellara-file-writer: unknown mode %s\n", mode.c_str());
  return 2;
}
