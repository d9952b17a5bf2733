// The one-line description of a soccer play shown in the play-by-play tree,
// the reports, the webcast and the tweets: the clock, what the play type
// says, what the sub-type adds, and the scorer's note.
#pragma once

#include <string>

class CVXSocSegment;

class UVXSocPlayDescription {
 public:
  static std::string Describe(const CVXSocSegment& play);
};
