// A description group read ahead, on a worker thread of its own: the description and the
// archive records of the group's images and fonts read, decrypted, inflated, checked and
// decoded while nothing needs them yet (the program's launcher is up), so that when the
// display is made only its textures remain to be made. The worker touches nothing but the
// files and an archive of its own; it makes no texture and no call into the display.
//
// Its result stands for the reading the loader would do later only when that reading would
// find the same things: the loader (GfxLoader::LoadGroup) hands over what it would read
// with, and gets the result only for the same group and description, an archive of the same
// file, still unopened, read-only, with the same password and record ceiling, the same
// working folder, and files unchanged since the worker first looked at them. Otherwise it
// reads the group itself, as if nothing had been prepared.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gfx/asset_archive.h"
#include "gfx/gfx_loader.h"

namespace vellara {

struct PreparedGroup {
  bool descriptionRead = false;
  std::vector<PreparedElement> elements;  // in document order
  std::unique_ptr<AssetArchive> archive;  // as the reading left it
};

// What a file looked like: whether it was a regular file, its size and its modification
// time.
struct FileStamp {
  std::string path;
  bool regular = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOf(const std::string& path);

class GroupPreparation {
 public:
  GroupPreparation() = default;
  // Starts at once (Start).
  GroupPreparation(const GroupSource& source, const std::string& archiveFile,
                   std::string_view password);
  ~GroupPreparation();  // Cancel
  GroupPreparation(const GroupPreparation&) = delete;
  GroupPreparation& operator=(const GroupPreparation&) = delete;

  // Starts reading `source` through a read-only archive of `archiveFile` with `password`
  // (its first 56 bytes), on the worker thread. Once: later calls are ignored.
  void Start(const GroupSource& source, const std::string& archiveFile, std::string_view password);
  // Stops the worker at its next check (between elements, and every few hundred bytes
  // while a record inflates) and waits for it; its result is dropped. Safe to call again,
  // and from another thread.
  void Cancel();
  // The worker has ended (its result may still be waiting to be taken).
  bool Finished() const { return finished_.load(); }
  // Waits for the worker, then hands over its result when it stands for reading `source`
  // through `archive` now (see above); nothing otherwise, after Cancel, or once taken.
  std::optional<PreparedGroup> Take(const GroupSource& source, const AssetArchive& archive);

 private:
  void Run();
  bool StillTrue() const;

  std::mutex joining_;
  std::thread worker_;
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> finished_{false};
  // Set before the worker starts, then owned by it until it is joined.
  GroupSource source_;
  std::string archiveFile_;
  std::filesystem::path workingFolder_;
  std::unique_ptr<AssetArchive> archive_;
  std::vector<FileStamp> stamps_;
  std::optional<PreparedGroup> result_;
};

}  // namespace vellara
