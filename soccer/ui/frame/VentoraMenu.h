// The soccer frame's "&Ventora" menu: its commands, texts and separators,
// bound to the engine's central-service handlers.
#pragma once

class CTavrixMainFrame;

// Appends the menu to the frame's menu bar; the menu object is the frame's child.
void AddVentoraMenu(CTavrixMainFrame& frame);
