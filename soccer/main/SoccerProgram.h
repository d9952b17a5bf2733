// Connects the soccer application to the Qt program: the main window its
// start-up makes, the About box it shows, the rules-file selection it asks,
// the explanation of the engine errors a window's handler catches and the
// record factory the engine uses.
#pragma once

#include "soccer/sport/VXSocApp.h"

void ConnectSoccerApp(CVXSocApp& app);

// Registers the components installed beside the program (the webcast
// component, libqelwebcast.so) in "Components.reg" of the common data
// folder, which component creation then reads; nothing without them.
void RegisterInstalledComponents();

// The rules file an installer leaves in the program folder (the working
// directory), "SoccerRules.ini" with the soccer defaults, written when the
// folder holds no rules file: a new season needs one to copy.
void LayDownDefaultRulesFile();
