/*
 * Registers the three test node classes for serialization, so that saved games read back.
 */
#include "EditorNodes.h"

VX_IMPLEMENT_SERIAL(CEditorTestPeriod, CTavrixPeriod, platform::VERSIONABLE_SCHEMA | 1);
VX_IMPLEMENT_SERIAL(CEditorTestEvent, CTavrixEvent, platform::VERSIONABLE_SCHEMA | 1);
VX_IMPLEMENT_SERIAL(CEditorTestPlay, CTavrixSegment, platform::VERSIONABLE_SCHEMA | 1);
