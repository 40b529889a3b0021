// Asset archive writer.
#include "gfx/archive_writer.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <system_error>

#include "gfx/asset_archive.h"
#include "gfx/blowfish.h"
#include "gfx/byte_stream.h"
#include "gfx/codec.h"

namespace vellara {
namespace {

// Each call advances the state by a fixed increment and scrambles it with xor-shifts and
// multiplications, so one seed always gives the same sequence of 64-bit values; BuildArchive draws
// one value per record for its initialisation vector.
std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> BuildArchive(const std::vector<PackEntry>& entries,
                                                      const PackOptions& options,
                                                      std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<std::uint8_t>> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Only the first kMaxPasswordLength bytes form the key; an empty password gives keyLength 0,
  // which turns encryption off for every entry.
  const std::size_t keyLength =
      std::min(options.password.size(), static_cast<std::size_t>(kMaxPasswordLength));
  const std::span<const std::uint8_t> key(
      reinterpret_cast<const std::uint8_t*>(options.password.data()), keyLength);
  const PackCompressor compress = options.compress ? options.compress : DeflateZlib;
  // Record and table offsets are stored as i32, so the caller's limit is clamped to the largest
  // signed 32-bit value.
  const std::uint64_t limit =
      std::min<std::uint64_t>(options.sizeLimit, std::numeric_limits<std::int32_t>::max());
  // The state advances once per record, encrypted or not, so a record's IV depends on the seed and
  // on the record's position in entries.
  std::uint64_t ivState = options.seed;

  std::vector<std::uint8_t> out{'V', 'C', 'D', 'b'};
  PutI32(out, static_cast<std::int32_t>(entries.size()));
  // The table's offset is known only after every payload is written; header bytes 8..11 are
  // overwritten at the end.
  PutI32(out, 0);  // table offset, patched below

  std::vector<std::int32_t> offsets;
  std::uint64_t tableSize = 0;
  // The directory is sized first so each record's limit check can count the table that follows it:
  // 8 bytes (two i32) plus the key per entry. For example, keys "a" and "bc" give 9 + 10 = 19.
  for (const PackEntry& e : entries) tableSize += 8 + e.key.size();
  const auto tooLarge = [&] {
    return fail("the archive would exceed " + std::to_string(limit) +
                " bytes, the most its 32-bit offsets can address");
  };
  if (entries.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    return tooLarge();
  }
  for (const PackEntry& e : entries) {
    const std::string record = "record '" + e.key + "'";
    if (e.data.empty()) return fail(record + " has no data");
    if (e.data.size() > static_cast<std::size_t>(kMaxRecordSize)) {
      return fail(record + " holds " + std::to_string(e.data.size()) +
                  " bytes; the reader takes at most " + std::to_string(kMaxRecordSize));
    }
    std::vector<std::uint8_t> payload;
    if (!compress(e.data, payload) || payload.empty()) {
      return fail(record + " could not be compressed");
    }
    // Checked before anything is appended. Example: limit 1000, out at 12 bytes, a 900-byte
    // payload and a 19-byte table give 12 + 44 + 900 + 19 = 975, which passes.
    if (out.size() + kRecordHeaderSize + payload.size() + tableSize > limit) return tooLarge();
    offsets.push_back(static_cast<std::int32_t>(out.size()));
    // An entry asking for encryption is stored plainly, with Secure 0, when there is no password.
    const bool secure = e.encrypt && keyLength > 0;
    std::array<std::uint8_t, 8> iv{};
    const std::uint64_t ivBits = SplitMix64(ivState);
    for (int i = 0; i < 8; ++i) iv[i] = static_cast<std::uint8_t>(ivBits >> (8 * i));
    if (secure) {
      // The cipher expands the key afresh for each record and wipes its tables when it leaves this
      // block.
      const Blowfish cipher(key, Blowfish::KeySchedule::kArchive);
      cipher.EncryptCbc(payload, iv);
    }
    // The field order must match the reader's 44-byte header: type, original size, stored size,
    // timestamp, MD5, secure flag, IV.
    PutU16(out, e.recordType);
    PutI32(out, static_cast<std::int32_t>(e.data.size()));
    PutI32(out, static_cast<std::int32_t>(payload.size()));
    std::uint8_t stamp[8];
    std::memcpy(stamp, &options.timestamp, 8);
    PutBytes(out, stamp);
    // The digest covers the uncompressed data, which is what the reader checks after inflating.
    PutBytes(out, Md5(e.data));
    PutU16(out, secure ? 1 : 0);
    PutBytes(out, iv);
    PutBytes(out, payload);
  }
  const auto table = static_cast<std::uint32_t>(out.size());
  // Patches the table offset into header bytes 8..11, little-endian.
  for (int i = 0; i < 4; ++i) out[8 + i] = static_cast<std::uint8_t>(table >> (8 * i));
  // Entries are walked in the order their offsets were collected, so offsets[i] belongs to
  // entries[i].
  for (std::size_t i = 0; i < entries.size(); ++i) {
    PutI32(out, static_cast<std::int32_t>(entries[i].key.size()));
    PutBytes(out, std::span<const std::uint8_t>(
                      reinterpret_cast<const std::uint8_t*>(entries[i].key.data()),
                      entries[i].key.size()));
    PutI32(out, offsets[i]);
  }
  return out;
}

bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // A name of its own beside the target, so the rename stays within one file system.
  static std::atomic<unsigned> serial{0};
  // The process id and a counter shared by all threads keep concurrent writers from picking the
  // same temporary name.
  const std::string temporary =
      path + ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1));
  // The "x" mode makes fopen fail rather than overwrite a file that already has this name.
  std::FILE* f = std::fopen(temporary.c_str(), "wbx");
  if (f == nullptr) return fail("cannot create " + temporary + ": " + std::strerror(errno));
  // ok is carried through every step, so the flush, sync and close still run after an earlier
  // failure; an empty span skips fwrite.
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  // errno is taken before fclose can change it.
  const int writeError = errno;
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (!ok) {
    std::filesystem::remove(temporary, ec);
    return fail("cannot write " + temporary + ": " + std::strerror(writeError));
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    // The message is copied first because the remove below reuses ec.
    const std::string why = ec.message();
    std::filesystem::remove(temporary, ec);
    return fail("cannot replace " + path + ": " + why);
  }
  return true;
}

bool WriteArchiveFile(const std::string& path, const std::vector<PackEntry>& entries,
                      const PackOptions& options, std::string* error) {
  const std::optional<std::vector<std::uint8_t>> bytes = BuildArchive(entries, options, error);
  // ReplaceFile runs only when the build succeeded, so a failed build leaves the file at path
  // untouched.
  return bytes && ReplaceFile(path, *bytes, error);
}

}  // namespace vellara
