// A group read ahead on a worker thread.
#include "gfx/group_preparation.h"

#include <system_error>

namespace vellara {

// A failed query leaves the default field values, so a missing path and a path that cannot be read
// give stamps that differ from a regular file's stamp.
FileStamp StampOf(const std::string& path) {
  FileStamp stamp;
  stamp.path = path;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  stamp.regular = !ec && std::filesystem::is_regular_file(status);
  // A stamp for a path that is not a regular file keeps size 0 and a zero time, so two such stamps
  // of the same path compare equal.
  if (!stamp.regular) return stamp;
  stamp.size = std::filesystem::file_size(path, ec);
  if (ec) stamp.size = 0;
  stamp.time = std::filesystem::last_write_time(path, ec);
  if (ec) stamp.time = {};
  return stamp;
}

namespace {

std::filesystem::path WorkingFolder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path() : folder;
}

}  // namespace

GroupPreparation::GroupPreparation(const GroupSource& source, const std::string& archiveFile,
                                   std::string_view password) {
  Start(source, archiveFile, password);
}

GroupPreparation::~GroupPreparation() {
  Cancel();
}

void GroupPreparation::Start(const GroupSource& source, const std::string& archiveFile,
                             std::string_view password) {
  std::lock_guard<std::mutex> hold(joining_);
  // Holding the lock keeps Start from racing Cancel and Take. A preparation that has started,
  // finished or been cancelled is never restarted.
  if (worker_.joinable() || finished_.load() || cancelled_.load()) return;
  source_ = source;
  archiveFile_ = archiveFile;
  // The folder is recorded because relative paths resolve against it; StillTrue compares it again.
  workingFolder_ = WorkingFolder();
  archive_ = std::make_unique<AssetArchive>();
  archive_->SetFileName(archiveFile);
  archive_->SetOpenMode(opReadOnly);
  archive_->SetPassword(password.data(), static_cast<int>(password.size()));
  // Every field the worker reads is set before the thread is created, and thread creation orders
  // those writes before Run.
  worker_ = std::thread([this] { Run(); });
}

void GroupPreparation::Run() {
  try {
    // Every file is looked at before it is read: a change after that shows at Take.
    stamps_.push_back(StampOf(source_.descFile));
    stamps_.push_back(StampOf(archiveFile_));
    GroupReadHooks hooks;
    hooks.cancelled = [this] { return cancelled_.load(std::memory_order_relaxed); };
    // Each path handed to beforeSwitch is stamped before the reading moves to it.
    hooks.beforeSwitch = [this](const std::string& path) { stamps_.push_back(StampOf(path)); };
    PreparedGroup group;
    group.descriptionRead = ReadGroup(
        source_, archive_.get(), kLargestTextureSide,
        [&](PreparedElement&& element) { group.elements.push_back(std::move(element)); }, hooks);
    group.archive = std::move(archive_);
    // After a cancel, result_ stays empty even though the reading finished.
    if (!cancelled_.load()) result_ = std::move(group);
  } catch (...) {
    // Out of memory outside a record: nothing is prepared, and the loader reads the group
    // itself.
    result_.reset();
  }
  // This is reached both after success and after an exception.
  finished_.store(true);
}

void GroupPreparation::Cancel() {
  // The flag is set before taking the lock, so a worker that another call is joining sees it at
  // its next check instead of reading to the end.
  cancelled_.store(true);
  std::lock_guard<std::mutex> hold(joining_);
  if (worker_.joinable()) worker_.join();
  result_.reset();
}

bool GroupPreparation::StillTrue() const {
  // Every recorded file is stamped again; any difference in existence, size or time refuses the
  // result.
  if (WorkingFolder() != workingFolder_) return false;
  for (const FileStamp& stamp : stamps_) {
    if (StampOf(stamp.path) != stamp) return false;
  }
  return true;
}

std::optional<PreparedGroup> GroupPreparation::Take(const GroupSource& source,
                                                    const AssetArchive& archive) {
  std::lock_guard<std::mutex> hold(joining_);
  // After the join the worker no longer writes result_ or stamps_.
  if (worker_.joinable()) worker_.join();
  std::optional<PreparedGroup> result = std::move(result_);
  result_.reset();
  // result_ is emptied before the checks, so a second Take, or a failed one, gets nothing.
  if (!result || cancelled_.load() || !(source == source_)) return std::nullopt;
  // The archive as the worker's started: the same file, unopened and read-only (so the
  // reading created no file), the same password and record ceiling.
  const AssetArchive& used = *result->archive;
  // The password and record ceiling are compared with the worker's own archive, which `used`
  // points to.
  if (archive.Opened() || archive.GetOpenMode() != opReadOnly ||
      archive.FileName() != archiveFile_ || !archive.SamePassword(used) ||
      archive.MaxRecordSize() != used.MaxRecordSize() || !StillTrue()) {
    return std::nullopt;
  }
  return result;
}

}  // namespace vellara
