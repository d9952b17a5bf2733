// The running sport's entry modes in a combo box, each with its mode as item
// data, or in a list box as texts alone. Both give the sport's result (0
// when it has no entry modes, and the control is then left empty).
#pragma once

class QComboBox;
class QListWidget;

int ListEntryModes(QComboBox* combo);
int ListEntryModes(QListWidget* list);
