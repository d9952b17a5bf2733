/*
 * Runs the triggering engine's XML reader over sample files and checks the lists it fills, the
 * boxes it shows and the lines it logs. The fixture supplies the engine, the recording prompt and
 * the log; the tests call ReadTriggeringXml for one named application and then look into the
 * engine's own lists. Entries refer to one another by position in those lists, with -1 where there
 * is none, so the order of elements in the sample files decides the expected numbers. The log has
 * to settle before its lines are compared, and a replaced prompt or document factory has to be put
 * back before a test ends.
 */
#include <gtest/gtest.h>

#include "engine/liveoutputs/triggering/tests/TriggeringFixture.h"

namespace triggering_test {
namespace {

using Strings = std::vector<std::string>;

// In the order the sections are read: a case that expects n section lines compares with the first
// n entries, so NoPorts, with 1, expects the ports line alone.
const char* const kSectionLines[] = {"Triggering: Reading Ports",     "Triggering: Reading Fields",
                                     "Triggering: Reading Sequences", "Triggering: Reading Actions",
                                     "Triggering: Reading Checks",    "Triggering: Reading Rules"};

// Leaves out the other "Triggering: " lines, such as those of the lookups and the invalid items.
Strings SectionLines(const Strings& lines) { return LinesStarting(lines, "Triggering: Reading "); }

class TriggeringReaderTest : public TriggeringTest {
 protected:
  TriggeringReaderTest() {
    Install("reader.xml", {m_port});
    Install("bad.xml");
    Install("doctype.xml");
  }

