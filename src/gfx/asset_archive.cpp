// Asset archive reader.
#include "gfx/asset_archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "gfx/blowfish.h"
#include "gfx/codec.h"

namespace vellara {
namespace {

// Lets a unique_ptr close the FILE, so every early return closes the file.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A bounded reader over an open file: every read checks the file's end first.
class FileReader {
 public:
  // Reads are bounded by the size the file system reported; the position starts at 0, as for a
  // newly opened file.
  FileReader(std::FILE* f, std::uintmax_t size) : f_(f), size_(size) {}
  std::uintmax_t Size() const { return size_; }
  bool Seek(std::int64_t offset) {
    // Seeking to exactly the end is allowed; Remaining then reports 0.
    if (offset < 0 || static_cast<std::uintmax_t>(offset) > size_) return false;
    if (std::fseek(f_, static_cast<long>(offset), SEEK_SET) != 0) return false;
    pos_ = static_cast<std::uintmax_t>(offset);
    return true;
  }
  bool Read(void* out, std::size_t n) {
    // Comparing against size_ - pos_ means a huge n cannot overflow pos_ + n.
    if (n > size_ - pos_) return false;
    // pos_ advances only when all n bytes arrived.
    if (n != 0 && std::fread(out, 1, n, f_) != n) return false;
    pos_ += n;
    return true;
  }
  bool ReadI32(std::int32_t& v) {
    std::uint8_t b[4];
    if (!Read(b, 4)) return false;
    v = static_cast<std::int32_t>(std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) |
                                  (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24));
    return true;
  }
  std::uintmax_t Remaining() const { return size_ - pos_; }

 private:
  std::FILE* f_;
  std::uintmax_t size_;
  std::uintmax_t pos_ = 0;
};

std::int32_t I32At(const std::uint8_t* p) {
  return static_cast<std::int32_t>(std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                                   (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24));
}

// Lowers ASCII A-Z only; every other byte compares as it is.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Opens the archive for reading; also reports its size and modification time.
File OpenForRead(const std::string& name, std::uintmax_t& size,
                 std::filesystem::file_time_type& time) {
  std::error_code ec;
  const std::filesystem::path path(name);
  // Folders and missing paths give null; size and time are then left untouched.
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  size = std::filesystem::file_size(path, ec);
  if (ec) return nullptr;
  time = std::filesystem::last_write_time(path, ec);
  if (ec) return nullptr;
  // fopen can still fail here, which gives a null File that callers check.
  return File(std::fopen(name.c_str(), "rb"));
}

}  // namespace

AssetArchive::~AssetArchive() {
  WipeKey();
}

void AssetArchive::WipeKey() {
  // Writing through volatile keeps the compiler from dropping the zeroing as dead stores.
  volatile std::uint8_t* p = key_.data();
  for (std::size_t i = 0; i < key_.size(); ++i) p[i] = 0;
  keyLength_ = 0;
}

// The old key is wiped first, so even a rejected call leaves no key.
void AssetArchive::SetPassword(const void* bytes, int length) {
  WipeKey();
  if (length <= 0 || bytes == nullptr) return;
  keyLength_ = std::min(length, kMaxPasswordLength);
  std::memcpy(key_.data(), bytes, static_cast<std::size_t>(keyLength_));
}

bool AssetArchive::SamePassword(const AssetArchive& other) const {
  // Only the used bytes are compared; two archives without a key compare equal.
  return keyLength_ == other.keyLength_ &&
         std::equal(key_.begin(), key_.begin() + keyLength_, other.key_.begin());
}

void AssetArchive::TakeDirectoryOf(AssetArchive& other) {
  fileName_ = std::move(other.fileName_);
  openMode_ = other.openMode_;
  opened_ = other.opened_;
  recordCount_ = other.recordCount_;
  tableOffset_ = other.tableOffset_;
  records_ = std::move(other.records_);
  cacheValid_ = other.cacheValid_;
  cachePath_ = std::move(other.cachePath_);
  cacheSize_ = other.cacheSize_;
  cacheTime_ = other.cacheTime_;
  // SetFileName also clears other's opened flag, so other must open again; its key is not touched.
  other.SetFileName(std::string());
  other.records_.clear();
  other.cacheValid_ = false;
}

