// The files the program hands to the desktop to open (the main frame's
// OpenWithShell opens a "file" address through QDesktopServices), recorded
// in order while the recorder lives instead of being opened.
#pragma once

#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

namespace program_testing {

class COpenedFiles : public QObject {
  Q_OBJECT

 public:
  COpenedFiles();
  ~COpenedFiles() override;

  std::vector<std::string> m_files;

 public slots:
  void Open(const QUrl& url);
};

}  // namespace program_testing
