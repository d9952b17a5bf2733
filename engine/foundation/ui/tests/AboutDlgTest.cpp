/*
 * Checks the About box, the system-information dialog it opens, the clickable links and the logo's
 * transparency through real widgets. Controls are found by objectName, which is the control id in
 * decimal, and their shown text or colours are compared. Modal dialogs block their caller, so
 * those tests register a callback with OnNextModal first, and the callback inspects the dialog and
 * presses its button. Link tests replace the process-wide opener, so that no browser or mail
 * program starts.
 */
#include "engine/foundation/ui/AboutDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include "engine/foundation/ui/AboutBox.h"
#include "engine/foundation/ui/AboutSystemDlg.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/ui/StaticLink.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::OnNextModal;
using testing_support::TempFolder;
using testing_support::TestApplication;

// The id must exist in the dialog, since the result of findChild is used without a null test. Line
// ends come back as a single "\n", which is why the expected texts hold no "\r".
QString EditText(const QWidget& dialog, int id) {
  return dialog.findChild<QPlainTextEdit*>(QString::number(id))->toPlainText();
}
QLabel* Label(const QWidget& dialog, int id) {
  return dialog.findChild<QLabel*>(QString::number(id));
}

// Sends the press as well as the release, as a real mouse would; the link acts on the release, and
// only when the position lies inside it, hence the centre.
void Click(QWidget& widget) {
  const QPointF centre = QRectF(widget.rect()).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, centre, widget.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
}

class AboutDlgTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget is created, and the test bodies create
  // their widgets after this constructor has run.
  AboutDlgTest() { TestApplication(); }
  TempFolder m_folder;
  platform::ScopedPromptRecorder m_prompt;  // an attended prompt: dialogs are shown
};

TEST_F(AboutDlgTest, ProgramAboutBoxShowsTitleVersionAndContactBlock) {
  CQelAboutDlg about;
  about.FillForProgram("Tavrix Soccer", kTavrixProgramVersion);
  // With 0 as the second argument the string is the agreement itself; the agreement-file test
  // passes 1 and a path instead.
  about.SetAgreement("End-user agreement.\r\nSecond paragraph.", 0);
  about.show();

  EXPECT_EQ(about.windowTitle(), "About Tavrix Soccer");
  EXPECT_EQ(EditText(about, CQelAboutDlg::IDC_VERSION), "\nTavrix Soccer\nVersion 5.10.0.0\n\n");
  EXPECT_EQ(EditText(about, CQelAboutDlg::IDC_ADDRESS),
            "Corvalen Sports Statistics\n100 Stadium Way\nSuite 4\nSpringfield");
  EXPECT_EQ(EditText(about, CQelAboutDlg::IDC_AGREEMENT), "End-user agreement.\nSecond paragraph.");
  // The program's box gives the telephone number as the fax line and no phone line.
  EXPECT_EQ(Label(about, CQelAboutDlg::IDC_FAX)->text(), "Fax: (555) 010-0100");
  EXPECT_EQ(Label(about, CQelAboutDlg::IDC_PHONE)->text(), "");
  EXPECT_EQ(Label(about, CQelAboutDlg::IDC_EMAIL)->text(), "support@corvalen.example");
  EXPECT_EQ(Label(about, CQelAboutDlg::IDC_EMAIL)->toolTip(), "mailto:support@corvalen.example");
  EXPECT_EQ(Label(about, CQelAboutDlg::IDC_WEB)->text(), "www.corvalen.example");
  EXPECT_EQ(about.findChild<QPushButton*>("1")->text(), "Done");
  EXPECT_TRUE(about.findChild<QPushButton*>("1")->isDefault());
  EXPECT_EQ(about.findChild<QPushButton*>("20010")->text(), "System");
  // Rendering the box to an image also exercises its painting; the save fails if the grab came out
  // empty.
  ASSERT_TRUE(about.grab().save(QString::fromStdString((m_folder / "about.png").string())));
}

TEST_F(AboutDlgTest, AboutCommandShowsTheBoxModallyWithTheProgramVersion) {
  bool seen = false;
  // Must be registered before the box is shown, because the call below returns only once the box
  // is closed. The click on "1" closes it, and the flag proves that the callback ran at all.
  OnNextModal([&](QWidget* modal) {
    seen = true;
    EXPECT_EQ(modal->windowTitle(), "About Tavrix Soccer");
    EXPECT_EQ(EditText(*modal, CQelAboutDlg::IDC_VERSION), "\nTavrix Soccer\nVersion 5.10.0.0\n\n");
    modal->findChild<QPushButton*>("1")->click();
  });
  TavrixShowAboutBox("Tavrix Soccer");
  EXPECT_TRUE(seen);
}

TEST_F(AboutDlgTest, PrefixFlagsAndSettersShapeTheLines) {
  CQelAboutDlg about;
  about.SetOrganizationName("Our Club");
  // The 1 asks for the "Phone: " prefix, and likewise for "Web Site: " on the next line; the
  // e-mail link gets "mailto:" without a flag.
  about.SetPhone("555-0199", 1);
  about.SetWebSite("club.example", 1);
  about.SetEmailLink("coach@club.example");
  about.SetVersion({"a", "b", "c", "d", "e"});
  about.show();
  EXPECT_EQ(about.windowTitle(), "About Our Club");
  EXPECT_EQ(Label(about, CQelAboutDlg::IDC_PHONE)->text(), "Phone: 555-0199");
  EXPECT_EQ(Label(about, CQelAboutDlg::IDC_WEB)->text(), "Web Site: club.example");
  EXPECT_EQ(Label(about, CQelAboutDlg::IDC_EMAIL)->toolTip(), "mailto:coach@club.example");
  EXPECT_EQ(EditText(about, CQelAboutDlg::IDC_VERSION), "a\nb\nc\nd\ne");
}