void AssetArchive::SetFileName(std::string fileName) {
  fileName_ = std::move(fileName);
  opened_ = false;
}

bool AssetArchive::OpenArchive() {
  bool ok = false;
  // opReadOnly only reads, opOverwrite always truncates to an empty archive, and opUpdate reads an
  // existing file or creates one; opened_ mirrors the result, so a failure marks the archive
  // closed.
  switch (openMode_) {
    case opReadOnly:
      ok = ReadDirectory();
      break;
    case opOverwrite:
      ok = CreateEmpty();
      break;
    case opUpdate: {
      std::error_code ec;
      ok = std::filesystem::exists(fileName_, ec) ? ReadDirectory() : CreateEmpty();
      break;
    }
  }
  opened_ = ok;
  return ok;
}

bool AssetArchive::EnsureOpen() {
  // While opened_ holds, the archive is not opened again; SetFileName resets the flag.
  return opened_ || OpenArchive();
}

int AssetArchive::FindRecord(std::string_view key) const {
  // A linear search that returns the first match, so of two keys differing only in A-Z case the
  // earlier one wins.
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (EqualNoCase(records_[i].Key, key)) return static_cast<int>(i);
  }
  return -1;
}

std::uint16_t AssetArchive::RecordType(int index) const {
  // An index out of range gives type 0 instead of failing.
  if (index < 0 || static_cast<std::size_t>(index) >= records_.size()) return 0;
  return records_[static_cast<std::size_t>(index)].RecordType;
}

bool AssetArchive::CreateEmpty() {
  cacheValid_ = false;
  records_.clear();
  recordCount_ = 0;
  tableOffset_ = kArchiveHeaderSize;
  File f(std::fopen(fileName_.c_str(), "wb"));
  if (!f) return false;
  // Count 0 and table offset 12: an empty directory begins right after the header.
  const std::uint8_t header[kArchiveHeaderSize] = {'V', 'C', 'D', 'b', 0, 0, 0, 0, 12, 0, 0, 0};
  return std::fwrite(header, 1, sizeof header, f.get()) == sizeof header;
}

bool AssetArchive::ReadDirectory() {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  File f = OpenForRead(fileName_, size, time);
  if (!f) {
    cacheValid_ = false;
    records_.clear();
    return false;
  }
  // When path, size and modification time all match, the directory already in records_ is kept
  // without rereading.
  if (cacheValid_ && cachePath_ == fileName_ && cacheSize_ == size && cacheTime_ == time) {
    return true;
  }
  cacheValid_ = false;

  // records_ is replaced only after the whole directory and every record header parse; any failure
  // clears it.
  FileReader in(f.get(), size);
  std::vector<RecordInfo> records;
  auto fail = [&] {
    records_.clear();
    recordCount_ = 0;
    tableOffset_ = 0;
    return false;
  };
  std::uint8_t header[kArchiveHeaderSize];
  if (!in.Read(header, sizeof header)) return fail();
  const std::int32_t count = I32At(header + 4);
  const std::int32_t table = I32At(header + 8);
  // Each entry takes at least 8 bytes, so a count the file cannot hold fails before any
  // memory is set aside for it.
  if (count < 0 || !in.Seek(table) || static_cast<std::uintmax_t>(count) > in.Remaining() / 8) {
    return fail();
  }
  records.resize(static_cast<std::size_t>(count));
  for (RecordInfo& r : records) {
    std::int32_t keyLength = 0;
    // The key length is bounded by the bytes left, so a bad length fails before the resize
    // allocates.
    if (!in.ReadI32(keyLength) || keyLength < 0 ||
        static_cast<std::uintmax_t>(keyLength) > in.Remaining()) {
      return fail();
    }
    r.Key.resize(static_cast<std::size_t>(keyLength));
    if (!in.Read(r.Key.data(), r.Key.size()) || !in.ReadI32(r.RecordOffset)) return fail();
  }
  // A second pass reads each record's 44-byte header at its offset; the header must lie wholly in
  // the file, but payload sizes are checked only in ReadRecord.
  for (RecordInfo& r : records) {
    std::uint8_t h[kRecordHeaderSize];
    if (!in.Seek(r.RecordOffset) || !in.Read(h, sizeof h)) return fail();
    r.RecordType = static_cast<std::uint16_t>(h[0] | (h[1] << 8));
    r.OriginalSize = I32At(h + 2);
    r.StoredSize = I32At(h + 6);
    std::memcpy(&r.Timestamp, h + 10, 8);
    std::memcpy(r.Checksum.data(), h + 18, 16);
    // Secure is kept whole; ReadRecord looks only at its low byte.
    r.Secure = static_cast<std::uint16_t>(h[34] | (h[35] << 8));
    std::memcpy(r.InitVector.data(), h + 36, 8);
  }
  // The cache fields are set only here, after full success.
  records_ = std::move(records);
  recordCount_ = count;
  tableOffset_ = table;
  cacheValid_ = true;
  cachePath_ = fileName_;
  cacheSize_ = size;
  cacheTime_ = time;
  return true;
}

