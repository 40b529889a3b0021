// A FileStore in memory for the game's tests: files by folder and name, and a switch that
// makes every write fail as an unwritable folder does.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/file_store.h"

namespace vellara::testing {

class MemoryFileStore final : public FileStore {
 public:
  using Key = std::pair<FileFolder, std::string>;
  // Keyed by folder and name together, so the same name in two folders is two separate files.
  std::map<Key, std::string> files;
  bool writesFail = false;

  FileRead Read(FileFolder folder, std::string_view name, std::size_t maxBytes) override {
    const auto found = files.find({folder, std::string(name)});
    // A missing file reads as a default FileRead.
    if (found == files.end()) return {};
    // A text longer than maxBytes reads as unreadable with no text. A text exactly maxBytes long
    // is read.
    if (found->second.size() > maxBytes) return {FileReadStatus::kUnreadable, {}, "too large"};
    return {FileReadStatus::kRead, found->second, {}};
  }
  std::string Replace(FileFolder folder, std::string_view name, std::string_view text) override {
    if (writesFail) return "read-only";
    // Creates the file or overwrites it. An empty return means success.
    files[{folder, std::string(name)}] = text;
    return {};
  }
  std::string Append(FileFolder folder, std::string_view name, std::string_view text) override {
    if (writesFail) return "read-only";
    // Appending to a missing file starts it from an empty text.
    files[{folder, std::string(name)}] += text;
    return {};
  }
  std::string KeepAside(FileFolder folder, std::string_view name, std::string& keptName) override {
    if (writesFail) return "read-only";
    const auto found = files.find({folder, std::string(name)});
    // With no source file, keptName is left as it was.
    if (found == files.end()) return "missing";
    keptName = std::string(name) + ".damaged";
    // Takes the first free name: "x.damaged", then "x.damaged-2", "x.damaged-3" and so on.
    for (int n = 2; files.count({folder, keptName}) != 0; ++n)
      keptName = std::string(name) + ".damaged-" + std::to_string(n);
    // `found` stays valid across this insert, because std::map insertion invalidates no iterator.
    files[{folder, keptName}] = std::move(found->second);
    files.erase(found);
    return {};
  }
  std::string Remove(FileFolder folder, std::string_view name) override {
    if (writesFail) return "read-only";
    // Removing a missing file also succeeds.
    files.erase({folder, std::string(name)});
    return {};
  }
  std::string PathOf(FileFolder folder, std::string_view name) const override {
    // Every folder other than kSettings maps to "data/".
    return (folder == FileFolder::kSettings ? "config/" : "data/") + std::string(name);
  }

  // The file's text, or "(none)".
  std::string Text(FileFolder folder, std::string_view name) const {
    const auto found = files.find({folder, std::string(name)});
    return found == files.end() ? "(none)" : found->second;
  }
};

}  // namespace vellara::testing
