// The program's About command. The header carries no Qt type; the program
// hands the function to CTavrixApp::SetAboutBoxShower.
#pragma once

#include <string>

// Shows the About box of the program named `title` modally over the active
// window, with the version line "Version " + the program's version.
void TavrixShowAboutBox(const std::string& title);
