// Evaluating the rules against one data item on the worker thread, and
// remembering the fields' values for the next item's change tests.
#include <algorithm>

#include "engine/liveoutputs/triggering/TriggeringSystem.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/text/Text.h"

// Takes the oldest queued item, tries the rules on it in table order and then remembers the field
// values. m_csAnalysis is held to the end, so ReadTriggeringXml cannot replace the tables under
// the loops; m_csData is held just to take the item, so AnalyzeData can queue more meanwhile.
void CTavrixTriggeringSystem::AnalyzeVxtiData() {
  platform::CQLCriticalSectionLock hold(m_csAnalysis);
  PostLoggingMessage("Triggering: Analyzing VXTI Data");
  STriggerAnalyzeData item;
  {
    platform::CQLCriticalSectionLock data(m_csData);
    if (m_aPendingData.empty()) return;
    Log("Triggering: Data Array Size: %d", static_cast<int>(m_aPendingData.size()));
    item = std::move(m_aPendingData.front());
    m_aPendingData.erase(m_aPendingData.begin());
  }
  Log("Triggering: Checking Rules. Port Id: %d", item.m_nPortId);
  // A std::invalid_argument thrown in here ends the work on this item, the remembering of values
  // included; Guarded logs it and the worker goes on.
  Guarded([&] {
    for (size_t i = 0; i < m_aRules.size(); ++i) {
      const STriggerRule& rule = m_aRules[i];
      const bool ownCheck = rule.m_nCheck >= 0 && static_cast<size_t>(rule.m_nCheck) < m_aChecks.size();
      STriggerCheck check = ownCheck ? m_aChecks[static_cast<size_t>(rule.m_nCheck)] : STriggerCheck();
      if (!RunCheck(check, item)) continue;
      // check is a copy, so the mark must go into the table, where it stays until the
      // configuration is cleared. It is set even if no when statement then holds.
      if (ownCheck && !check.m_strName.empty()) m_aChecks[static_cast<size_t>(rule.m_nCheck)].m_bPlayed = 1;
      for (size_t j = 0; j < rule.m_aWhens.size(); ++j) {
        const STriggerWhen& when = rule.m_aWhens[j];
        std::string checkName;
        if (when.m_nCheck >= 0 && static_cast<size_t>(when.m_nCheck) < m_aChecks.size()) {
          STriggerCheck whenCheck = m_aChecks[static_cast<size_t>(when.m_nCheck)];
          if (!RunCheck(whenCheck, item)) continue;
          m_aChecks[static_cast<size_t>(when.m_nCheck)].m_bPlayed = 1;
          if (when.m_nAction < 0 || static_cast<size_t>(when.m_nAction) >= m_aActions.size()) continue;
          checkName = whenCheck.m_strName;
        }
        const std::string& actionName = TriggerItemAt(m_aActions, when.m_nAction, "action").m_strName;
        Log("Triggering: \n\nWHEN CHECK='%s' ACTION='%s' IS TRUE\n\n",
                                                             checkName.c_str(), actionName.c_str());
        DoAction(static_cast<int>(i), static_cast<int>(j), 0);
        // The first when statement that gets this far ends the rule: at most one action per rule
        // and item. The rules after it still run.
        break;
      }
    }
    PostLoggingMessage("Triggering: Setting VXTI Values for Comparing");
    // Done after the last rule, so that all rules compare this item with the same previous values.
    for (STriggerField& field : m_aFields) {
      std::string value;
      const int found = GetFieldValue(field, item, value);
      if (!found) continue;
      field.m_strPreviousValue = platform::Trim(value);
      field.m_bNoPreviousValue = 0;
    }
  });
  PostLoggingMessage("Triggering: Analyzing VXTI Data Complete");
}

// Goes strictly left to right, with result holding the last If; And and Or have no precedence.
// With If A false, And, If B, Or, If C, it returns 0 at the And without looking at C. With A true,
// B false and C true it passes both the And and the Or and returns 1.
int CTavrixTriggeringSystem::RunCheck(STriggerCheck& check, STriggerAnalyzeData& item) {
  PostLoggingMessage(
      platform::Format("Triggering: Run Check: Name: %s, Port Id: %d", check.m_strName.c_str(), item.m_nPortId));
  if (check.m_strName.empty()) return 1;
  if (check.m_bPlayOnce && check.m_bPlayed) return 0;
  if (check.m_aTests.empty()) return 0;
  bool result = false;
  for (STriggerCheckIf& test : check.m_aTests) {
    switch (test.m_nKind) {
      case STriggerCheckIf::kIf:
        result = !platform::Trim(test.m_strValue).empty() && EvaluateTest(test, item);
        break;
      case STriggerCheckIf::kAnd:
        if (!result) {
          PostLoggingMessage("Triggering: Run Check: Failed the AND.");
          return 0;
        }
        break;
      case STriggerCheckIf::kOr:
        if (result) return 1;
        break;
      default:
        return 0;  // a parenthesis, or no kind at all
    }
  }
  return result ? 1 : 0;
}

