// Reading the triggering file: the application's six sections in the order
// in which they refer to one another, each element with its defaults, and
// the messages for what cannot be used.
#include <filesystem>
#include <unordered_map>

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/liveoutputs/LiveOutputPorts.h"
#include "engine/liveoutputs/triggering/TriggeringSystem.h"
#include "platform/settings/DataRoot.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/Event.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

// An attribute's text, or the default when the element has none.
std::string Attribute(const platform::CXmlNode& element, const char* name, const char* defaultValue) {
  return CTavrixImportExportFile::VxGetAttributeFromMap(element, name, defaultValue, "", 0);
}

// Gives the display mode number that the start-sequence packet carries. Text it does not know
// counts as "continuous", which is 0, and brings no message.
int DisplayMode(const std::string& text) {
  if (platform::EqualsNoCase(text, "singlestep")) return 1;
  if (platform::EqualsNoCase(text, "selectedframe")) return 2;
  return 0;
}

// The result is the place in the list plus one, so the list must keep the order of the
// STriggerCheckIf operators: "@gt" stands at 3 and gives 4. An unknown name gives kNone, which
// EvaluateTest logs and answers with 0.
int TestOperator(const std::string& text) {
  static const char* const kOperators[] = {"@change", "@eq", "@lt", "@gt", "@lte", "@gte"};
  for (int i = 0; i < 6; ++i) {
    if (platform::EqualsNoCase(text, kOperators[i])) return i + 1;
  }
  return STriggerCheckIf::kNone;
}

// Trims the caller's name, then finds the first item of that name as read
// (untrimmed); an empty name is not found.
template <typename Item>
int FindByName(std::string& name, const std::vector<Item>& items, int& index) {
  name = platform::Trim(name);
  if (name.empty()) return 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].m_strName == name) {
      index = static_cast<int>(i);
      return 1;
    }
  }
  // index is not touched when nothing is found, so the caller's preset stays.
  return 0;
}

// The child nodes of the first element of a section's list with each name,
// as the list path with "[@name='<name>']" selects them: two elements of one
// name both take the first one's children, an element without the attribute
// is found by no name, and a name holding an apostrophe makes no expression.
class CFirstElements {
 public:
  explicit CFirstElements(const std::vector<platform::CXmlNode>& elements) {
    for (const platform::CXmlNode& element : elements) {
      if (const auto name = element.GetAttribute("name")) m_first.emplace(*name, element);
    }
  }
  std::vector<platform::CXmlNode> ChildrenOf(const std::string& name) const {
    const auto found = m_first.find(name);
    if (name.find('\'') != std::string::npos || found == m_first.end()) return {};
    // node() selects text and comment nodes as well as elements, and the readers of actions and
    // checks report a node name they do not know. A selection that fails gives no children, which
    // the callers report like an empty element.
    return found->second.SelectNodes("node()").value_or(std::vector<platform::CXmlNode>());
  }

 private:
  std::unordered_map<std::string, platform::CXmlNode> m_first;  // emplace keeps the first
};

}  // namespace

