/*
 * Works out the settings and data folders from XDG_CONFIG_HOME, XDG_DATA_HOME and HOME, and makes
 * a folder together with its missing parents.
 */
#include "platform/files/user_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vellara {
namespace {

bool Absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// An absolute XDG value wins, else HOME plus underHome: home "/home/p" with ".config" gives
// "/home/p/.config/vellara-chess". Null, empty or relative values fall through, and with neither
// the result is empty.
std::string Folder(const char* xdgHome, const char* home, const char* underHome) {
  if (Absolute(xdgHome)) return std::string(xdgHome) + "/" + kUserFolderName;
  if (Absolute(home)) return std::string(home) + "/" + underHome + "/" + kUserFolderName;
  return {};
}

}  // namespace

UserFolders UserFoldersFrom(const char* configHome, const char* dataHome, const char* home) {
  return {Folder(configHome, home, ".config"), Folder(dataHome, home, ".local/share")};
}

UserFolders UserFoldersOfThisUser() {
  return UserFoldersFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_DATA_HOME"),
                         std::getenv("HOME"));
}

std::string MakeFolder(const std::string& path) {
  if (path.empty()) return "no folder (neither the XDG variable nor HOME is set)";
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    return S_ISDIR(info.st_mode) ? std::string() : path + ": not a folder";
  }
  // Parents are made first, by recursion on the part before the last slash; a slash at position 0
  // means the parent is the root, which is left alone.
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    std::string problem = MakeFolder(path.substr(0, slash));
    if (!problem.empty()) return problem;
  }
  // The XDG rules ask for 0700 on folders the program makes.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    return path + ": " + std::strerror(errno);
  }
  return {};
}

}  // namespace vellara
