// Connects the soccer application to the Qt program: the main window its
// start-up makes and the About box it shows.
#pragma once

#include "soccer/sport/VXSocApp.h"

void ConnectSoccerApp(CVXSocApp& app);
