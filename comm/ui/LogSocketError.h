// Appends a socket error's line ("WINSOCK ERROR--<prefix> <message> --
// <UTC time>") at the end of a log pane.
#pragma once

#include <chrono>
#include <string>

class QPlainTextEdit;
class CVxCommBlockSockException;

void LogSocketError(QPlainTextEdit* edit, const std::string& prefix, const CVxCommBlockSockException& error,
                    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
