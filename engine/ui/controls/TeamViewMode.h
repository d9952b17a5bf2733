// How a view shows its team panes: one at a time behind tabs, or all at once.
#pragma once

enum eTeamViewMode { kTeamViewSingle = 1, kTeamViewAll = 2 };