// Compares the field's trimmed value with the test's. @eq compares text, so "07" does not equal
// "7"; the four order operators compare numbers, so 9 is less than 10.
int CTavrixTriggeringSystem::EvaluateTest(STriggerCheckIf& test, STriggerAnalyzeData& item) {
  STriggerField& field = TriggerItemAt(m_aFields, test.m_nField, "field");
  std::string text;
  GetFieldValue(field, item, text);
  Log("Triggering: Evaluate Test: Field Index: %d Port Id: %d Value: %s",
                                      test.m_nField, item.m_nPortId, text.c_str());
  // No characters means nothing to test. Blanks pass this line and become an empty value, so a
  // field that goes blank can count as a change.
  if (text.empty()) return 0;
  const std::string value = platform::Trim(text);
  const char* name = field.m_strName.c_str();
  const auto holds = [&](const char* format) {
    if (IsLogging()) PostLoggingMessage("Triggering: " + platform::Format(format, name, value.c_str()));
    return 1;
  };
  const int number = platform::AtoI(value);
  const int limit = platform::AtoI(test.m_strValue);
  switch (test.m_nOperator) {
    case STriggerCheckIf::kChange:
      if (value == field.m_strPreviousValue) return 0;
      Log("Triggering: \n@Change TRUE for %s from %s to %s.\n\n", name,
                                                           field.m_strPreviousValue.c_str(), value.c_str());
      // The first value seen of a field has nothing to differ from, so it is no change;
      // AnalyzeVxtiData clears the flag after the rules.
      return field.m_bNoPreviousValue ? 0 : 1;
    case STriggerCheckIf::kEqual: return value == test.m_strValue ? holds("\n@EQ TRUE for %s, value: %s.\n\n") : 0;
    case STriggerCheckIf::kLess: return number < limit ? holds("\n@LT TRUE for %s, value: %s.\n\n") : 0;
    case STriggerCheckIf::kGreater: return number > limit ? holds("\n@GT TRUE for %s, value: %s.\n\n") : 0;
    case STriggerCheckIf::kLessOrEqual: return number <= limit ? holds("\n@LTE TRUE for %s, value: %s.\n\n") : 0;
    case STriggerCheckIf::kGreaterOrEqual:
      return number >= limit ? holds("\n@GTE TRUE for %s, value: %s.\n\n") : 0;
    default:
      Log("Triggering: \nUnknown operator for %s, value: %s.\n\n", name,
                                                           value.c_str());
      return 0;
  }
}

// Cuts the field out of the item if the item's range covers it. On 0 nothing was cut, yet value
// may hold the remembered one, for an item of another port: tests can use it, but AnalyzeVxtiData
// does not store it again.
int CTavrixTriggeringSystem::GetFieldValue(STriggerField& field, STriggerAnalyzeData& item, std::string& value) {
  const STriggerPortInfo& port = TriggerItemAt(m_aPorts, field.m_nDataPort, "data port");
  if (item.m_nPortId != port.m_nNumber && !field.m_bNoPreviousValue) value = field.m_strPreviousValue;
  // 64 bits: the positions come from the file and the host unchecked.
  const int64_t itemAt = field.m_nItem;
  const int64_t start = item.m_nStart;
  const int64_t length = field.m_nLength;
  const int64_t size = static_cast<int64_t>(item.m_strData.size());
  int found = 0;
  // With start 100, 20 characters and a field at 105 of length 4, 121 >= 109 holds and from is 4,
  // so the characters at offsets 4 to 7 are taken. At 117 the field just fits (121 >= 121), at 118
  // it does not. The clamps keep from and count inside the text, even for a negative length.
  if (itemAt >= start && start + size + 1 >= itemAt + length) {
    const int64_t from = std::clamp<int64_t>(itemAt - start - 1, 0, size);
    const int64_t count = std::clamp<int64_t>(length, 0, size - from);
    value = item.m_strData.substr(static_cast<size_t>(from), static_cast<size_t>(count));
    found = 1;
  }
  Log("Triggering: Get Field Value: Field Name: %s, Port Id: %d, Value: %s",
                                      field.m_strName.c_str(), item.m_nPortId, value.c_str());
  return found;
}
