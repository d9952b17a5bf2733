/*
 * Both import steps return 0 at once and leave the section untouched.
 */
#include "engine/interchange/formats/FF.h"
#include "engine/interchange/formats/FFSection.h"

int CTavrixFF::ImportRosterFile() { return 0; }

uint32_t CTavrixFF::ResolveTeam(CTavrixFFSection&) { return 0; }
