// The soccer program's file manager: the engine's file operations as they
// are; constructing it makes it the engine's file manager while it lives.
#pragma once

#include "engine/foundation/files/FileManager.h"

class CVXSocFileManager : public CTavrixFileManager {};