// Replaces the whole configuration while holding m_csAnalysis, so the worker cannot run rules on
// half-read tables. The result is the address of m_aPorts on each path, so a caller learns of a
// failure from an empty array, not from a null pointer. The array belongs to the engine, and the
// next call clears it.
CTavrixTriggerPortArray* CTavrixTriggeringSystem::ReadTriggeringXml(const std::string& fileName,
                                                                     const std::string& applicationName) {
  platform::CQLCriticalSectionLock hold(m_csAnalysis);
  m_strApplicationName = applicationName;
  // Cancels the running waits and empties the tables before anything can fail, so an early return
  // below leaves no part of the previous configuration in use.
  ClearConfiguration();
  m_pDocument.reset();

  const std::filesystem::path root = platform::GetDataRoot();
  if (root.empty()) return &m_aPorts;
  m_pDocument = MakeDocument();
  if (!m_pDocument) {
    std::string address = kDefaultDownloadAddress;
    CVxRegistry::GetIniString(CVxRegistry::kSectionPreferences, "Download Address", address, "");
    platform::ShowMessage("MSXML not installed.\n\nPlease re-install Tavrix.  It can be downloaded from " + address +
                              ".",
                          {}, platform::MB_OK);
    return &m_aPorts;
  }
  const std::filesystem::path path = root / "Common" / "Triggering" / fileName;
  PostLoggingMessage("Looking for triggering file: " + path.string());
  std::error_code error;
  // The overload with an error code does not throw: a path that cannot be examined counts as a
  // missing file and ends the reading without a message box.
  if (!std::filesystem::exists(path, error)) return &m_aPorts;

  PostLoggingMessage("Loading the triggering file.");
  // Blank text between elements has to go, because ChildrenOf selects all nodes: each line break
  // inside an Action would otherwise be reported as an invalid node type.
  if (!m_pDocument->LoadFile(path, platform::CXmlDocument::BlankText::kDrop)) {
    Report(platform::Format("Error parsing the file: %s. Please open the file manually \nand make the proper changes.",
                            fileName.c_str()));
    return &m_aPorts;
  }
  PostLoggingMessage("Reading the triggering file.");
  // A file without an Application element of this name is no error; the engine simply stays
  // without ports and rules.
  if (m_pDocument->SelectSingleNode(GetCommonXPath()).IsNull()) return &m_aPorts;

  using Reader = int (CTavrixTriggeringSystem::*)();
  // The readers look names up in the tables filled before them: fields need ports, actions need
  // ports and sequences, checks need fields, rules need checks and actions. Moving a section ahead
  // of one it refers to would make its lookups fail and its elements be reported as invalid.
  static const std::pair<const char*, Reader> kSections[] = {
      {"Triggering: Reading Ports", &CTavrixTriggeringSystem::ReadXmlPorts},
      {"Triggering: Reading Fields", &CTavrixTriggeringSystem::ReadXmlFields},
      {"Triggering: Reading Sequences", &CTavrixTriggeringSystem::ReadXmlSequences},
      {"Triggering: Reading Actions", &CTavrixTriggeringSystem::ReadXmlActions},
      {"Triggering: Reading Checks", &CTavrixTriggeringSystem::ReadXmlChecks},
      {"Triggering: Reading Rules", &CTavrixTriggeringSystem::ReadXmlRules}};
  for (const auto& [line, reader] : kSections) {
    PostLoggingMessage(line);
    if (!(this->*reader)()) {
      // The empty array tells the caller that a section could not be read. The rules come last, so
      // none exist at this point and the worker finds nothing to run.
      m_aPorts.clear();
      return &m_aPorts;
    }
  }
  // Ports are opened after the last section has been read, so a file that fails halfway opens
  // none.
  for (STriggerPortInfo& port : m_aPorts) port.Port().Open();
  return &m_aPorts;
}

// Works from m_strApplicationName, which must be set before any section is selected. The name
// "Demo" gives /Root/Application[@name='Demo'].
std::string CTavrixTriggeringSystem::GetCommonXPath() const {
  return "/Root/Application[@name='" + m_strApplicationName + "']";
}

void CTavrixTriggeringSystem::Report(const std::string& text) {
  PostLoggingMessage("Triggering: " + text);
  platform::ShowMessage(text, {}, platform::MB_OK);
}

// The vector is empty both when the selection failed and when it matched nothing; selected tells
// the two apart, being false just when SelectNodes gave no list. Most readers return it as their
// result, so an empty list of fields or rules does not stop the reading.
std::vector<platform::CXmlNode> CTavrixTriggeringSystem::SelectSection(const std::string& section,
                                                                       const std::string& element,
                                                                       bool& selected) const {
  auto nodes = m_pDocument->SelectNodes(GetCommonXPath() + "/" + section + "/" + element);
  selected = nodes.has_value();
  return nodes ? std::move(*nodes) : std::vector<platform::CXmlNode>();
}

