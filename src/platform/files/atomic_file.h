// Files written so that a crash, a kill or a power cut at any moment leaves either the old
// file or the new one, never a mix: the text goes to a temporary file in the same folder,
// which is synced, renamed over the target, and the folder synced so the rename lasts.
// A temporary file that a killed writer left behind is removed by the next write of the same
// file. Paths are plain strings; every function answers with why it failed, or an empty
// string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/file_store.h"

namespace vellara {

// `path` becomes `text`.
std::string ReplaceFile(const std::string& path, std::string_view text);

// `path` becomes its old bytes followed by `text` (a missing file counts as empty): the old
// bytes are copied into the temporary file, so an append cut short loses nothing.
std::string AppendToFile(const std::string& path, std::string_view text);

// The text of a regular file (or a link to one) of at most maxBytes. A FIFO, a device or a
// folder is unreadable and is not opened for long: nothing here blocks.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Renames `path` to `path` + ".damaged" (or "-2", "-3", ... after it) without ever
// replacing an existing file; the new path goes to keptPath.
std::string KeepFileAside(const std::string& path, std::string& keptPath);

// Removes `path`; a missing file is no failure. The folder is synced.
std::string RemoveFile(const std::string& path);

}  // namespace vellara
