// The port monitor's windows in a program with Qt: installed once its
// application object exists; ports then show their monitor in a
// CVxCommDlgMonitor made on the user-interface thread.
#pragma once

void InstallQtMonitor();
