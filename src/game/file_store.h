// The files the game keeps between runs, as the game sees them: whole texts by name in the
// player's settings folder or data folder. A file is read only when it is a regular file
// under a size cap; it is replaced whole or not at all (a temporary file beside it, synced
// and renamed over it), so a crash at any moment leaves the old text or the new one; a file
// that cannot be used is set aside under a new name rather than written over. The platform
// keeps them on disk (platform/files); tests keep them in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vellara {

enum class FileFolder : std::uint8_t {
  kSettings = 0,  // the player's configuration: the settings file
  kData = 1,      // the player's data: the unfinished game, the library of games
};

enum class FileReadStatus : std::uint8_t {
  kRead = 0,
  kMissing = 1,     // no file by that name: a first start
  kUnreadable = 2,  // there is something, but not a text the game may read
};

struct FileRead {
  FileReadStatus status = FileReadStatus::kMissing;
  std::string text;     // when kRead
  std::string problem;  // when kUnreadable: why, a few words ("not a regular file")
};

// Every operation but Read answers with an empty string when it succeeded, otherwise with
// why not in a few words; a failure changes nothing on disk.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // The file's text when it is a regular file (or a link to one) of at most maxBytes.
  virtual FileRead Read(FileFolder folder, std::string_view name, std::size_t maxBytes) = 0;
  // The file becomes `text`, whole, or stays as it was.
  virtual std::string Replace(FileFolder folder, std::string_view name, std::string_view text) = 0;
  // The file becomes its old text followed by `text`, whole, or stays as it was; a missing
  // file is made.
  virtual std::string Append(FileFolder folder, std::string_view name, std::string_view text) = 0;
  // Renames the file to a name that nothing has yet ("NAME.damaged", "NAME.damaged-2", ...)
  // and stores that name in `keptName`.
  virtual std::string KeepAside(FileFolder folder, std::string_view name,
                                std::string& keptName) = 0;
  // Removes the file; a missing one is no failure.
  virtual std::string Remove(FileFolder folder, std::string_view name) = 0;
  // Where the file is, for messages to the player.
  virtual std::string PathOf(FileFolder folder, std::string_view name) const = 0;
};

}  // namespace vellara
