#include "engine/shell/views/TavrixViewWelcome.h"

CTavrixViewWelcome::CTavrixViewWelcome() : CTavrixView(IDD) { setObjectName(QString::number(IDD)); }