int CTavrixTriggeringSystem::ReadXmlPorts() {
  bool selected = false;
  const auto elements = SelectSection("Ports", "Port", selected);
  // Stricter than the other sections: without a single port the whole file is given up.
  if (elements.empty()) return 0;
  for (const platform::CXmlNode& element : elements) {
    STriggerPortInfo port;
    port.m_strName = Attribute(element, "name", "NoName");
    port.m_strType = Attribute(element, "type", "Udp");
    // The number is what GetPortById looks for and what an item's port id is compared with; the
    // value makes the port's settings. Neither is the position in m_aPorts, which is what fields
    // and steps store.
    port.m_nNumber = platform::AtoI(Attribute(element, "number", "0"));
    port.m_nValue = platform::AtoI(Attribute(element, "value", "0"));
    const CTavrixMainPortEx settings(port.m_nValue);
    port.Port() = settings;
    m_aPorts.push_back(std::move(port));
  }
  return 1;
}

int CTavrixTriggeringSystem::ReadXmlFields() {
  bool selected = false;
  const auto elements = SelectSection("Fields", "Field", selected);
  for (const platform::CXmlNode& element : elements) {
    STriggerField field;
    field.m_strName = Attribute(element, "name", "NoName");
    field.m_nItem = platform::AtoI(Attribute(element, "item", "0"));
    field.m_nLength = platform::AtoI(Attribute(element, "length", "0"));
    std::string port = Attribute(element, "dataport", "");
    // Stores a position in m_aPorts. It stays valid because the tables only grow during reading
    // and are cleared together. A field with an unknown port is left out, so a check that names it
    // will be reported as well.
    if (!GetPortById(port, field.m_nDataPort)) {
      Report(platform::Format("Invalid port id (%s) for the field: %s.", port.c_str(), field.m_strName.c_str()));
      continue;
    }
    m_aFields.push_back(std::move(field));
  }
  return selected;
}

int CTavrixTriggeringSystem::ReadXmlSequences() {
  bool selected = false;
  const auto elements = SelectSection("Sequences", "Sequence", selected);
  for (const platform::CXmlNode& element : elements) {
    STriggerSequence sequence;
    sequence.m_strName = Attribute(element, "name", "NoName");
    sequence.m_nDisplayMode = DisplayMode(Attribute(element, "displaymode", "continuous"));
    sequence.m_strDrive = Attribute(element, "drive", "None");
    sequence.m_strLibrary = Attribute(element, "library", "None");
    // DoAction sends the frame number if it is above 0 and the number of times otherwise: 5 and 3
    // send 5, 0 and 3 send 3.
    sequence.m_nFrameNumber = platform::AtoI(Attribute(element, "framenumber", "0"));
    sequence.m_nNumberTimes = platform::AtoI(Attribute(element, "numbertimes", "0"));
    m_aSequences.push_back(std::move(sequence));
  }
  return selected;
}

