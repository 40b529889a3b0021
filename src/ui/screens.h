// The six screen actions that move between the title, game, help and credits screens and
// open the menus over them, with the music each change brings; and the end-of-game window.
#pragma once

namespace vellara {

class Scene;

void StartGame(Scene& scene);    // the game screen with the game in progress, or a new game
void ShowHelp(Scene& scene);     // the toolbar legend, main theme
void ShowOptions(Scene& scene);  // the options window over the title screen
void ShowCredits(Scene& scene);  // the credits from their first line, main theme
void AskQuit(Scene& scene);      // the quit confirmation over the title screen
void BackToMenu(Scene& scene);   // the main menu; the title theme when coming from another screen

// A new game at once (the key "0", " Rematch", "play game" when no game is in progress):
// the end-of-game window a finished game left pending goes with the old game.
void NewSceneGame(Scene& scene);

// Opens the end-of-game window on the game screen: at once there, or when the game screen
// shows again (see ShowPendingEndWindow).
void OpenEndWindow(Scene& scene);
void ShowPendingEndWindow(Scene& scene);

}  // namespace vellara
