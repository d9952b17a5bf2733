// What the welcome page asks of the main frame: opening the game it chose,
// the frame's commands behind some of its buttons, and taking the page as
// the frame's welcome page. The frame's side is installed here, so the page
// does not depend on the frame's window.
#pragma once

#include <memory>
#include <string>

class CTavrixView;

class ITavrixWelcomeFrame {
 public:
  virtual ~ITavrixWelcomeFrame() = default;
  // Finishes opening the game the page has opened (FALSE: no dialog).
  virtual void OpenCompetition(int showDialog) = 0;
  virtual void BuildSeasonIdString() = 0;
  virtual void ConfigureSystemPreferences() = 0;
  // The page that stands in the frame's welcome slot.
  virtual void SetViewWelcome(CTavrixView* page) = 0;
};

class GTavrixWelcomeFrame {
 public:
  // The main frame that holds the page, null when none does.
  using Source = std::unique_ptr<ITavrixWelcomeFrame> (*)(CTavrixView* page);
  static void SetSource(Source source) { s_pfnSource = source; }
  static Source GetSource() { return s_pfnSource; }
  static std::unique_ptr<ITavrixWelcomeFrame> Get(CTavrixView* page) {
    return s_pfnSource ? s_pfnSource(page) : nullptr;
  }

 private:
  static inline Source s_pfnSource = nullptr;
};
