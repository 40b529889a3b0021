// The player's own folders, by the XDG base-directory rules: settings in
// $XDG_CONFIG_HOME/vellara-chess (else ~/.config/vellara-chess), games in
// $XDG_DATA_HOME/vellara-chess (else ~/.local/share/vellara-chess). A variable that is
// unset, empty or not an absolute path counts as unset, as the rules say.
#pragma once

#include <string>

namespace vellara {

inline constexpr const char* kUserFolderName = "vellara-chess";

struct UserFolders {
  std::string settings;  // empty when neither the variable nor HOME gives a place
  std::string data;
};

// From the values of XDG_CONFIG_HOME, XDG_DATA_HOME and HOME (each may be null).
UserFolders UserFoldersFrom(const char* configHome, const char* dataHome, const char* home);

// From this process's environment.
UserFolders UserFoldersOfThisUser();

// Makes the folder and any missing parents (new ones readable by the player alone); an
// existing folder is fine. Empty on success, else why not.
std::string MakeFolder(const std::string& path);

}  // namespace vellara
