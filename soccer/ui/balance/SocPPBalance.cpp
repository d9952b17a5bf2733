/*
 * Builds the balance sheet from two tables of control numbers. For its team a page creates a
 * CVXSocBalance and asks it for the text or mark behind each number, and the same number becomes
 * the label's object name. The sheet puts the two pages into tabs, and RunBalanceDialog supplies
 * the open game with its active teams and runs the sheet modally. The pages are filled once, in
 * their constructors, and don't follow later changes to the game.
 */
#include "soccer/ui/balance/SocPPBalance.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/ui/BalanceImageList.h"
#include "platform/ui/qt/ModalDialog.h"

namespace {

// One check: the left label and text, the mark, the right text and label.
struct SBalanceLine {
  // The three numbers are both the keys for GetText and GetMark and the object names of the
  // labels, so changing one affects the lookup as well as the tests that search by name.
  const char* m_leftLabel;
  int m_left;
  int m_mark;
  int m_right;
  const char* m_rightLabel;
};

constexpr SBalanceLine kTeamLines[] = {
    {"Goals (G <= SOG)", 1560, 1557, 1105, "SOG (G <= SOG)"},
    {"SOG (SOG <= SH)", 1561, 1558, 1106, "Shots (SOG <= SH)"},
    {"Saves", 1562, 1559, 1107, "Opposing SOG - G"},
};

constexpr SBalanceLine kPeriodTotalLines[] = {
    {"Shots", 1129, 1123, 1126, "Shots"},  {"SOG", 1130, 1124, 1127, "SOG"},
    {"Post", 1131, 1125, 1128, "Post"},    {"Crossbar", 1134, 1132, 1133, "Crossbar"},
    {"CK", 1141, 1135, 1138, "CK"},        {"Fouls", 1142, 1136, 1139, "Fouls"},
    {"Saves", 1143, 1137, 1140, "Saves"},
};

// The name is the number in decimal, so 1560 is found with findChild as "1560". The parent owns
// the label.
QLabel* NumberedLabel(int id, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::number(id));
  return label;
}

// Adds the line to the grid at the row, columns label, text, mark, text, label.
void AddLine(QGridLayout& grid, int row, const SBalanceLine& line, const CVXSocBalance& balance,
             const CTavrixBalanceImageList& images, QWidget* parent) {
  grid.addWidget(new QLabel(line.m_leftLabel, parent), row, 0);
  QLabel* left = NumberedLabel(line.m_left, QString::fromStdString(balance.GetText(line.m_left)), parent);
  left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid.addWidget(left, row, 1);
  QLabel* mark = NumberedLabel(line.m_mark, {}, parent);
  // The fixed size keeps the column's width even on lines that get no image.
  mark->setFixedSize(CTavrixBalanceImageList::kImageSize, CTavrixBalanceImageList::kImageSize);
  const CVXSocBalance::EMark state = balance.GetMark(line.m_mark);
  // Without a mark the label stays blank. Otherwise image 0 stands for a pass and image 1 for the
  // remaining state.
  if (state != CVXSocBalance::kNoMark)
    mark->setPixmap(images.GetImage(state == CVXSocBalance::kPass ? 0 : 1));
  grid.addWidget(mark, row, 2);
  grid.addWidget(NumberedLabel(line.m_right, QString::fromStdString(balance.GetText(line.m_right)), parent), row,
                 3);
  grid.addWidget(new QLabel(line.m_rightLabel, parent), row, 4);
}

}  // namespace

CVXSocPPBalance::CVXSocPPBalance(const SVXSocBalanceGame& game, uint32_t team, QWidget* parent)
    : QWidget(parent) {
  setObjectName("109");
  // Needed only while the page is built: the labels take over the texts and images, so it may end
  // with the constructor.
  const CVXSocBalance balance(game, team);
  m_title = QString::fromStdString(balance.GetTitle());
  const CTavrixBalanceImageList images;

  auto* layout = new QVBoxLayout(this);
  auto* checks = new QGridLayout;
  // The lines use columns 0 to 4. The empty column 5 takes the spare width and keeps them together
  // at the left.
  checks->setColumnStretch(5, 1);
  for (int row = 0; row < static_cast<int>(std::size(kTeamLines)); ++row)
    AddLine(*checks, row, kTeamLines[row], balance, images, this);
  layout->addLayout(checks);

  auto* group = new QGroupBox("Period Total Stats (*Only for Box Score: Game Totals)", this);
  auto* totals = new QGridLayout(group);
  // Each caption spans a label and its number, columns 0-1 and 3-4, which leaves the mark's column
  // 2 without one.
  totals->addWidget(new QLabel("Period Totals", group), 0, 0, 1, 2);
  totals->addWidget(new QLabel("Totals", group), 0, 3, 1, 2);
  totals->setColumnStretch(5, 1);
  // Row 0 holds the captions, so table entry 0 goes to row 1.
  for (int row = 0; row < static_cast<int>(std::size(kPeriodTotalLines)); ++row)
    AddLine(*totals, row + 1, kPeriodTotalLines[row], balance, images, group);
  layout->addWidget(group);
  layout->addStretch(1);
}

CVXSocBalanceSheet::CVXSocBalanceSheet(const SVXSocBalanceGame& game, uint32_t home, uint32_t visitor,
                                       QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Balance");
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  for (const uint32_t team : {home, visitor}) {
    auto* page = new CVXSocPPBalance(game, team, tabs);
    tabs->addTab(page, page->GetTitle());
  }
  layout->addWidget(tabs);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

int RunBalanceDialog(QWidget* parent) {
  // The sheet lives on the stack and takes its pages with it once the modal run has returned.
  CVXSocBalanceSheet sheet(GetOpenBalanceGame(), GActiveTeam::GetHomeTMID().GetValue(),
                           GActiveTeam::GetVisitorTMID().GetValue(), parent);
  return platform::RunModalDialog(sheet);
}
