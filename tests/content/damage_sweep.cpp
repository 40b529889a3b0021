// vellara-damage-sweep ARCHIVE DESCRIPTION [--stride S] [--payload P]
//
// Single-byte damage to the built archive, loaded each time through the game's loader
// (headless, on the recording renderer). The positions: every S-th byte of the file
// header, of the directory and of each record header, and P positions spread evenly over
// each record's payload, its first and last byte included. Each position gets one byte
// changed (an XOR with a value from 1 to 255 that depends on the position), the archive is
// loaded whole, and the byte is put back.
//
// What must hold at every position: LoadGroup still reads the description; whatever loads
// is exactly what the undamaged archive gives under that name; and every record the damage
// cannot reach loads. Damage inside one record (its header or payload) or inside one key
// of the directory reaches that record alone (and a record whose key the damaged key now
// equals); damage to the signature reaches nothing. Damage to the counts, offsets and key
// lengths that hold the directory together may take any record with it: the reader then
// fails the whole directory, as it must. A crash or a sanitizer report ends the program;
// a hang is caught by the caller's time limit.
//
// Prints the counts; exits 1 when anything above failed.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content_wiring.h"
#include "gfx/asset_archive.h"
#include "gfx/gfx_canvas.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_loader.h"

namespace vellara {
namespace {

// What one load gave: a digest of each element's sizes and pixels (and glyph metrics) by
// "image NAME" or "font NAME".
using Loaded = std::map<std::string, std::uint64_t>;

// FNV-1a over 32-bit words: any changed pixel changes it.
class Digest {
 public:
  void Add(std::uint32_t v) { h_ = (h_ ^ v) * 0x100000001B3ull; }
  void Add(const std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t p : pixels) Add(p);
  }
  std::uint64_t Value() const { return h_; }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325ull;
};

void AddImage(Digest& d, const GfxImage& image, const RecordingRenderer& renderer) {
  const ImageGeometry& g = image.Geometry();
  for (std::int32_t v : {g.PatternWidth, g.PatternHeight, g.VisibleWidth, g.VisibleHeight,
                         g.PatternCount, g.TextureWidth, g.TextureHeight, g.TextureCount}) {
    d.Add(static_cast<std::uint32_t>(v));
  }
  for (int t = 0; t < image.TextureCount(); ++t)
    d.Add(renderer.textures.at(image.Texture(t)).pixels);
}

bool Load(const std::string& description, const std::string& archivePath, Loaded& out) {
  out.clear();
  test::ContentWiring wiring(description, archivePath);
  auto& [display, device, archive, canvas, images, loader, fonts] = wiring;
  display.renderer.keepCalls = false;
  if (!device.Initialize()) return false;
  const bool read = loader.LoadGroup("Content");
  for (int i = 0; i < images.Count(); ++i) {
    Digest d;
    AddImage(d, *images.At(i), display.renderer);
    out["image " + images.At(i)->Name] = d.Value();
  }
  for (int i = 0; i < fonts.Count(); ++i) {
    const GfxFont& f = *fonts.FontAt(i);
    Digest d;
    d.Add(f.FirstLetter());
    d.Add(static_cast<std::uint32_t>(f.LetterSpacing()));
    for (int g = 0; g < f.GlyphCount(); ++g) d.Add(static_cast<std::uint32_t>(f.Advance(g)));
    AddImage(d, *f.Image(), display.renderer);
    out["font " + f.Name] = d.Value();
  }
  device.Finalize();
  return read;
}

std::int32_t I32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 |
                                   std::uint32_t{b[at + 2]} << 16 | std::uint32_t{b[at + 3]} << 24);
}

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

enum class Area { kSignature, kStructure, kKey, kRecordHeader, kPayload };
const char* AreaName(Area a) {
  switch (a) {
    case Area::kSignature:
      return "header signature";
    case Area::kStructure:
      return "header counts, key lengths and record offsets";
    case Area::kKey:
      return "directory keys";
    case Area::kRecordHeader:
      return "record headers";
    case Area::kPayload:
      return "record payloads";
  }
  return "";
}

struct Position {
  std::size_t offset;
  Area area;
  int record;  // the directory entry it belongs to, -1 for none
};