int CTavrixTriggeringSystem::ReadXmlActions() {
  bool selected = false;
  const auto elements = SelectSection("Actions", "Action", selected);
  const CFirstElements first(elements);
  for (const platform::CXmlNode& element : elements) {
    STriggerAction action;
    action.m_strName = Attribute(element, "name", "NoName");
    // An action without a name attribute is looked up as "NoName". It finds no children unless
    // some element really carries that name, and is then reported and left out.
    const auto children = first.ChildrenOf(action.m_strName);
    if (children.empty()) {
      Report(platform::Format("Invalid action (%s). Each action must have at least one play sequence command.",
                              action.m_strName.c_str()));
      continue;
    }
    const char* name = action.m_strName.c_str();
    for (const platform::CXmlNode& child : children) {
      STriggerPlaySequence step;
      const std::string kind = child.NodeName();
      if (kind == "PlaySeq") {
        step.m_nSign = platform::AtoI(Attribute(child, "sign", "0"));
        std::string port = Attribute(child, "outputport", "");
        if (!GetPortById(port, step.m_nOutputPort)) {
          Report(platform::Format("Invalid output port id (%s) for the action: %s.", port.c_str(), name));
          // Ends the reading of this action but keeps the steps before the bad one: a good
          // PlaySeq, a bad one and another good one leave a single step. If the first is bad, the
          // action is still added, with no steps, and DoAction returns at once.
          break;
        }
        std::string sequence = Attribute(child, "seq", "");
        if (!GetSequenceByName(sequence, step.m_nSequence)) {
          Report(platform::Format("Invalid sequence (%s) for the action: %s.", sequence.c_str(), name));
          break;
        }
        step.m_nKind = STriggerPlaySequence::kPlay;
      } else if (kind == "Wait") {
        // In seconds, as WaitThreadProc counts them; a negative duration is waited as 0.
        step.m_nDuration = platform::AtoI(Attribute(child, "duration", "0"));
        step.m_nKind = STriggerPlaySequence::kWait;
      } else {
        Report(platform::Format("Invalid node type (%s) within the action: %s.", kind.c_str(), name));
        break;
      }
      action.m_aSteps.push_back(step);
    }
    m_aActions.push_back(std::move(action));
  }
  return selected;
}

int CTavrixTriggeringSystem::ReadXmlChecks() {
  bool selected = false;
  const auto elements = SelectSection("Checks", "Check", selected);
  const CFirstElements first(elements);
  for (const platform::CXmlNode& element : elements) {
    STriggerCheck check;
    check.m_strName = Attribute(element, "name", "NoName");
    // Nothing but "true", in any case and with blanks around it, turns this on; "1" or "yes"
    // leaves the check free to hold again and again.
    check.m_bPlayOnce = platform::EqualsNoCase(platform::Trim(Attribute(element, "playonce", "false")), "true");
    const auto children = first.ChildrenOf(check.m_strName);
    if (children.empty()) {
      Report(platform::Format("Invalid check (%s). Each check must have at least one if statement.",
                              check.m_strName.c_str()));
      continue;
    }
    for (const platform::CXmlNode& child : children) {
      STriggerCheckIf test;
      const std::string kind = child.NodeName();
      if (kind == "If") {
        std::string field = Attribute(child, "field", "");
        if (!GetFieldByName(field, test.m_nField)) {
          Report(platform::Format("Invalid field (%s) for the check: %s.", field.c_str(), check.m_strName.c_str()));
          // As with actions, the tests read before the bad one stay and the check is still added.
          // With no tests at all RunCheck returns 0, so rules can name such a check but it does
          // not hold.
          break;
        }
        test.m_nOperator = TestOperator(Attribute(child, "test", "@Nothing"));
        // The default is not blank on purpose of RunCheck, which fails an If with a blank value:
        // an @change test, which does not need a value, works without the attribute.
        test.m_strValue = Attribute(child, "value", "0");
        test.m_nKind = STriggerCheckIf::kIf;
      } else if (kind == "And") {
        test.m_nKind = STriggerCheckIf::kAnd;
      } else if (kind == "Or") {
        test.m_nKind = STriggerCheckIf::kOr;
      } else if (kind == "Parenthesis") {
        test.m_nKind = STriggerCheckIf::kParenthesis;
      } else {
        Report(platform::Format("Invalid node type (%s) within the check: %s.", kind.c_str(),
                                check.m_strName.c_str()));
        break;
      }
      check.m_aTests.push_back(std::move(test));
    }
    m_aChecks.push_back(std::move(check));
  }
  return selected;
}

