// The soccer game dialog, installed as the soccer application's game dialog.
#pragma once

void InstallSoccerGameDialog();