// Each line read is shown with one line end, and one more follows the last line. So "No final line
// end" gains two, and a text that already ends in a line end shows one extra. The single byte E9
// is read as Windows-1252 and comes out as the UTF-8 pair C3 A9.
TEST_F(AboutDlgTest, AgreementFileIsReadLineByLineAndAMissingFileLeavesTheBoxEmpty) {
  struct SCase {
    const char* content;  // nullptr: no file
    const char* shown;
  } const cases[] = {
      {"First line\r\nSecond line\n", "First line\nSecond line\n\n"},
      {"No final line end", "No final line end\n\n"},
      {"Caf\xe9", "Caf\xc3\xa9\n\n"},  // Windows-1252 text
      {nullptr, ""},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.shown);
    const std::filesystem::path file = m_folder / "QelLicense.txt";
    // The cases share one path, so the file of the case before must go, or the case without a file
    // would read it.
    std::filesystem::remove(file);
    if (c.content) testing_support::WriteFile(file, c.content);
    CQelAboutDlg about;
    about.SetAgreement(file.string(), 1);
    about.show();
    EXPECT_EQ(EditText(about, CQelAboutDlg::IDC_AGREEMENT).toStdString(), c.shown);
  }
}

TEST_F(AboutDlgTest, ClickingALinkOpensItsTargetAndTurnsItPurple) {
  std::vector<QString> opened;
  bool succeed = true;
  // The lambda refers to local variables of this test, so the previous opener has to be put back
  // before they go out of scope; the last line does that.
  CStaticLink::UrlOpener previous = CStaticLink::SetUrlOpener([&](const QUrl& url) {
    opened.push_back(url.toString());
    return succeed;
  });
  CQelAboutDlg about;
  about.FillForProgram("Tavrix Soccer", "1.0.0");
  about.show();
  // The lookup yields a plain QLabel; the cast relies on the dialog having created this control as
  // a CStaticLink.
  auto* email = static_cast<CStaticLink*>(Label(about, CQelAboutDlg::IDC_EMAIL));
  EXPECT_EQ(email->palette().color(QPalette::WindowText), CStaticLink::kUnvisitedColor);
  EXPECT_TRUE(email->font().underline());
  Click(*email);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "mailto:support@corvalen.example");
  EXPECT_TRUE(email->IsVisited());
  EXPECT_EQ(email->palette().color(QPalette::WindowText), CStaticLink::kVisitedColor);

  // Without a target the link's text is opened; a failure leaves it unvisited.
  succeed = false;
  CStaticLink link;
  link.setText("www.club.example");
  link.OpenLink();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], "http://www.club.example");
  EXPECT_FALSE(link.IsVisited());
  CStaticLink::SetUrlOpener(previous);
}

TEST_F(AboutDlgTest, SystemButtonOpensTheSystemInformationWithTheAboutColours) {
  CQelAboutDlg about;
  about.FillForProgram("Tavrix Soccer", "1.0.0");
  about.SetColors(QColor(255, 255, 224), QColor(0, 0, 128));
  about.show();
  bool seen = false;
  // The figures differ from one machine to the next, so the checks look at fixed beginnings and a
  // pattern. The percentage may have two or three digits, because a full share is shown as 100.
  OnNextModal([&](QWidget* modal) {
    seen = true;
    EXPECT_EQ(modal->windowTitle(), "System Information");
    EXPECT_EQ(modal->palette().color(QPalette::Window), QColor(255, 255, 224));
    auto* disk = modal->findChild<QPlainTextEdit*>("20012");
    EXPECT_EQ(disk->palette().color(QPalette::Base), QColor(255, 255, 224));
    EXPECT_EQ(disk->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_TRUE(disk->toPlainText().startsWith("\tDisk Space:\n\nDisk Space Available: \t"));
    EXPECT_TRUE(disk->toPlainText().contains(QRegularExpression("Percent Used: \t\t\\d\\d\\d?%")));
    EXPECT_TRUE(EditText(*modal, CQelAboutSystemDlg::IDC_MEMORY).startsWith("\tRAM Status:\n\n"));
    EXPECT_TRUE(EditText(*modal, CQelAboutSystemDlg::IDC_COMPUTER).startsWith("User: "));
    EXPECT_TRUE(EditText(*modal, CQelAboutSystemDlg::IDC_COMPUTER).contains("Protocols Installed:"));
    EXPECT_TRUE(modal->grab().save(QString::fromStdString((m_folder / "system.png").string())));
    modal->findChild<QPushButton*>("1")->click();
  });
  about.findChild<QPushButton*>("20010")->click();
  EXPECT_TRUE(seen);
}

TEST_F(AboutDlgTest, LogoWhiteBecomesTransparent) {
  // This format carries no alpha of its own, so the transparency found below can only come from
  // the conversion. The red pixel must stay opaque, as qRgb sets full alpha.
  QImage logo(2, 1, QImage::Format_RGB32);
  logo.setPixel(0, 0, qRgb(255, 255, 255));
  logo.setPixel(1, 0, qRgb(200, 0, 0));
  const QImage drawn = CQelAboutDialogBase::WithTransparentWhite(logo);
  EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
  EXPECT_EQ(drawn.pixel(1, 0), qRgb(200, 0, 0));
}

}  // namespace
