// The soccer field as a picture and as a coordinate system: it draws the
// pitch (grass, white lines, the teams' abbreviations) with the shot
// markers at any size, lengthwise or upright, whole or one half; it turns
// pixels into field points and back; it turns a click into a new shot and
// the play the click suggests; and it loads the open game's shots through
// the soccer mediator. The field window draws the whole field lengthwise;
// the shot charts draw one half upright into a picture.
//
// Field units are inches: one half is 2160 long and 2700 wide, and a shot
// point is kept in the half it attacks (x from its goal line, y across); the
// two halves fold onto each other through the pitch's centre.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"
#include "soccer/sport/play/ShotArray.h"

class IVXSocFieldEntryBar;

class CVXSocGdiField {
 public:
  // Play codes of a click.
  enum : int { kCodeNone = 0, kCodeShot = 2, kCodeCornerKick = 4, kCodePenaltyKick = 8 };

  // Whole field, lengthwise (rotation 180), no left-end team, no filter;
  // the grass turned 180 degrees.
  CVXSocGdiField();
  CVXSocGdiField(const CVXSocGdiField&) = delete;
  CVXSocGdiField& operator=(const CVXSocGdiField&) = delete;
  ~CVXSocGdiField();

  // 1: the whole pitch; 0: one half.
  void SetFullField(int flag) { m_bFullField = flag; }
  // Up to 90 becomes 90, up to 180 180, up to 270 270, and the grass turns
  // by as many degrees more; above 270 nothing changes.
  void SetRotation(int degrees);
  // The team whose shots are drawn in the left half (0: none).
  void SetLeftTeam(int team) { m_nLeftTeam = team; }
  // In half-field mode only a valid player's shots are drawn; an invalid id
  // changes nothing.
  void SetPlayer(const TPlrID& player);
  // Where clicks report their play and a change of the active team (may be
  // null).
  void SetEntryBar(IVXSocFieldEntryBar* bar) { m_pBar = bar; }

  // The open period's shots of both teams. Shots come from the soccer
  // mediator, or without one from the program's play-by-play document; with
  // neither there are none.
  void LoadOpenPeriodShots();
  void LoadPlayerShots(const TPlrID& player, const std::vector<uint32_t>& periods);
  // All teams' shots for an invalid team.
  void LoadTeamShots(const TTmID& team, const std::vector<uint32_t>& periods);

  // Fits the field into the drawing area, whose top-left corner is (0, 0).
  void SetClientRect(const platform::SRect& rect);
  // Fits and draws everything: margin, grass, lines, abbreviations, shots.
  void Draw(platform::CGraphics& graphics, const platform::SRect& rect);
  // The markers of the loaded shots.
  void DrawShots(platform::CGraphics& graphics);
  // Makes the shot the only loaded one and draws its marker alone.
  void DrawShot(platform::CGraphics& graphics, const CVXSocShot& shot);
  // A click with a new shot of the kind: the play code (the bar is told it
  // with the shot's point, and the marker is drawn), 0 off the pitch.
  int PlaceShot(platform::CGraphics& graphics, int x, int y, int kind);
  // The shot of a click, for the team whose half it lies in (the other
  // team becomes active first when needed): its index, -1 off the pitch.
  int AddShot(int x, int y, int kind);

  // The folded field point of a pixel; (0, 0) off the pitch.
  platform::SPoint NormalizePointToCourt(int x, int y) const;
  // The pixel of a field point, not folded.
  platform::SPoint FieldToClient(int x, int y) const;
  // Reflects a pixel through the pitch's centre.
  void MirrorPoint(platform::SPoint& point) const;

  const platform::SRect& GetClientRect() const { return m_rcClient; }
  const platform::SRect& GetFieldRect() const { return m_rcField; }
  const CVXSocShotArray& GetShots() const { return m_shots; }
  int GetRotation() const { return m_nRotation; }
  int GetLeftTeam() const { return m_nLeftTeam; }
  const platform::CBitmap& GetTexture() const { return m_texture; }
  const std::string& GetLeftAbbreviation() const { return m_sLeftAbbr; }
  const std::string& GetOtherAbbreviation() const { return m_sOtherAbbr; }

 private:
  bool IsVertical() const { return m_nRotation % 180 != 0; }
  // The length of the drawn pitch in field units: 4320 or 2160.
  int FieldLength() const { return m_bFullField ? 2 * CVXSocShot::kFieldLength : CVXSocShot::kFieldLength; }
  // The pixel of a shot's point, reflected for a team that is not the
  // left-end team when the whole field is drawn.
  platform::SPoint ShotPixel(int32_t x, int32_t y, const TTmID& team) const;
  // Draws a marker centred on the point, leaving out the key colour.
  static void DrawMarker(platform::CGraphics& graphics, const platform::CBitmap& marker,
                         const platform::SPoint& point);
  void DrawAbbreviations(platform::CGraphics& graphics);

  // FieldLines.cpp.
  void DrawHorizontalLines(platform::CGraphics& graphics) const;
  void DrawVerticalLines(platform::CGraphics& graphics) const;

  platform::CBitmap m_texture;
  platform::CBitmap m_ballMarker;
  platform::CBitmap m_goalMarker;
  platform::CBitmap m_deadBallMarker;
  platform::SRect m_rcClient;
  platform::SRect m_rcField;
  CVXSocShotArray m_shots;
  int m_nLeftTeam = 0;
  int m_bFullField = 1;
  TPlrID m_plrFilter;
  int m_nRotation = 180;
  std::string m_sLeftAbbr;
  std::string m_sOtherAbbr;
  IVXSocFieldEntryBar* m_pBar = nullptr;
};
