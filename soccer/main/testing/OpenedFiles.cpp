/*
 * Takes over "file" addresses with a URL handler that Qt calls by its slot name, "Open", and keeps
 * their local paths.
 */
#include "soccer/main/testing/OpenedFiles.h"

#include <QDesktopServices>

namespace program_testing {

COpenedFiles::COpenedFiles() { QDesktopServices::setUrlHandler("file", this, "Open"); }

COpenedFiles::~COpenedFiles() { QDesktopServices::unsetUrlHandler("file"); }

void COpenedFiles::Open(const QUrl& url) { m_files.push_back(url.toLocalFile().toStdString()); }

}  // namespace program_testing
