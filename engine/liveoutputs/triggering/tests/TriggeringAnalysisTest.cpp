/*
 * Checks how records turn into fired rules: how a field's value is cut out of a record, how tests
 * combine in a check, and which when statement runs. Each test writes a small configuration, has
 * the engine read it and passes records to it, judging mainly by the log lines because the ports
 * are closed. Field values and played marks left by one record count for the next, so the order of
 * the records matters until a new reading replaces them.
 */
#include <gtest/gtest.h>

#include "engine/liveoutputs/triggering/tests/TriggeringFixture.h"

namespace triggering_test {
namespace {

using Strings = std::vector<std::string>;

// One record as the host passes it; start is the number of positions in front of the first
// character of data.
struct Item {
  const char* data;
  int port;
  int start;
};

// Ports 1 and 2 (closed: evaluation sends nothing here), the fields Clock
// (1-4 of port 1), Home (12-13 of port 1), Zero (item 0, two characters) and
// one action; the case adds its checks and rules.
std::string EvaluationFile(const std::string& checks, const std::string& rules) {
  // Clock comes first and so is field index 0 in the expected log lines; three fields make 0 to 2
  // the valid indexes.
  return "<Root><Application name=\"Eval\">"
         "<Ports><Port number=\"1\"/><Port number=\"2\"/></Ports>"
         "<Fields><Field name=\"Clock\" item=\"1\" length=\"4\" dataport=\"1\"/>"
         "<Field name=\"Home\" item=\"12\" length=\"2\" dataport=\"1\"/>"
         "<Field name=\"Zero\" item=\"0\" length=\"2\" dataport=\"2\"/></Fields>"
         "<Sequences><Sequence name=\"S\"/></Sequences>"
         "<Actions><Action name=\"Play\"><PlaySeq outputport=\"1\" seq=\"S\"/></Action>"
         "<Action name=\"Other\"><PlaySeq outputport=\"1\" seq=\"S\"/></Action></Actions>"
         "<Checks>" + checks + "</Checks><Rules>" + rules + "</Rules></Application></Root>";
}

// The text logged when a statement fires, without the 12 characters of "Triggering: " in front. An
// empty check name stands for a statement that has none.
std::string When(const char* check, const char* action = "Play") {
  return platform::Format("\n\nWHEN CHECK='%s' ACTION='%s' IS TRUE\n\n", check, action);
}

class TriggeringAnalysisTest : public TriggeringTest {};

// Positions count from 1 after the start offset: with start 10 the A of ABCD is item 11, so Home,
// item 12 with length 2, reads BC. A record too short for a field gives an empty value on the
// field's own port. On another port the field's last value stands in: after 1200, the record 12 on
// port 2 still gives Clock 1200 and fires.
TEST_F(TriggeringAnalysisTest, FiresTheFirstHoldingWhenStatementOfEachRule) {
  // The fired list must match exactly and in order; the logged and absent lines are looked up one
  // by one, wherever they stand.
  struct Case {
    const char* name;
    std::string checks;
    std::string rules;
    std::vector<Item> items;
    Strings fired;   // the WHEN lines, without their prefix, over all items
    Strings logged;  // lines each logged at least once
    Strings absent;  // lines never logged
  };
  // For 1200, 1159, 1159 this check fires once, on the second record. The first has no earlier
  // value and does not fire, although its test logs TRUE; the third equals the second.
  const std::string changeCheck = "<Check name=\"Changed\"><If field=\"Clock\" test=\"@change\"/></Check>";
  const std::string changeRule = "<Rule name=\"R\"><When check=\"Changed\" action=\"Play\"/></Rule>";
  // The last argument goes into the Check tag as raw attributes, which is how a case adds
  // playonce.
  const auto equal = [](const char* name, const char* field, const char* value, const char* extra = "") {
    return platform::Format("<Check name=\"%s\"%s><If field=\"%s\" test=\"@eq\" value=\"%s\"/></Check>", name, extra,
                            field, value);
  };
  // The last argument puts attributes on the Rule tag; a check named there belongs to the rule
  // itself, apart from those of its when statements.
  const auto rule = [](const char* name, const char* check, const char* own = "") {
    return platform::Format("<Rule name=\"%s\"%s><When check=\"%s\" action=\"Play\"/></Rule>", name, own, check);
  };
  // In the case of three joined tests 1200 passes all of them, while 1201 fails "at most 1200" and
  // with it the whole check. Letters count as 0, so ABCD is less than 5. The shared play-once
  // check gets four chances, two rules by two records, and fires once. A rule's own check spends
  // its single play by holding, so R2 finds Once used up although the when statement of R1 failed.
  const Case cases[] = {
      {"a change holds from the second item on",
       changeCheck, changeRule,
       {{"1200", 1, 0}, {"1159", 1, 0}, {"1159", 1, 0}},
       {When("Changed")},
       {"Triggering: \n@Change TRUE for Clock from  to 1200.\n\n",
        "Triggering: \n@Change TRUE for Clock from 1200 to 1159.\n\n", "Triggering: Data Array Size: 1",
        "Triggering: Evaluate Test: Field Index: 0 Port Id: 1 Value: 1159"},
       {}},
      {"a change compares with the last value of any port",
       changeCheck, changeRule, {{"1200", 1, 0}, {"1159", 2, 0}}, {When("Changed")}, {}, {}},
      {"the own port's item without the field fails its tests and leaves the value",
       equal("Noon", "Clock", "1200"), rule("R", "Noon"),
       {{"1200", 1, 0}, {"12", 1, 0}, {"12", 2, 0}},
       {When("Noon"), When("Noon")},
       {"Triggering: Get Field Value: Field Name: Clock, Port Id: 1, Value: ",
        "Triggering: Get Field Value: Field Name: Clock, Port Id: 2, Value: 1200"},
       {}},
      {"the start offset places the data in the record",
       equal("BC", "Home", "BC"), rule("R", "BC"), {{"ABCD", 1, 10}}, {When("BC")},
       {"Triggering: Get Field Value: Field Name: Home, Port Id: 1, Value: BC",
        "Triggering: \n@EQ TRUE for Home, value: BC.\n\n"},
       {}},
      {"item 0 is item 1 with start 0",
       equal("AB", "Zero", "AB"), rule("R", "AB"), {{"ABCD", 2, 0}}, {When("AB")}, {}, {}},
      {"letters compare as 0",
       "<Check name=\"Low\"><If field=\"Clock\" test=\"@lt\" value=\"5\"/></Check>", rule("R", "Low"),
       {{"ABCD", 1, 0}}, {When("Low")}, {"Triggering: \n@LT TRUE for Clock, value: ABCD.\n\n"}, {}},
      {"numbers: greater, at most, at least",
       "<Check name=\"G\"><If field=\"Clock\" test=\"@gt\" value=\"1199\"/><And/>"
       "<If field=\"Clock\" test=\"@lte\" value=\"1200\"/><And/><If field=\"Clock\" test=\"@GTE\" value=\" 1200\"/></Check>",
       rule("R", "G"), {{"1200", 1, 0}, {"1201", 1, 0}}, {When("G")},
       {"Triggering: \n@GT TRUE for Clock, value: 1200.\n\n", "Triggering: \n@LTE TRUE for Clock, value: 1200.\n\n",
        "Triggering: \n@GTE TRUE for Clock, value: 1200.\n\n", "Triggering: Run Check: Failed the AND."},
       {}},
      {"If, Or, Parenthesis holds only on a true If",
       "<Check name=\"P\"><If field=\"Clock\" test=\"@eq\" value=\"1200\"/><Or/><Parenthesis/></Check>",
       rule("R", "P"), {{"1200", 1, 0}, {"1300", 1, 0}}, {When("P")}, {}, {}},
      {"And alone fails",
       "<Check name=\"A\"><And/></Check>", rule("R", "A"), {{"1200", 1, 0}}, {},
       {"Triggering: Run Check: Failed the AND."}, {}},
      {"a value of white space holds without looking at the data",
       equal("Blank", "Clock", "  "), rule("R", "Blank"), {{"1200", 1, 0}}, {}, {},
       {"Triggering: Evaluate Test: Field Index: 0 Port Id: 1 Value: 1200"}},
      {"an unknown operator never holds",
       "<Check name=\"U\"><If field=\"Clock\" test=\"=\" value=\"1200\"/></Check>", rule("R", "U"),
       {{"1200", 1, 0}}, {}, {"Triggering: \nUnknown operator for Clock, value: 1200.\n\n"}, {}},
      {"a play-once check shared by two rules fires once",
       equal("Once", "Clock", "1200", " playonce=\" TRUE \""), rule("R1", "Once") + rule("R2", "Once"),
       {{"1200", 1, 0}, {"1200", 1, 0}}, {When("Once")}, {}, {}},
      {"a rule's own check is marked played though no when statement fires",
       equal("Once", "Clock", "1200", " playonce=\"true\"") + equal("Never", "Clock", "0000"),
       rule("R1", "Never", " check=\"Once\"") + rule("R2", "Once"), {{"1200", 1, 0}}, {}, {}, {}},
      {"only the first firing when statement runs",
       equal("First", "Clock", "1200") + equal("Second", "Clock", "1200"),
       "<Rule name=\"R\"><When check=\"First\" action=\"Play\"/><When check=\"Second\" action=\"Other\"/></Rule>",
       {{"1200", 1, 0}}, {When("First")}, {},
       {"Triggering: Run Check: Name: Second, Port Id: 1"}},
      {"a when statement without a check always fires",
       "", "<Rule name=\"R\"><When action=\"Other\"/></Rule>", {{"1200", 1, 0}}, {When("", "Other")},
       {"Triggering: Run Check: Name: , Port Id: 1"}, {}},
  };
  // All cases share one engine; each reading starts a configuration without the last values and
  // played marks of the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::WriteFile(Folder() / "eval.xml", EvaluationFile(c.checks, c.rules));
    m_engine->ReadTriggeringXml("eval.xml", "Eval");
    ASSERT_EQ(Boxes(), Strings());
    // The lines of the reading must be in before they are cleared, or a late one would count for
    // the case.
    m_log.Settle();
    m_log.Clear();
    // Each call returns after its record is analysed, so records are not analysed together and the
    // logged array size stays 1.
    for (const Item& item : c.items) Analyze(item.data, item.port, item.start);
    const Strings lines = m_log.Lines();
    Strings fired;
    for (const std::string& line : LinesStarting(lines, "Triggering: \n\nWHEN")) fired.push_back(line.substr(12));
    EXPECT_EQ(fired, c.fired);
    for (const std::string& line : c.logged) EXPECT_EQ(m_log.Count(line) > 0, true) << line;
    // Absence can be tested at once, because Analyze has settled the log.
    for (const std::string& line : c.absent) EXPECT_EQ(m_log.Count(line), 0u) << line;
  }
}

// The expected order shows that field values are stored after the rules have run. Tests for
// @change depend on this: stored earlier, a record would be compared with itself.
TEST_F(TriggeringAnalysisTest, LogsEachAnalysisInItsOrder) {
  testing_support::WriteFile(Folder() / "eval.xml",
                             EvaluationFile("", "<Rule name=\"R\"><When action=\"Play\"/></Rule>"));
  m_engine->ReadTriggeringXml("eval.xml", "Eval");
  m_log.Settle();
  m_log.Clear();
  // Passed directly, since Analyze would wait for a completion line that an empty record does not
  // bring.
  m_engine->AnalyzeData("", 1, 0);  // nothing queued, nothing logged
  Analyze("1200", 1, 0);
  // From 1200 with start 0, Clock takes positions 1 to 4, Home needs 12 and 13 and stays empty,
  // and Zero reads the first two characters although its data port is 2.
  const Strings expected = {
      "Triggering: Received Analyze VXTI Data Command.  PortId: 1",
      "Triggering: Analyze VXTI Data Event Set.  PortId: 1",
      "Triggering: Analyzing VXTI Data",
      "Triggering: Data Array Size: 1",
      "Triggering: Checking Rules. Port Id: 1",
      "Triggering: Run Check: Name: , Port Id: 1",
      "Triggering: " + When("", "Play"),
      "Triggering: Setting VXTI Values for Comparing",
      "Triggering: Get Field Value: Field Name: Clock, Port Id: 1, Value: 1200",
      "Triggering: Get Field Value: Field Name: Home, Port Id: 1, Value: ",
      "Triggering: Get Field Value: Field Name: Zero, Port Id: 1, Value: 12",
      "Triggering: Analyzing VXTI Data Complete",
  };
  Strings lines = m_log.Lines();
  // The worker may tell it woke before the host tells it set the event, and
  // the end of the event after the test looked.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Triggering: Received Analyze VXTI Data Event"), 1);
  // The finishing line is removed without being counted, as it may still be missing; the other was
  // counted, so a second waking would have shown.
  for (const char* loose : {"Triggering: Received Analyze VXTI Data Event", "Triggering: Finished Analyze VXTI Data Event"}) {
    lines.erase(std::remove(lines.begin(), lines.end(), loose), lines.end());
  }
  EXPECT_EQ(lines, expected);
}

TEST_F(TriggeringAnalysisTest, AnIndexOutOfItsListEndsTheItemWithAnError) {
  testing_support::WriteFile(Folder() / "eval.xml",
                             EvaluationFile("<Check name=\"C\"><If field=\"Clock\" test=\"@eq\" value=\"1\"/></Check>",
                                            "<Rule name=\"R\"><When check=\"C\" action=\"Play\"/></Rule>"));
  m_engine->ReadTriggeringXml("eval.xml", "Eval");
  {
    // The worker reads this list under the same lock, so the test may change it only while holding
    // it.
    platform::CQLCriticalSectionLock hold(m_engine->m_csAnalysis);
    m_engine->m_aChecks[0].m_aTests[0].m_nField = 7;
  }
  m_log.Settle();
  m_log.Clear();
  // This returns only on the completion line, so that line is logged even after an analysis that
  // ended in an error.
  Analyze("1200", 1, 0);
  EXPECT_EQ(LinesStarting(m_log.Lines(), "ERROR: Triggering: "),
            Strings{"ERROR: Triggering: invalid field index 7 (of 3)"});
  EXPECT_EQ(m_log.Count("Triggering: Setting VXTI Values for Comparing"), 0u);
  EXPECT_EQ(m_engine->m_aFields[0].m_bNoPreviousValue, 1) << "the field update is abandoned";
}

TEST_F(TriggeringAnalysisTest, NoLogThreadNoLinesAndTheIntIntOverloadChangesNothing) {
  // Switched off before the reading, so the lines of the reading must be missing as well.
  m_engine->SetLogDataThreadId(0);
  testing_support::WriteFile(Folder() / "eval.xml", EvaluationFile("", "<Rule name=\"R\"><When action=\"Play\"/></Rule>"));
  m_engine->ReadTriggeringXml("eval.xml", "Eval");
  // Two ints select the overload with the empty body.
  m_engine->AnalyzeData(1, 2);
  {
    platform::CQLCriticalSectionLock hold(m_engine->m_csData);
    EXPECT_TRUE(m_engine->m_aPendingData.empty());
  }
  m_engine->AnalyzeData("1200", 1, 0);
  // Without logging there is no completion line to wait for. The flag drops to 0 when the first
  // value of Clock is stored, after the rules have run, and serves as the sign instead.
  ASSERT_TRUE(testing_support::WaitUntil([&] {
    platform::CQLCriticalSectionLock hold(m_engine->m_csAnalysis);
    return m_engine->m_aFields[0].m_bNoPreviousValue == 0;
  }));
  // The marker goes straight to the collector's thread and not through the engine, so it arrives
  // with logging off, behind any line posted before it.
  m_log.Settle();
  EXPECT_EQ(m_log.Lines(), Strings());
}

}  // namespace
}  // namespace triggering_test
