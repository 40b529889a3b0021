// The game's files on disk, in the player's settings and data folders (user_folders.h),
// written through atomic_file.h. A folder is made when the first file goes into it.
#pragma once

#include "game/file_store.h"
#include "platform/files/user_folders.h"

namespace vellara {

class DiskFileStore final : public FileStore {
 public:
  explicit DiskFileStore(UserFolders folders) : folders_(std::move(folders)) {}

  FileRead Read(FileFolder folder, std::string_view name, std::size_t maxBytes) override;
  std::string Replace(FileFolder folder, std::string_view name, std::string_view text) override;
  std::string Append(FileFolder folder, std::string_view name, std::string_view text) override;
  std::string KeepAside(FileFolder folder, std::string_view name, std::string& keptName) override;
  std::string Remove(FileFolder folder, std::string_view name) override;
  std::string PathOf(FileFolder folder, std::string_view name) const override;

 private:
  const std::string& FolderPath(FileFolder folder) const;

  UserFolders folders_;
};

}  // namespace vellara
