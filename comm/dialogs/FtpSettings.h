// The work of the internet settings dialog: the user names and passwords of
// a file port's input and output sides, edited on a working copy and
// written into the caller's port on OK.
#pragma once

#include <string>

#include "comm/dialogs/WorkingPort.h"

class CVxCommFtpSettings {
 public:
  struct SFields {
    std::string m_sInUser;
    std::string m_sInPassword;
    std::string m_sOutUser;
    std::string m_sOutPassword;
  };

  explicit CVxCommFtpSettings(CVxCommPort* caller);

  SFields LoadFields() const;
  // The texts go into the working port's sides, then the working port into
  // the caller's; nothing is checked.
  void Apply(const SFields& fields);

 private:
  CVxCommWorkingPort m_working;
};
