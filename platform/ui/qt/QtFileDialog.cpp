/*
 * Answers a core file request with a modal QFileDialog: the filter string is rewritten in Qt's
 * form, the request's settings are applied to the dialog, and the chosen path comes back as a
 * string. Cancelling, an empty selection and an unattended prompt give nullopt.
 */
#include "platform/ui/qt/QtFileDialog.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

#include "platform/ui/FileDialog.h"
#include "platform/ui/Prompt.h"

namespace platform {

namespace {

// "Text|*.txt|All|*.*||" as Qt's "Text (*.txt);;All (*.*)": each description
// keeps its patterns, separated by blanks as Qt reads them.
QString QtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // A description without patterns is left out: "Text|*.txt|All" has three parts, so the loop ends
  // at i = 2.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    // The closing "||" leaves empty parts, which end the list here.
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // "*.*" means every file there, also names without a dot.
    QStringList list = patterns.simplified().split(' ');
    list.replaceInStrings(QRegularExpression("^\\*\\.\\*$"), "*");
    // Both places are filled in one pass, so a "%2" inside a description stays text.
    filters << QString("%1 (%2)").arg(parts[i], list.join(' '));
  }
  return filters.join(";;");
}

std::optional<std::string> RunQtFileDialog(const SFileDialog& request) {
  if (IsPromptUnattended()) return std::nullopt;
  QFileDialog dialog(nullptr, {}, QString::fromStdString(request.m_sFolder), QtFilter(request.m_sFilter));
  dialog.setAcceptMode(request.m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(request.m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromStdString(request.m_sDefaultExt));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.m_ulFlags & OFN_OVERWRITEPROMPT) == 0);
  // A name with a star is a pattern, not a file to preselect.
  if (!request.m_sFileName.empty() && request.m_sFileName.find('*') == std::string::npos)
    dialog.selectFile(QString::fromStdString(request.m_sFileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

void InstallQtFileDialog() { InstallFileDialog(RunQtFileDialog); }

}  // namespace platform
