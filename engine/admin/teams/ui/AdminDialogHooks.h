// The team and roster editors, installed where windows below this module open
// them: the look-up's non-member choice and the welcome page's "Configure".
#pragma once

void InstallAdminDialogs();
