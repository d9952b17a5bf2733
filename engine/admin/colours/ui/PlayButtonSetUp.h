// After the button colours changed: the play entry bar of an open
// play-by-play game sets its buttons up again with the stored colours. A
// box-score game, or no game, leaves every bar alone.
#pragma once

void SetUpOpenGameButtons();
