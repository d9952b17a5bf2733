// The file dialogs of platform/ui as Qt file dialogs.
#pragma once

namespace platform {

// Installs them; while the prompt is unattended each is cancelled unshown.
void InstallQtFileDialog();

}  // namespace platform