struct Entry {
  std::string key;
  std::size_t keyAt = 0;
  std::size_t recordAt = 0;
  std::size_t storedSize = 0;
};

// The directory of the undamaged archive, and the positions to damage.
bool Plan(const std::vector<std::uint8_t>& file, std::size_t stride, std::size_t payloadPoints,
          std::vector<Entry>& entries, std::vector<Position>& positions) {
  if (file.size() < kArchiveHeaderSize) return false;
  const std::int32_t count = I32(file, 4);
  std::size_t at = static_cast<std::size_t>(I32(file, 8));
  for (std::size_t i = 0; i < kArchiveHeaderSize; i += stride) {
    positions.push_back({i, i < 4 ? Area::kSignature : Area::kStructure, -1});
  }
  std::vector<std::pair<std::size_t, Position>> directory;
  for (std::int32_t r = 0; r < count; ++r) {
    if (at + 4 > file.size()) return false;
    const auto keyLength = static_cast<std::size_t>(I32(file, at));
    Entry e;
    e.keyAt = at + 4;
    e.key.assign(file.begin() + static_cast<std::ptrdiff_t>(e.keyAt),
                 file.begin() + static_cast<std::ptrdiff_t>(e.keyAt + keyLength));
    e.recordAt = static_cast<std::size_t>(I32(file, e.keyAt + keyLength));
    e.storedSize = static_cast<std::size_t>(I32(file, e.recordAt + 6));
    for (std::size_t i = at; i < e.keyAt + keyLength + 4; ++i) {
      const bool key = i >= e.keyAt && i < e.keyAt + keyLength;
      directory.push_back({i, {i, key ? Area::kKey : Area::kStructure, r}});
    }
    at = e.keyAt + keyLength + 4;
    entries.push_back(e);
  }
  for (std::size_t i = 0; i < directory.size(); i += stride)
    positions.push_back(directory[i].second);
  for (std::size_t r = 0; r < entries.size(); ++r) {
    const Entry& e = entries[r];
    for (std::size_t i = 0; i < kRecordHeaderSize; i += stride) {
      positions.push_back({e.recordAt + i, Area::kRecordHeader, static_cast<int>(r)});
    }
    const std::size_t from = e.recordAt + kRecordHeaderSize;
    const std::size_t points = std::min(payloadPoints, e.storedSize);
    for (std::size_t k = 0; k < points; ++k) {
      const std::size_t i = points == 1 ? 0 : k * (e.storedSize - 1) / (points - 1);
      positions.push_back({from + i, Area::kPayload, static_cast<int>(r)});
    }
  }
  return true;
}

// The byte that replaces b at `offset`: never b itself.
std::uint8_t Damaged(std::uint8_t b, std::size_t offset) {
  std::uint64_t x = offset * 0x9E3779B97F4A7C15ull;
  x ^= x >> 29;
  return static_cast<std::uint8_t>(b ^ (1 + x % 255));
}

void PutByte(const std::string& path, std::size_t offset, std::uint8_t b) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(offset));
  f.put(static_cast<char>(b));
  if (!f) {
    std::cerr << "cannot write " << path << "\n";
    std::exit(2);
  }
}

