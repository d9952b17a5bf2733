// The fixture of the dialog tests: the offscreen application, a prompt
// recorder (someone to answer, so the dialogs show) and no help hook left
// behind; a click on a button by its number.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "comm/ui/DlgDllBase.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"

class CommDialogTest : public ::testing::Test {
 protected:
  CommDialogTest() { testing_support::TestApplication(); }
  ~CommDialogTest() override { CVxCommDlgDllBase::SetHelpHook(nullptr); }

  static void Click(QWidget* dialog, int id) {
    auto* button = dialog->findChild<QAbstractButton*>(QString::number(id));
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  platform::ScopedPromptRecorder m_prompt;
};
