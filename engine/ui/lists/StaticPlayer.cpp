/*
 * Fills the label from the player's database record; an invalid id or a failed read empties it, so
 * no earlier name stays.
 */
#include "engine/ui/lists/StaticPlayer.h"

#include "engine/database/teams/PlayerRec.h"
#include "platform/text/Text.h"

void CTavrixStaticPlayer::UpdateSelectedPlr(const TPlrID& player) {
  CTavrixDBPlayerRec record(player.GetValue());
  if (!player.IsValid() || !record.GetRecord()) {
    clear();
    return;
  }
  setText(QString::fromStdString("#" + platform::Trim(record.m_sNumber) + " " + record.m_sFirstName + " " +
                                 record.m_sLastName));
}
