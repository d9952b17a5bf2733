/*
 * Calls the installed links dialog, or shows the not-available message while the pointer is null.
 */
#include "engine/shell/frame/core/ReportDialogs.h"

#include "engine/foundation/app/NotAvailable.h"

void GTavrixReportDialogs::RunWebCastLinksDialog() {
  if (s_pfnWebCastLinks) {
    s_pfnWebCastLinks();
  } else {
    GTavrixNotAvailable::Show("Build Index");
  }
}
