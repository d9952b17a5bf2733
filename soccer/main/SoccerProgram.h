// Connects the soccer application to the Qt program: the main window its
// start-up makes, the About box it shows and the rules-file selection it asks.
#pragma once

#include "soccer/sport/VXSocApp.h"

void ConnectSoccerApp(CVXSocApp& app);
