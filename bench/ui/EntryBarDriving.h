// What the live-entry benchmarks do to the soccer entry bar as a scorer
// would, and the count of plays in the open game's document.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <string>

#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"

namespace bench_support {

// The plays (segments) of the open game's document.
inline int PlayCount() {
  int count = 0;
  for (IQelLibEditableObject* node = CTavrixPlaybyPlayMediator::GetDocument()->GetRoot(); node;
       node = node->GetNextObject())
    count += dynamic_cast<CVXSocSegment*>(node) != nullptr;
  return count;
}

// Types into the bar's control, emptied first.
inline void Type(CVXSocDlgBarPlayEntry& bar, const char* control, const std::string& text) {
  auto* edit = bar.findChild<QLineEdit*>(control);
  edit->clear();
  QTest::keyClicks(edit, QString::fromStdString(text));
}

}  // namespace bench_support
