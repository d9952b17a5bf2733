#include "engine/liveoutputs/twitter/TwitterConnection.h"

namespace {

// The engine's markups, numbered from 1 in this order.
constexpr const char* kEngineMarkups[][2] = {
    {"AbbrHome", "Home Abbreviation"},
    {"AbbrVisitor", "Visitor Abbreviation"},
    {"AbbrWinning", "Winning Abbreviation"},
    {"AbbrLosing", "Losing Abbreviation"},
    {"LinkSchedule", "Team Schedule Link"},
    {"PbpText", "Play by Play Text"},
    {"ScoreHome", "Home Score"},
    {"ScoreVisitor", "Visitor Score"},
    {"ScoreWinning", "Winning Score"},
    {"ScoreLosing", "Losing Score"},
    {"Sport", "Sport"},
    {"SportGender", "Sport Gender"},
    {"SportGenderShort", "Short Sport Gender"},
    {"StartTime", "Start Time"},
    {"Clock", "Clock"},
    {"LeagueSG", "League Sport Gender"},
    {"League", "League"},
};

}  // namespace

CTavrixTwitter::CTavrixTwitter() {
  int32_t number = 0;
  for (const auto& markup : kEngineMarkups) AddMarkup(markup[0], ++number, markup[1]);
}

void CTavrixTwitter::AddMarkup(const std::string& name, int32_t number,
                               const std::string& displayName) {
  m_markups.push_back({name, number, displayName});
}

TwitterTemplate* CTavrixTwitter::GetTwitterTemplate(int32_t situation) {
  for (TwitterTemplate& held : m_templates)
    if (held.m_nSituation == situation) return &held;
  return nullptr;
}

void CTavrixTwitter::AddTwitterTemplate(const TwitterTemplate& added) { m_templates.push_back(added); }

void CTavrixTwitter::ReplaceMarkups(std::string&) {}

bool CTavrixTwitter::UpdateTweetText() { return false; }

void CTavrixTwitter::SetTwitterText(const std::string& text) {
  if (m_pTwitterBar) m_pTwitterBar->SetTwitterText(text);
}

void CTavrixTwitter::ResetConnection() {}
