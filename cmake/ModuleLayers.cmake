# The layers of the module graph, lowest first: a module may depend only on
# modules of its own layer or lower ones. A module's layer is the last entry
# that holds its folder; modules marked QT (the windows) are above them all.
# The README's layer list says the same.
set(VX_LAYERS
  platform tests/support platform/sys/testing comm webcast
  engine/foundation
  engine/database engine/database/lists
  engine/playbyplay
  engine/database/activecomp engine/database/compstats engine/database/stats engine/database/playingtime
  engine/database/formulas engine/database/utilities
  engine/playbyplay/mediator engine/playbyplay/editor engine/playbyplay/search engine/playbyplay/lists
  engine/playbyplay/entry
  engine/reports engine/centralsync engine/liveoutputs engine/ui engine/interchange engine/liveoutputs/triggering
  engine/shell engine/admin
  soccer soccer/sport soccer/reports soccer/sport/factory soccer/interchange
  tests/fixtures tests/report_runner tools)

# What the check still lets through, each listed alone so that no new one
# passes: edges against the layers ("<folder> <dependency's folder>"; none
# now), and members defined in a higher module than their class's
# ("Class::Member").
set(VX_KNOWN_EDGES)
set(VX_KNOWN_MEMBERS
  TTmID::GetAbbr TTmID::GetName TTmID::GetShortName TTmID::Delete TTmID::GetTeamPlayer
  TPlrID::TPlrID TPlrID::GetTeam TPlrID::GetJerseyNumber TPlrID::GetFirstName TPlrID::GetLastName TPlrIDArray::GetTeam
  TCompID::GetEntryMode TCompID::GetStatus TCompID::NumberOfPeriods TCompID::GetHomeTeam
  TCompID::GetVisitorTeam
  CTavrixDBActiveComp::AddToStat CTavrixDBActiveComp::SetStat CTavrixDBActiveComp::GetHeldStat
  GTavrixWebCast::GetWebCast GTavrixWebCast::GetXmlDoc)
