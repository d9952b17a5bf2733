/*
 * Registers the base game-in-progress record for archiving under schema 7.
 */
#include "engine/foundation/types/GIPRec.h"

VX_IMPLEMENT_SERIAL(ITavrixGIPRec, platform::CObject, platform::VERSIONABLE_SCHEMA | 7);