int Run(const std::string& archivePath, const std::string& descriptionPath, std::size_t stride,
        std::size_t payloadPoints) {
  namespace fs = std::filesystem;
  std::ifstream in(archivePath, std::ios::binary);
  const std::vector<std::uint8_t> file(std::istreambuf_iterator<char>(in), {});
  std::vector<Entry> entries;
  std::vector<Position> positions;
  if (!Plan(file, stride, payloadPoints, entries, positions)) {
    std::cerr << "cannot read the directory of " << archivePath << "\n";
    return 2;
  }
  // A folder of its own, as the game's working folder: the description names "vellara.dat".
  const fs::path dir =
      fs::temp_directory_path() / ("vellara_damage_sweep_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string archive = (dir / "vellara.dat").string();
  const std::string description = (dir / "vellara.def").string();
  fs::copy_file(archivePath, archive);
  fs::copy_file(descriptionPath, description);

  Loaded whole;
  if (!Load(description, archive, whole) || whole.size() != entries.size()) {
    std::cerr << "the undamaged archive loads " << whole.size() << " of " << entries.size()
              << " records\n";
    fs::remove_all(dir);
    return 1;
  }
  // Each record's element, by the key the description gives it (here, its own name).
  std::map<std::string, std::string> elementOfKey;
  for (const auto& [element, digest] : whole) {
    elementOfKey[Lower(element.substr(element.find(' ') + 1))] = element;
  }

  struct Tally {
    std::size_t positions = 0, allLoaded = 0, someLost = 0;
  };
  std::map<Area, Tally> tallies;
  std::size_t failures = 0, loadsOfDamaged = 0;
  double slowest = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const Position& p : positions) {
    const std::uint8_t original = file[p.offset];
    const std::uint8_t damaged = Damaged(original, p.offset);
    PutByte(archive, p.offset, damaged);
    const auto t0 = std::chrono::steady_clock::now();
    Loaded got;
    const bool read = Load(description, archive, got);
    slowest = std::max(
        slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    PutByte(archive, p.offset, original);

    // The elements this damage may take with it; the rest must load.
    std::set<std::string> reachable;
    const bool all = p.area == Area::kStructure;
    if (p.record >= 0 && !all) {
      const Entry& e = entries[static_cast<std::size_t>(p.record)];
      reachable.insert(elementOfKey[Lower(e.key)]);
      if (p.area == Area::kKey) {
        std::string key = e.key;
        key[p.offset - e.keyAt] = static_cast<char>(damaged);
        if (elementOfKey.count(Lower(key))) reachable.insert(elementOfKey[Lower(key)]);
      }
    }
    std::vector<std::string> problems;
    if (!read) problems.push_back("the description was not read");
    for (const auto& [element, digest] : got) {
      const auto it = whole.find(element);
      if (it == whole.end()) {
        problems.push_back(element + " loaded, which the archive does not hold");
      } else if (it->second != digest && !reachable.count(element)) {
        // (A reachable one may: a key now equal to its key is found first, as it must be.)
        problems.push_back(element + " loaded other pixels");
      }
    }
    std::size_t lost = 0;
    for (const auto& [element, digest] : whole) {
      if (got.count(element)) continue;
      ++lost;
      if (!all && !reachable.count(element)) problems.push_back(element + " did not load");
    }
    if (p.record >= 0 && !all) {
      const std::string& own = elementOfKey[Lower(entries[static_cast<std::size_t>(p.record)].key)];
      if (got.count(own) && got[own] == whole[own]) ++loadsOfDamaged;
    }
    Tally& t = tallies[p.area];
    ++t.positions;
    ++(lost == 0 ? t.allLoaded : t.someLost);
    if (!problems.empty()) {
      ++failures;
      std::cerr << "offset " << p.offset << " (" << AreaName(p.area) << "), byte " << int{original}
                << " -> " << int{damaged} << ":";
      for (const std::string& s : problems) std::cerr << " " << s << ";";
      std::cerr << "\n";
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fs::remove_all(dir);

  std::printf("archive: %zu bytes, %zu records\n", file.size(), entries.size());
  std::printf("%-48s %9s %10s %10s\n", "area", "positions", "all load", "some lost");
  std::size_t total = 0;
  for (const auto& [area, t] : tallies) {
    std::printf("%-48s %9zu %10zu %10zu\n", AreaName(area), t.positions, t.allLoaded, t.someLost);
    total += t.positions;
  }
  std::printf("positions: %zu, failures: %zu; damaged records that still loaded intact: %zu\n",
              total, failures, loadsOfDamaged);
  std::printf("time: %.1f s, %.3f s a load on average, slowest %.3f s\n", seconds,
              seconds / static_cast<double>(std::max<std::size_t>(total, 1)), slowest);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vellara

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: vellara-damage-sweep ARCHIVE DESCRIPTION [--stride S] [--payload P]\n";
    return 2;
  }
  std::size_t stride = 1, payload = 80;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const auto value = static_cast<std::size_t>(std::strtoul(argv[i + 1], nullptr, 10));
    if (option == "--stride" && value > 0) {
      stride = value;
    } else if (option == "--payload") {
      payload = value;
    } else {
      std::cerr << "vellara-damage-sweep: bad option " << option << "\n";
      return 2;
    }
  }
  return vellara::Run(argv[1], argv[2], stride, payload);
}
