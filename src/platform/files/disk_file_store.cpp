/*
 * Maps each FileFolder to a path in the player's settings or data folder and passes reads and
 * writes to the atomic_file helpers. Replace and Append first make the folder and its missing
 * parents through MakeFolder, so a folder appears with its first file. Read and Remove on a folder
 * with no path return an empty result and touch nothing.
 */
#include "platform/files/disk_file_store.h"

#include "platform/files/atomic_file.h"

namespace vellara {

const std::string& DiskFileStore::FolderPath(FileFolder folder) const {
  return folder == FileFolder::kSettings ? folders_.settings : folders_.data;
}

std::string DiskFileStore::PathOf(FileFolder folder, std::string_view name) const {
  return FolderPath(folder) + "/" + std::string(name);
}

FileRead DiskFileStore::Read(FileFolder folder, std::string_view name, std::size_t maxBytes) {
  if (FolderPath(folder).empty()) return {};
  return ReadRegularFile(PathOf(folder, name), maxBytes);
}

std::string DiskFileStore::Replace(FileFolder folder, std::string_view name,
                                   std::string_view text) {
  // An empty problem means the folder now exists; otherwise its message is returned as is and no
  // file is written.
  std::string problem = MakeFolder(FolderPath(folder));
  return problem.empty() ? ReplaceFile(PathOf(folder, name), text) : problem;
}

std::string DiskFileStore::Append(FileFolder folder, std::string_view name, std::string_view text) {
  std::string problem = MakeFolder(FolderPath(folder));
  return problem.empty() ? AppendToFile(PathOf(folder, name), text) : problem;
}

std::string DiskFileStore::KeepAside(FileFolder folder, std::string_view name,
                                     std::string& keptName) {
  std::string keptPath;
  std::string problem = KeepFileAside(PathOf(folder, name), keptPath);
  // With no slash in keptPath, rfind gives npos and npos + 1 wraps to 0, so the whole path becomes
  // the name; an empty keptPath gives an empty name.
  keptName = keptPath.substr(keptPath.rfind('/') + 1);
  return problem;
}

std::string DiskFileStore::Remove(FileFolder folder, std::string_view name) {
  if (FolderPath(folder).empty()) return {};
  return RemoveFile(PathOf(folder, name));
}

}  // namespace vellara
