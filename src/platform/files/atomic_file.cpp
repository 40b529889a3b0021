#include "platform/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace vellara {
namespace {

std::string Why(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Closes the descriptor it holds when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now, for the error close reports (a write that failed late on some filesystems).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Syncs the folder, so that a rename or removal in it survives a power cut.
std::string SyncFolder(const std::string& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0) return Why("opening the folder");
  // Some filesystems cannot sync a folder; the rename has happened all the same.
  if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != EROFS)
    return Why("syncing the folder");
  return {};
}

// A new file beside `path` that nobody else has: ".NAME.UNIQUE.tmp". Created with the mode
// an ordinary new file gets (0666 less the umask); the name goes to tempPath.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  static std::atomic<unsigned> counter{0};
  const std::string prefix = FolderOf(path) + "/." + BaseName(path) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::array<char, 48> unique{};
    std::snprintf(unique.data(), unique.size(), "%d-%u-%llx", static_cast<int>(::getpid()),
                  counter.fetch_add(1), static_cast<unsigned long long>(now) & 0xFFFFFFull);
    tempPath = prefix + unique.data() + ".tmp";
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Temporary files of `path` that a writer killed on its way left behind: those whose
// process (the number in the name) no longer runs. A live writer's file stays.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  std::string prefix = ".";
  prefix += BaseName(path);
  prefix += '.';
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= prefix.size() + 4 || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - 4) != ".tmp")
      continue;
    const long pid = std::strtol(entry->d_name + prefix.size(), nullptr, 10);
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      ::unlink((folder + "/" + std::string(name)).c_str());
    }
  }
  ::closedir(dir);
}

// Writes the temporary file with `write`, syncs it and renames it over `path`.
template <typename Writer>
std::string WriteThroughTemporary(const std::string& path, Writer&& write) {
  RemoveStaleTemporaries(path);
  std::string tempPath;
  Descriptor file(CreateTemporary(path, tempPath));
  if (file.Get() < 0) return Why("creating a temporary file");
  std::string problem = write(file.Get());
  if (problem.empty() && ::fsync(file.Get()) != 0) problem = Why("syncing");
  if (!file.Close() && problem.empty()) problem = Why("closing");
  if (problem.empty() && ::rename(tempPath.c_str(), path.c_str()) != 0) problem = Why("renaming");
  if (!problem.empty()) {
    ::unlink(tempPath.c_str());
    return problem;
  }
  return SyncFolder(FolderOf(path));
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view text) {
  return WriteThroughTemporary(path, [&](int fd) -> std::string {
    return WriteAll(fd, text.data(), text.size()) ? std::string() : Why("writing");
  });
}

std::string AppendToFile(const std::string& path, std::string_view text) {
  Descriptor old(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (old.Get() < 0 && errno != ENOENT) return Why("opening");
  if (old.Get() >= 0) {
    struct stat info {};
    if (::fstat(old.Get(), &info) != 0) return Why("reading its kind");
    if (!S_ISREG(info.st_mode)) return "not a regular file";
  }
  return WriteThroughTemporary(path, [&](int fd) -> std::string {
    if (old.Get() >= 0) {
      std::array<char, 65536> buffer{};
      for (;;) {
        const ssize_t got = ::read(old.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Why("reading");
        if (got == 0) break;
        if (!WriteAll(fd, buffer.data(), static_cast<std::size_t>(got))) return Why("writing");
      }
    }
    return WriteAll(fd, text.data(), text.size()) ? std::string() : Why("writing");
  });
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  FileRead result;
  // Non-blocking, so that a FIFO in the file's place does not wait for a writer.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) {
    // No file, or no folder for it (a file stands where a folder of the path should).
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.status = FileReadStatus::kUnreadable;
    result.problem = Why("opening");
    return result;
  }
  struct stat info {};
  result.status = FileReadStatus::kUnreadable;
  if (::fstat(file.Get(), &info) != 0) {
    result.problem = Why("reading its kind");
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.problem = "not a regular file";
    return result;
  }
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    result.problem = tooLarge;
    return result;
  }
  // The file may grow while it is read: at most one byte past the cap is read to tell.
  std::string text(maxBytes + 1, '\0');
  std::size_t have = 0;
  while (have < text.size()) {
    const ssize_t got = ::read(file.Get(), text.data() + have, text.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.problem = Why("reading");
      return result;
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  if (have > maxBytes) {
    result.problem = tooLarge;
    return result;
  }
  text.resize(have);
  result.status = FileReadStatus::kRead;
  result.text = std::move(text);
  return result;
}

std::string KeepFileAside(const std::string& path, std::string& keptPath) {
  for (int n = 1; n <= 1000; ++n) {
    keptPath = path;
    keptPath += ".damaged";
    if (n > 1) {
      keptPath += '-';
      keptPath += std::to_string(n);
    }
    // renameat2 with RENAME_NOREPLACE never replaces a file that appears meanwhile; where
    // the filesystem lacks it, a hard link does the same for regular files.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, keptPath.c_str(), RENAME_NOREPLACE) == 0)
      return SyncFolder(FolderOf(path));
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return Why("renaming");
    if (::link(path.c_str(), keptPath.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) return Why("removing the old name");
      return SyncFolder(FolderOf(path));
    }
    if (errno != EEXIST) return Why("renaming");
  }
  keptPath.clear();
  return "no free name to keep it under";
}

std::string RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return errno == ENOENT ? std::string() : Why("removing");
  return SyncFolder(FolderOf(path));
}

}  // namespace vellara
