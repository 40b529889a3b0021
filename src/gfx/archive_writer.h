// Writes asset archives in the reader's layout (see asset_archive.h): header, then each
// record's 44-byte header and payload, then the directory. With a password, records are
// encrypted with the archive's key schedule; their initialisation vectors come from a
// seeded generator, so the same input always gives the same bytes.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vellara {

struct PackEntry {
  std::string key;
  std::uint16_t recordType = 0;
  std::vector<std::uint8_t> data;
  bool encrypt = true;  // applies only when a password is given
};

// Compresses one record's data as a zlib stream; false when it cannot.
using PackCompressor = bool (*)(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out);

struct PackOptions {
  std::string password;  // empty: nothing is encrypted; only the first 56 bytes count
  std::uint64_t seed = 0x5643446253454544ull;
  double timestamp = 0.0;
  // The largest size the archive may reach: its offsets are signed 32-bit numbers.
  std::uint64_t sizeLimit = std::numeric_limits<std::int32_t>::max();
  PackCompressor compress = nullptr;  // null: zlib at its best compression
};

// The archive's bytes, or nothing (with the reason in *error when given) when a record
// cannot be written: empty data, data beyond what the reader inflates (kMaxRecordSize), a
// compression that fails, or an archive that would outgrow options.sizeLimit.
std::optional<std::vector<std::uint8_t>> BuildArchive(const std::vector<PackEntry>& entries,
                                                      const PackOptions& options,
                                                      std::string* error = nullptr);

// Replaces the file at `path` with `bytes`: they are written to a new file in the same
// folder, which then takes the path's place. On any failure the file that was at `path`
// stays as it was, no new file is left behind, and *error (when given) says what failed.
bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                 std::string* error = nullptr);

// BuildArchive written to `path` with ReplaceFile; false (and the reason in *error) when
// either fails.
bool WriteArchiveFile(const std::string& path, const std::vector<PackEntry>& entries,
                      const PackOptions& options, std::string* error = nullptr);

}  // namespace vellara