  // Initialized before the constructor body runs, so the Install call above already passes the
  // chosen number into reader.xml.
  const uint16_t m_port = testing_comm::FreeUdpPort();
};

// One engine serves all the rows, so a row also shows that the lists of the row before are gone:
// Full leaves 3 ports, and NoPorts right after it must end with 0.
TEST_F(TriggeringReaderTest, ReadsEachFileIntoItsListsWithItsMessages) {
  struct Case {
    const char* file;
    const char* application;
    size_t ports, fields, sequences, actions, checks, rules;
    size_t sections;  // section lines logged
    Strings boxes;
  };
  const std::string parseError = " Please open the file manually \nand make the proper changes.";
  // Counts are what the lists hold after the reading, and boxes are in the order shown. An
  // application name that is not found, including one that differs only in case or holds an
  // apostrophe, gives empty lists without a box, as does a missing file. NoPorts ends after its
  // first section.
  const Case cases[] = {
      {"reader.xml", "Full", 3, 3, 4, 1, 2, 2, 6, {}},
      {"reader.xml", "NoPorts", 0, 0, 0, 0, 0, 0, 1, {}},
      {"reader.xml", "Unknown", 0, 0, 0, 0, 0, 0, 0, {}},
      {"reader.xml", "full", 0, 0, 0, 0, 0, 0, 0, {}},
      {"reader.xml", "O'Neil", 0, 0, 0, 0, 0, 0, 0, {}},
      {"missing.xml", "Full", 0, 0, 0, 0, 0, 0, 0, {}},
      {"bad.xml", "Full", 0, 0, 0, 0, 0, 0, 0, {"Error parsing the file: bad.xml." + parseError}},
      {"doctype.xml", "Full", 0, 0, 0, 0, 0, 0, 0, {"Error parsing the file: doctype.xml." + parseError}},
      {"reader.xml",
       "Errors",
       1, 1, 2, 5, 3, 3, 6,
       {"Invalid port id (9) for the field: Clock.",
        "Invalid node type (#comment) within the action: A1.",
        "Invalid action (A2). Each action must have at least one play sequence command.",
        "Invalid output port id (7) for the action: A3.",
        "Invalid sequence (Lead) for the action: A4.",
        "Invalid action (NoName). Each action must have at least one play sequence command.",
        "Invalid action (It's). Each action must have at least one play sequence command.",
        "Invalid check (C1). Each check must have at least one if statement.",
        "Invalid field (Clock) for the check: C2.",
        "Invalid node type (Not) within the check: C3.",
        "Invalid node type (#text) within the check: C4.",
        "Invalid check (Missing) for the rule: R1.",
        "Invalid rule (R2). Each rule must have at least one when statement.",
        "Invalid action (Nope) for the rule: R3.",
        "Invalid check (Missing2) for the rule: R4.",
        "Invalid action () for the rule: R5."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.application);
    // Both recorders gather over the whole test; without clearing them a row would also see the
    // boxes and lines of earlier rows.
    m_prompt->Clear();
    m_log.Clear();
    CTavrixTriggerPortArray* ports = m_engine->ReadTriggeringXml(c.file, c.application);
    m_log.Settle();
    // The result is the engine's own port list, not a copy, so the caller must not delete it and
    // the next reading changes it.
    EXPECT_EQ(ports, &m_engine->m_aPorts);
    EXPECT_EQ(ports->size(), c.ports);
    EXPECT_EQ(m_engine->m_aFields.size(), c.fields);
    EXPECT_EQ(m_engine->m_aSequences.size(), c.sequences);
    EXPECT_EQ(m_engine->m_aActions.size(), c.actions);
    EXPECT_EQ(m_engine->m_aChecks.size(), c.checks);
    EXPECT_EQ(m_engine->m_aRules.size(), c.rules);
    // One wait entry goes with each rule, so the two lists must have the same length.
    EXPECT_EQ(m_engine->m_aWaits.size(), c.rules);
    EXPECT_EQ(Boxes(), c.boxes);
    const Strings lines = m_log.Lines();
    EXPECT_EQ(SectionLines(lines), Strings(kSectionLines, kSectionLines + c.sections));
    // Each box is also logged, with "Triggering: " before its text. In this table the boxes of
    // reader.xml begin with "Invalid" and those of the other files with "Error parsing", so one of
    // the next two checks gets the boxes and the other expects nothing.
    Strings logged;
    for (const std::string& box : c.boxes) logged.push_back("Triggering: " + box);
    EXPECT_EQ(LinesStarting(lines, "Triggering: Invalid"), c.file == std::string("reader.xml") ? logged : Strings());
    EXPECT_EQ(LinesStarting(lines, "Triggering: Error parsing"), c.file == std::string("reader.xml") ? Strings() : logged);
    // The full path is logged exactly once per reading, even when the file is missing or the
    // application unknown.
    EXPECT_EQ(LinesStarting(lines, "Looking for triggering file: "),
              Strings{"Looking for triggering file: " + (Folder() / c.file).string()});
  }
}

// The expected values come from the Full application of reader.xml. Absent attributes and empty
// ones are told apart throughout, since they give different results.
TEST_F(TriggeringReaderTest, TakesEveryAttributeOrItsDefaultAndOpensThePortsAtTheEnd) {
  CTavrixTriggerPortArray* ports = m_engine->ReadTriggeringXml("reader.xml", "Full");
  m_log.Settle();
  ASSERT_EQ(ports->size(), 3u);
  const STriggerPortInfo& board = (*ports)[0];
  EXPECT_EQ(board.m_strName, "Board");
  // The type is kept as text only: the port is listed as "Tcp", yet the port object made for it is
  // UDP.
  EXPECT_EQ(board.m_strType, "Tcp");
  EXPECT_EQ(board.m_nNumber, 1);
  EXPECT_EQ(board.m_nValue, m_port);
  EXPECT_EQ(board.Port().GetName(), "App Data to VXTI");
  EXPECT_EQ(board.Port().GetType(), CVxCommPort::kUdp);
  EXPECT_EQ(board.Port().GetPort(), m_port);
  EXPECT_TRUE(board.Port().IsOpen());
  EXPECT_EQ((*ports)[1].m_strName, "NoName");
  EXPECT_EQ((*ports)[1].m_strType, "Udp");
  EXPECT_EQ((*ports)[1].m_nNumber, 0);
  EXPECT_FALSE((*ports)[1].Port().IsOpen()) << "port number 0 cannot open; the port stays listed";
  // This name stays empty, unlike the NoName of the port before it.
  EXPECT_EQ((*ports)[2].m_strName, "");
  EXPECT_EQ((*ports)[2].m_nNumber, 3);

  const auto& fields = m_engine->m_aFields;
  EXPECT_EQ(fields[0].m_strName, "Clock");
  EXPECT_EQ(fields[0].m_nItem, 1);
  EXPECT_EQ(fields[0].m_nLength, 4);
  // A position in the port list, not the port's number: Clock has 0, which is Board, whose number
  // is 1. The third field has 2, the port whose number is 3.
  EXPECT_EQ(fields[0].m_nDataPort, 0);
  // Starts at 1 because no value has been seen since the reading.
  EXPECT_EQ(fields[0].m_bNoPreviousValue, 1);
  EXPECT_EQ(fields[1].m_strName, "NoName");
  EXPECT_EQ(fields[1].m_nItem, 0);
  EXPECT_EQ(fields[1].m_nDataPort, 1);
  EXPECT_EQ(fields[2].m_nItem, 0);
  EXPECT_EQ(fields[2].m_nLength, 0);
  EXPECT_EQ(fields[2].m_nDataPort, 2);

  struct SequenceCase {
    const char* name;
    int mode;
    const char* drive;
    const char* library;
    int frame, times;
  };
  // Frame keeps empty texts for drive and library, where the last two rows hold "None". The blank
  // in front of Lead stays in the stored name.
  const SequenceCase sequences[] = {{"Goal", 1, "D", "Lib", 12, 2},
                                    {"Frame", 2, "", "", 0, 0},
                                    {"NoName", 0, "None", "None", 0, 0},
                                    {" Lead", 0, "None", "None", 0, 0}};
  for (size_t i = 0; i < 4; ++i) {
    const STriggerSequence& read = m_engine->m_aSequences[i];
    EXPECT_EQ(read.m_strName, sequences[i].name);
    EXPECT_EQ(read.m_nDisplayMode, sequences[i].mode) << read.m_strName;
    EXPECT_EQ(read.m_strDrive, sequences[i].drive);
    EXPECT_EQ(read.m_strLibrary, sequences[i].library);
    EXPECT_EQ(read.m_nFrameNumber, sequences[i].frame);
    EXPECT_EQ(read.m_nNumberTimes, sequences[i].times);
  }

  // Play and wait steps share one type and one list, in file order. The members that a step does
  // not use hold -1: a play step has no duration and a wait step no sequence.
  const auto& steps = m_engine->m_aActions[0].m_aSteps;
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].m_nKind, STriggerPlaySequence::kPlay);
  EXPECT_EQ(steps[0].m_nSign, 4);
  EXPECT_EQ(steps[0].m_nOutputPort, 0);
  EXPECT_EQ(steps[0].m_nSequence, 0);
  EXPECT_EQ(steps[0].m_nDuration, -1);
  EXPECT_EQ(steps[1].m_nKind, STriggerPlaySequence::kWait);
  EXPECT_EQ(steps[1].m_nDuration, 3);
  EXPECT_EQ(steps[1].m_nSequence, -1);
  EXPECT_EQ(steps[2].m_nSign, 0);
  // Again positions: 2 is the third port and 1 is the sequence Frame.
  EXPECT_EQ(steps[2].m_nOutputPort, 2);
  EXPECT_EQ(steps[2].m_nSequence, 1);
  EXPECT_EQ(steps[3].m_nDuration, 0);

