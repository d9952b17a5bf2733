// The communications library's dialogs: a character typed into a 5,000-line
// script, recoloured (target under 5 ms median); the transaction sheet
// opened on a transaction of 200 syncs and 200 commands with both lists
// shown (under 200 ms); 200 commands pasted into the commands page (under
// 50 ms).
#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "bench/ui/QtBenchMain.h"
#include "comm/trans/ObjectArray.h"
#include "comm/ui/ScriptEdit.h"
#include "comm/ui/TransListPages.h"
#include "comm/ui/TransSetup.h"
#include "platform/ui/PromptRecorder.h"

namespace {

// Sets the number of syncs, of commands and of pasted commands alike, so the "rows" counters of
// the sheet and paste benchmarks depend on it.
constexpr int kCount = 200;

// The syncs differ only in their offset, 0 to 199, and the commands only in their second
// parameter, "value 0" to "value 199".
CVxCommRxTrans BigTransaction() {
  CVxCommRxTrans trans;
  for (int i = 0; i < kCount; ++i) {
    CVxCommRxSync sync;
    sync.SetOffset(i);
    sync.SetRangeFirst(1);
    sync.SetRangeLast(31);
    for (int b = 1; b <= 10; ++b) sync.AddIndivByte(static_cast<unsigned short>(b), -1);
    trans.AddSync(-1, &sync);
    CVxCommCmd cmd;
    cmd.AddParam("SET", -1);
    cmd.AddParam("value " + std::to_string(i), -1);
    trans.AddCmd(-1, &cmd);
  }
  return trans;
}

// The edit is never shown, so the time covers handling the key and recolouring, not painting. The
// script isn't reset between passes: typed characters gather in the same line.
void BM_CharacterTypedIntoALongScript(benchmark::State& state) {
  CTWScriptEdit edit;
  comm_dialogs::SetUpVbScript(edit.Scanner());
  std::string script;
  for (int i = 0; i < 5000; ++i) script += "if x = " + std::to_string(i) + " then msgbox \"line\", vbokonly ' note\n";
  edit.SetScriptText(script);
  QTextCursor cursor = edit.textCursor();
  // Block numbers start at 0, so this is the start of the line "if x = 2500 ...", with about as
  // many lines after it as before it.
  cursor.setPosition(edit.document()->findBlockByNumber(2500).position());
  edit.setTextCursor(cursor);
  // Taken after the script is loaded, so the colouring done by the load stays out of
  // lines_per_key.
  const int before = edit.GetColouredLineCount();
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // sendEvent returns only once the edit has handled the key; a posted event would merely be
    // queued and its work missed by the timing.
    QApplication::sendEvent(&edit, &press);
  }
  state.counters["lines_per_key"] =
      static_cast<double>(edit.GetColouredLineCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CharacterTypedIntoALongScript)->Unit(benchmark::kMillisecond);

void BM_SheetOfTwoHundredSyncsAndCommands(benchmark::State& state) {
  platform::ScopedPromptRecorder attended;  // the sheet shows
  CVxCommRxTrans trans = BigTransaction();
  int rows = 0;
  for (auto _ : state) {
    CVxCommPSTransSetup sheet(&trans, 2, "Transaction");
    // DoModal blocks, so the steps inside the sheet are queued first and run from its event loop.
    // Both list pages are selected in turn before their rows are counted, and reject() then ends
    // the loop; without it DoModal would keep waiting.
    QTimer::singleShot(0, &sheet, [&sheet, &rows] {
      auto* tabs = sheet.findChild<QTabWidget*>();
      tabs->setCurrentIndex(1);
      tabs->setCurrentIndex(2);
      rows = sheet.findChild<QTreeWidget*>("5009")->topLevelItemCount() + sheet.findChild<QListWidget*>("5011")->count();
      sheet.reject();
    });
    sheet.DoModal();
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_SheetOfTwoHundredSyncsAndCommands)->Unit(benchmark::kMillisecond);

void BM_PasteTwoHundredCommands(benchmark::State& state) {
  const CVxCommRxTrans source = BigTransaction();
  std::vector<const CVxCommCmd*> cmds;
  // These are pointers, not copies, so the source transaction has to stay alive until the
  // clipboard bytes are made.
  for (int i = 0; i < kCount; ++i) cmds.push_back(source.GetCmdPtr(i));
  const std::vector<uint8_t> bytes = comm_trans::ToClipboardBytes(cmds);
  QMimeData data;
  data.setData(ClipboardMimeType(CVxCommCmd::RegisterClipboardFormatA()),
               QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  int rows = 0;
  for (auto _ : state) {
    // Each pass pastes into a new, empty transaction and page, built off the clock. With one page
    // reused, the list would grow from pass to pass and later pastes would be measured on a longer
    // list.
    state.PauseTiming();
    CVxCommRxTrans trans;
    auto page = std::make_unique<CVxCommPPTransCmds>(&trans);
    page->UpdateList();
    state.ResumeTiming();
    page->DoPasteCmd(&data, -1);
    rows = page->findChild<QListWidget*>("5011")->count();
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_PasteTwoHundredCommands)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] {});
}