// Adds one entry to m_aWaits for each entry added to m_aRules. DoAction uses the rule's index for
// both, so the two must stay equally long and in the same order.
int CTavrixTriggeringSystem::ReadXmlRules() {
  bool selected = false;
  const auto elements = SelectSection("Rules", "Rule", selected);
  const CFirstElements first(elements);
  for (const platform::CXmlNode& element : elements) {
    STriggerRule rule;
    rule.m_strName = Attribute(element, "name", "NoName");
    const char* name = rule.m_strName.c_str();
    std::string ownCheck = Attribute(element, "check", "");
    // Without the attribute m_nCheck keeps its preset, and the rule goes straight to its when
    // statements. A name that is not found drops the whole rule, as it would otherwise run
    // unchecked.
    if (!ownCheck.empty() && !GetCheckByName(ownCheck, rule.m_nCheck)) {
      Report(platform::Format("Invalid check (%s) for the rule: %s.", ownCheck.c_str(), name));
      continue;
    }
    const auto children = first.ChildrenOf(rule.m_strName);
    if (children.empty()) {
      Report(platform::Format("Invalid rule (%s). Each rule must have at least one when statement.", name));
      continue;
    }
    for (const platform::CXmlNode& child : children) {
      STriggerWhen when;
      std::string check = Attribute(child, "check", "");
      // A when statement may have no check; it then holds whenever it is reached, so those after
      // it in the rule do not get a turn.
      if (!GetCheckByName(check, when.m_nCheck)) {
        Report(platform::Format("Invalid check (%s) for the rule: %s.", check.c_str(), name));
        break;
      }
      std::string action = Attribute(child, "action", "");
      if (!GetActionByName(action, when.m_nAction)) {
        Report(platform::Format("Invalid action (%s) for the rule: %s.", action.c_str(), name));
        // The when statements before the bad one stay, and the rule is still added, even with
        // none.
        break;
      }
      rule.m_aWhens.push_back(when);
    }
    m_aRules.push_back(std::move(rule));
    STriggerWaitHandles wait;
    // Shared, because a wait thread keeps using the event after ClearConfiguration has dropped
    // this entry.
    wait.m_pCancel = std::make_shared<CTriggerCancelEvent>();
    // Manual-reset and not set at first: WaitThreadProc resets it itself. If it cannot be made,
    // the rule stays, but DoAction logs that and refuses to start its action.
    wait.m_pCancel->m_hEvent = platform::CreateEvent(true, false);
    m_aWaits.push_back(std::move(wait));
  }
  return selected;
}

int CTavrixTriggeringSystem::GetActionByName(std::string& name, int& index) {
  PostLoggingMessage("Triggering: Get Action: Name: " + name);
  return FindByName(name, m_aActions, index);
}

// Unlike the other lookups, a blank name is a success here, since a check is optional. The name is
// cleared and the result is 1, so callers must not take 1 as proof that index was set.
int CTavrixTriggeringSystem::GetCheckByName(std::string& name, int& index) {
  PostLoggingMessage("Triggering: Get Check: Name: " + name);
  if (platform::Trim(name).empty()) {
    name.clear();
    return 1;  // no check: the caller's index stays as preset
  }
  return FindByName(name, m_aChecks, index);
}

int CTavrixTriggeringSystem::GetFieldByName(std::string& name, int& index) {
  PostLoggingMessage("Triggering: Get Field: Name: " + name);
  return FindByName(name, m_aFields, index);
}

int CTavrixTriggeringSystem::GetSequenceByName(std::string& name, int& index) {
  PostLoggingMessage("Triggering: Get Sequence: Name: " + name);
  return FindByName(name, m_aSequences, index);
}

// Compares numbers, not text, so "07" finds port 7. The first port with the number wins, and index
// receives its position in m_aPorts. The id is trimmed in place, and a blank one is not found
// rather than read as port 0.
int CTavrixTriggeringSystem::GetPortById(std::string& id, int& index) {
  PostLoggingMessage("Triggering: Get Port: Port Id: " + id);
  id = platform::Trim(id);
  if (id.empty()) return 0;
  const int number = platform::AtoI(id);
  for (size_t i = 0; i < m_aPorts.size(); ++i) {
    if (m_aPorts[i].m_nNumber == number) {
      index = static_cast<int>(i);
      return 1;
    }
  }
  return 0;
}