  const STriggerCheck& tick = m_engine->m_aChecks[0];
  EXPECT_EQ(tick.m_bPlayOnce, 1);
  // State of the running engine rather than of the file, so it is clear after a reading.
  EXPECT_EQ(tick.m_bPlayed, 0);
  ASSERT_EQ(tick.m_aTests.size(), 6u);
  // The entries of a check stay in one list in file order. Those at 0, 2 and 5 have kind 1 and are
  // the ones whose operator or value is checked below.
  const int kinds[] = {1, 2, 1, 3, 4, 1};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(tick.m_aTests[i].m_nKind, kinds[i]);
  EXPECT_EQ(tick.m_aTests[0].m_nOperator, STriggerCheckIf::kEqual);
  EXPECT_EQ(tick.m_aTests[0].m_strValue, "1200");
  EXPECT_EQ(tick.m_aTests[2].m_nField, 0);
  EXPECT_EQ(tick.m_aTests[2].m_nOperator, STriggerCheckIf::kNone);
  EXPECT_EQ(tick.m_aTests[2].m_strValue, "") << "present but empty is not the default";
  EXPECT_EQ(tick.m_aTests[5].m_nOperator, STriggerCheckIf::kNone);
  // The default value is the text "0", in contrast to the empty text of entry 2.
  EXPECT_EQ(tick.m_aTests[5].m_strValue, "0");
  EXPECT_EQ(m_engine->m_aChecks[1].m_bPlayOnce, 0) << "yes is not true";
  EXPECT_EQ(m_engine->m_aChecks[1].m_aTests[0].m_nOperator, STriggerCheckIf::kChange);

  const auto& rules = m_engine->m_aRules;
  // The rule itself has no check, and its first when statement has none either but still names
  // action 0. The second rule has check 0 for itself and check 1 for its when statement.
  EXPECT_EQ(rules[0].m_nCheck, -1);
  ASSERT_EQ(rules[0].m_aWhens.size(), 2u) << "any child is a when statement";
  EXPECT_EQ(rules[0].m_aWhens[0].m_nCheck, -1);
  EXPECT_EQ(rules[0].m_aWhens[0].m_nAction, 0);
  EXPECT_EQ(rules[0].m_aWhens[1].m_nCheck, 0);
  EXPECT_EQ(rules[1].m_nCheck, 0);
  EXPECT_EQ(rules[1].m_aWhens[0].m_nCheck, 1);

