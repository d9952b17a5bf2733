// Import Competition and Export Competition, installed where windows below
// this module open them: the frame's File menu and the welcome page's
// "Import Game" and "Export Game".
#pragma once

void InstallInterchangeDialogs();
