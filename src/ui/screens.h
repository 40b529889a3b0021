// The six screen actions that move between the title, game, help and credits screens and
// open the menus over them, with the music each change brings; and the end-of-game window.
#pragma once

namespace vellara {

void StartGame();    // a new game on the game screen, main theme
void ShowHelp();     // the toolbar legend, main theme
void ShowOptions();  // the options window over the title screen
void ShowCredits();  // the credits from their first line, main theme
void AskQuit();      // the quit confirmation over the title screen
void BackToMenu();   // the main menu; the title theme when coming from another screen

// Opens the end-of-game window on the game screen: at once there, or when the game screen
// shows again (see ShowPendingEndWindow).
void OpenEndWindow();
void ShowPendingEndWindow();

}  // namespace vellara