bool AssetArchive::ReadRecord(std::string_view key, MemoryStream& stream,
                              const RecordWatch& watch) {
  // Revalidates the directory first: this is cheap while the cache matches, and a changed file is
  // reread.
  if (!ReadDirectory()) return false;
  const int index = FindRecord(key);
  if (index < 0) return false;
  const RecordInfo& r = records_[static_cast<std::size_t>(index)];
  // The data must inflate to at least one byte and no more than maxRecordSize_. Below, the 64-bit
  // product cannot overflow: a StoredSize of 10 allows an OriginalSize of at most 10 * 1040 + 1024
  // = 11424.
  if (r.StoredSize < 0 || r.OriginalSize <= 0 || r.OriginalSize > maxRecordSize_) return false;
  // Deflate cannot expand data by more than about 1032 to 1, so a larger OriginalSize is a
  // lie that would only make the inflate buffer grow.
  if (static_cast<std::int64_t>(r.OriginalSize) >
      static_cast<std::int64_t>(r.StoredSize) * 1040 + 1024) {
    return false;
  }

  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  // The file is reopened because the directory read closed its handle; the payload is then bounded
  // by the file's current size.
  File f = OpenForRead(fileName_, size, time);
  if (!f) return false;
  FileReader in(f.get(), size);
  // The payload starts right after the 44-byte header; the 64-bit sum cannot overflow, and
  // StoredSize must fit in what remains.
  if (!in.Seek(std::int64_t{r.RecordOffset} + kRecordHeaderSize) ||
      static_cast<std::uintmax_t>(r.StoredSize) > in.Remaining()) {
    return false;
  }
  std::vector<std::uint8_t> stored(static_cast<std::size_t>(r.StoredSize));
  if (!in.Read(stored.data(), stored.size())) return false;
  // The file is closed early because decryption and inflation need only the buffer.
  f.reset();

  // Without a key, a payload marked secure goes to inflation undeciphered.
  if ((r.Secure & 0xFF) != 0 && keyLength_ > 0) {
    const Blowfish cipher(
        std::span<const std::uint8_t>(key_.data(), static_cast<std::size_t>(keyLength_)),
        Blowfish::KeySchedule::kArchive);
    // Deciphers in place; bytes past the last whole 8-byte block stay as stored, as the writer
    // left them.
    cipher.DecryptCbc(stored, r.InitVector);
  }
  std::vector<std::uint8_t> data;
  if (!InflateZlib(stored, static_cast<std::size_t>(r.OriginalSize), data, watch)) return false;
  // A digest mismatch drops the record and leaves stream untouched.
  if (Md5(data) != r.Checksum) return false;
  stream.Write(std::move(data));
  return true;
}

}  // namespace vellara