  // Lookups log the name as passed.
  const Strings lines = m_log.Lines();
  // The blank after the name is part of the expected line, so a name trimmed before logging would
  // give a count of 0, and a second lookup a count of 2.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Triggering: Get Check: Name:  Tick "), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Triggering: Get Sequence: Name:  Frame "), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Triggering: Get Port: Port Id:  3"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Loading the triggering file."), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Reading the triggering file."), 1);
}

// The one rule has no when statement, so its box appears during the last section, and the prompt
// can look at the port at that moment.
TEST_F(TriggeringReaderTest, KeepsThePortsClosedUntilTheLastSectionIsRead) {
  // A box raised while the rules are read sees the ports as they are then.
  testing_support::WriteFile(Folder() / "late.xml",
                             platform::Format("<Root><Application name=\"A\"><Ports><Port number=\"1\" value=\"%d\"/>"
                                              "</Ports><Rules><Rule name=\"R\"/></Rules></Application></Root>",
                                              m_port));
  struct PortWatch : platform::PromptRecorder {
    platform::MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                                        uint32_t buttons) override {
      // Once set, the flag stays set, so an open port seen at one box is not lost at a later one.
      // The list may still be empty when a box is shown.
      openWhileShown = openWhileShown || (ports && !ports->empty() && (*ports)[0].Port().IsOpen());
      // Passing the call on keeps the text recorded for Texts().
      return platform::PromptRecorder::ShowMessage(text, caption, buttons);
    }
    const CTavrixTriggerPortArray* ports = nullptr;
    bool openWhileShown = false;
  };
  auto watch = std::make_shared<PortWatch>();
  // The address of the engine's list can be taken before the reading, because the reading fills
  // that same list.
  watch->ports = &m_engine->m_aPorts;
  const auto previous = platform::InstallPrompt(watch);
  CTavrixTriggerPortArray* ports = m_engine->ReadTriggeringXml("late.xml", "A");
  platform::InstallPrompt(previous);
  // Also proves that a box was shown at all; without one, the closed-port check below would pass
  // without having looked.
  EXPECT_EQ(watch->Texts(), Strings{"Invalid rule (R). Each rule must have at least one when statement."});
  EXPECT_FALSE(watch->openWhileShown);
  ASSERT_EQ(ports->size(), 1u);
  // An invalid rule does not stop the ports from being opened at the end.
  EXPECT_TRUE((*ports)[0].Port().IsOpen());
}

TEST_F(TriggeringReaderTest, ANewReadingReplacesEverythingAndAMissingReaderOnlyShowsItsMessage) {
  m_engine->ReadTriggeringXml("reader.xml", "Full");
  // Sets by hand what a running engine would have changed, so that the second reading has
  // something to reset.
  m_engine->m_aChecks[0].m_bPlayed = 1;
  m_engine->m_aFields[0].m_strPreviousValue = "1200";
  m_engine->m_aFields[0].m_bNoPreviousValue = 0;
  m_engine->ReadTriggeringXml("reader.xml", "Full");
  EXPECT_EQ(m_engine->m_aChecks[0].m_bPlayed, 0);
  EXPECT_EQ(m_engine->m_aFields[0].m_bNoPreviousValue, 1);
  EXPECT_EQ(m_engine->m_aFields[0].m_strPreviousValue, "");
  EXPECT_EQ(m_engine->m_aRules.size(), 2u);

  // Lines still on their way to the log would otherwise arrive after the clearing and break the
  // empty-log check below.
  m_log.Settle();
  m_log.Clear();
  // A factory that returns null stands for a missing XML reader. It is set for the whole class, so
  // the previous one is put back right after the call.
  const auto previous = CTavrixTriggeringSystem::SetDocumentFactory([] { return nullptr; });
  CTavrixTriggerPortArray* ports = m_engine->ReadTriggeringXml("reader.xml", "Full");
  CTavrixTriggeringSystem::SetDocumentFactory(previous);
  m_log.Settle();
  // The lists of the earlier reading are emptied even though no document could be made.
  EXPECT_TRUE(ports->empty());
  EXPECT_TRUE(m_engine->m_aRules.empty());
  EXPECT_EQ(Boxes(), Strings{"MSXML not installed.\n\nPlease re-install Tavrix.  It can be downloaded from "
                             "https://www.corvalen.com/downloads."});
  // Not even the line naming the file is logged.
  EXPECT_EQ(m_log.Lines(), Strings()) << "shown only";
}

}  // namespace
}  // namespace triggering_test
