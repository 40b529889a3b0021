/*
 * Tests the file helpers, each in a fresh ScratchFolder, judging every call by what it returns and
 * by the folder's sorted listing afterwards. The write helpers return an empty string on success
 * and a problem text on failure. ReadRegularFile instead returns a status, the text and a problem
 * text. Listing the folder after each call is what shows that no temporary file was left behind,
 * whether the call succeeded or failed.
 */
#include "platform/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace vellara {
namespace {

using testing::ScratchFolder;
using Names = std::vector<std::string>;

// Each test gets its own folder, which the member's destructor removes with everything in it, so
// names from one test never show up in another's listing.
class AtomicFileTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
};

TEST_F(AtomicFileTest, ReplaceMakesOrReplacesTheFileAndLeavesNoTemporary) {
  const std::string path = folder / "settings.conf";
  EXPECT_EQ(ReplaceFile(path, "first\n"), "");
  EXPECT_EQ(ScratchFolder::Text(path), "first\n");
  EXPECT_EQ(ReplaceFile(path, "second, longer\n"), "");
  // The empty text must truncate the file to zero bytes rather than leave any of the longer second
  // text behind.
  EXPECT_EQ(ReplaceFile(path, ""), "");
  EXPECT_EQ(ScratchFolder::Text(path), "");
  // Only the target is listed, so the temporary used by each of the three replaces was renamed
  // over it or removed.
  EXPECT_EQ(folder.Names(), Names{"settings.conf"});
}

TEST_F(AtomicFileTest, AFailedReplaceLeavesTheTargetAndNoTemporary) {
  // A folder in the target's place: the rename over it fails.
  ASSERT_EQ(::mkdir((folder / "game.txt").c_str(), 0700), 0);
  // The call fails, yet the listing still holds only the directory, so the temporary written
  // beside it was deleted on the failure path too.
  EXPECT_NE(ReplaceFile(folder / "game.txt", "text"), "");
  EXPECT_EQ(folder.Names(), Names{"game.txt"});
  // No folder at all to write into.
  EXPECT_NE(ReplaceFile(folder / "missing/game.txt", "text"), "");
}

TEST_F(AtomicFileTest, AWriteRemovesTheTemporariesOfWritersThatDied) {
  // Process 1 is always alive; a number past the system's limit never is.
  ScratchFolder::Write(folder / ".games.pgn.1-0-0.tmp", "a live writer's");
  // The first number after the target's name is taken as the writer's process ID, so this
  // temporary counts as left by a dead writer.
  ScratchFolder::Write(folder / ".games.pgn.2147483646-0-0.tmp", "a dead writer's");
  // Same dead writer, but named after a different target: the cleanup only touches temporaries of
  // the file being written, so this one must survive.
  ScratchFolder::Write(folder / ".other.2147483646-0-0.tmp", "another file's");
  EXPECT_EQ(AppendToFile(folder / "games.pgn", "game\n"), "");
  EXPECT_EQ(folder.Names(),
            (Names{".games.pgn.1-0-0.tmp", ".other.2147483646-0-0.tmp", "games.pgn"}));
}

TEST_F(AtomicFileTest, AppendKeepsTheOldBytesAndMakesAMissingFile) {
  const std::string path = folder / "games.pgn";
  EXPECT_EQ(AppendToFile(path, "one\n"), "");
  EXPECT_EQ(AppendToFile(path, "two\n"), "");
  EXPECT_EQ(ScratchFolder::Text(path), "one\ntwo\n");
  // Larger than the copy buffer, with every byte value.
  std::string big;
  // Since 7 is odd, i * 7 runs through all 256 byte values, zero included, every 256 steps, so any
  // helper that stops at a NUL or alters high bytes fails the comparison.
  for (int i = 0; i < 200000; ++i) big += static_cast<char>(i * 7);
  ScratchFolder::Write(path, big);
  EXPECT_EQ(AppendToFile(path, "tail"), "");
  EXPECT_EQ(ScratchFolder::Text(path), big + "tail");
  // Appending leaves no temporary behind, even for the large file.
  EXPECT_EQ(folder.Names(), Names{"games.pgn"});
}

TEST_F(AtomicFileTest, AppendRefusesWhatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo((folder / "games.pgn").c_str(), 0600), 0);
  // The exact problem text is checked, and the FIFO is neither opened for writing nor replaced.
  EXPECT_EQ(AppendToFile(folder / "games.pgn", "x"), "not a regular file");
  EXPECT_EQ(folder.Names(), Names{"games.pgn"});
}

TEST_F(AtomicFileTest, ReadTakesOnlyRegularFilesUpToTheCap) {
  ScratchFolder::Write(folder / "ten", "0123456789");
  ScratchFolder::Write(folder / "empty", "");
  ASSERT_EQ(::mkdir((folder / "folder").c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("ten", (folder / "link").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", (folder / "dangling").c_str()), 0);
  struct Case {
    const char* name;
    std::size_t cap;
    FileReadStatus status;
    const char* text;
  };
  const Case cases[] = {
      {"ten", 10, FileReadStatus::kRead, "0123456789"},
      {"ten", 9, FileReadStatus::kUnreadable, ""},
      {"empty", 0, FileReadStatus::kRead, ""},
      {"link", 64, FileReadStatus::kRead, "0123456789"},
      {"missing", 64, FileReadStatus::kMissing, ""},
      {"dangling", 64, FileReadStatus::kMissing, ""},
      {"folder", 64, FileReadStatus::kUnreadable, ""},
      {"fifo", 64, FileReadStatus::kUnreadable, ""},  // and does not wait for a writer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileRead read = ReadRegularFile(folder / c.name, c.cap);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.text, c.text);
    // In every case here the problem text is set exactly when the status is kUnreadable; it is
    // printed if the check fails.
    EXPECT_EQ(read.problem.empty(), c.status != FileReadStatus::kUnreadable) << read.problem;
  }
}

TEST_F(AtomicFileTest, KeepAsideNeverReplacesAnEarlierKeptFile) {
  const std::string path = folder / "settings.conf";
  std::string kept;
  ScratchFolder::Write(path, "first damage");
  EXPECT_EQ(KeepFileAside(path, kept), "");
  // The first kept copy is named after the path plus ".damaged".
  EXPECT_EQ(kept, path + ".damaged");
  ScratchFolder::Write(path, "second damage");
  EXPECT_EQ(KeepFileAside(path, kept), "");
  // The ".damaged" name is taken, so the second copy gets ".damaged-2" instead of overwriting it.
  EXPECT_EQ(kept, path + ".damaged-2");
  EXPECT_EQ(ScratchFolder::Text(path + ".damaged"), "first damage");
  EXPECT_EQ(ScratchFolder::Text(path + ".damaged-2"), "second damage");
  // settings.conf itself is absent: keeping a file aside moves it rather than copying it.
  EXPECT_EQ(folder.Names(), (Names{"settings.conf.damaged", "settings.conf.damaged-2"}));
  EXPECT_NE(KeepFileAside(path, kept), "");  // nothing left to keep
}

TEST_F(AtomicFileTest, RemoveTakesAMissingFileCalmly) {
  ScratchFolder::Write(folder / "game.txt", "x");
  EXPECT_EQ(RemoveFile(folder / "game.txt"), "");
  // Removing an already missing file still returns an empty string.
  EXPECT_EQ(RemoveFile(folder / "game.txt"), "");
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace vellara
