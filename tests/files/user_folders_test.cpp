/*
 * Tests how the settings and data folders are derived from the XDG variables and HOME, that
 * MakeFolder creates missing parents with mode 0700, and that DiskFileStore sends each
 * FileFolder's files to its folder. That folder is created on the first write. A folder that
 * cannot be created, or an empty folder path, turns into a failure or a missing read instead of a
 * crash.
 */
#include "platform/files/user_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files/disk_file_store.h"
#include "scratch_folder.h"

namespace vellara {
namespace {

using testing::ScratchFolder;

TEST(UserFoldersTest, FollowTheXdgRules) {
  struct Case {
    const char* configHome;
    const char* dataHome;
    const char* home;
    const char* settings;
    const char* data;
  };
  // Fields run configHome, dataHome, home. With configHome "/cfg" and no home, settings is
  // "/cfg/vellara-chess" but data is empty, because its fallback needs a home. A relative home
  // gives no folders at all.
  const Case cases[] = {
      {nullptr, nullptr, "/home/ann", "/home/ann/.config/vellara-chess",
       "/home/ann/.local/share/vellara-chess"},
      {"/cfg", "/dat", "/home/ann", "/cfg/vellara-chess", "/dat/vellara-chess"},
      // Empty or relative values count as unset.
      {"", "relative/data", "/home/ann", "/home/ann/.config/vellara-chess",
       "/home/ann/.local/share/vellara-chess"},
      {"/cfg", nullptr, nullptr, "/cfg/vellara-chess", ""},
      {nullptr, nullptr, nullptr, "", ""},
      {nullptr, nullptr, "not/absolute", "", ""},
  };
  for (const Case& c : cases) {
    // The three values are passed in as arguments, so the test sets no environment variables.
    const UserFolders folders = UserFoldersFrom(c.configHome, c.dataHome, c.home);
    EXPECT_EQ(folders.settings, c.settings);
    EXPECT_EQ(folders.data, c.data);
  }
}

TEST(UserFoldersTest, MakeFolderMakesTheParentsPrivately) {
  ScratchFolder scratch;
  const std::string path = scratch / "a/b/vellara-chess";
  EXPECT_EQ(MakeFolder(path), "");
  // Asking again for a folder that already exists still succeeds.
  EXPECT_EQ(MakeFolder(path), "");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // Only the permission bits are compared, and they must be exactly 0700.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ScratchFolder::Write(scratch / "file", "");
  // A regular file standing where a parent folder should be makes the call fail.
  EXPECT_NE(MakeFolder(scratch / "file/vellara-chess"), "");
  EXPECT_NE(MakeFolder(""), "");
}

TEST(DiskFileStoreTest, FilesGoToTheirFolderMadeOnFirstWrite) {
  ScratchFolder scratch;
  DiskFileStore store({scratch / "config/vellara-chess", scratch / "data/vellara-chess"});
  // Before anything is written, neither folder exists yet, and a read reports kMissing rather than
  // a failure.
  EXPECT_EQ(store.Read(FileFolder::kSettings, "settings.conf", 100).status,
            FileReadStatus::kMissing);
  EXPECT_EQ(store.Replace(FileFolder::kSettings, "settings.conf", "s"), "");
  EXPECT_EQ(store.Append(FileFolder::kData, "games.pgn", "g"), "");
  EXPECT_EQ(ScratchFolder::Text(scratch / "config/vellara-chess/settings.conf"), "s");
  EXPECT_EQ(store.Read(FileFolder::kData, "games.pgn", 100).text, "g");
  std::string kept;
  EXPECT_EQ(store.KeepAside(FileFolder::kSettings, "settings.conf", kept), "");
  // The kept name comes back as a bare file name, not a full path as with KeepFileAside.
  EXPECT_EQ(kept, "settings.conf.damaged");
  EXPECT_EQ(store.Remove(FileFolder::kData, "games.pgn"), "");
  EXPECT_EQ(store.PathOf(FileFolder::kData, "x"), scratch / "data/vellara-chess/x");
}

TEST(DiskFileStoreTest, AFolderThatCannotBeMadeIsAFailureNotACrash) {
  ScratchFolder scratch;
  ScratchFolder::Write(scratch / "blocked", "a file where the folder should be");
  // The data folder is given as an empty string.
  DiskFileStore store({scratch / "blocked/vellara-chess", ""});
  EXPECT_NE(store.Replace(FileFolder::kSettings, "settings.conf", "s"), "");
  EXPECT_NE(store.Append(FileFolder::kData, "games.pgn", "g"), "");
  // Reading from the empty data folder reports kMissing rather than crashing.
  EXPECT_EQ(store.Read(FileFolder::kData, "games.pgn", 100).status, FileReadStatus::kMissing);
}

}  // namespace
}  // namespace vellara
