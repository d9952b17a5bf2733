// A static text that behaves as a hyperlink: underlined, blue until it has
// been opened and purple afterwards; a click opens its target (or its own
// text when no target is set) with the desktop's handler.
#pragma once

#include <QColor>
#include <QLabel>
#include <functional>
#include <string>

class QUrl;

class CStaticLink : public QLabel {
 public:
  explicit CStaticLink(QWidget* parent = nullptr);

  // Sets the target and makes it the tooltip.
  void SetLink(const std::string& target);
  const std::string& GetLink() const { return m_sLink; }
  int IsVisited() const { return m_bVisited; }

  // Opens the target; a failure beeps, a success marks the link visited.
  void OpenLink();

  // How targets are opened: the desktop's handler unless replaced (tests
  // replace it); an empty opener restores the desktop's. Returns the one replaced.
  using UrlOpener = std::function<bool(const QUrl&)>;
  static UrlOpener SetUrlOpener(UrlOpener opener);

  static inline const QColor kUnvisitedColor{0, 0, 255};
  static inline const QColor kVisitedColor{128, 0, 128};

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowVisitedColor();

  std::string m_sLink;
  int m_bVisited = 0;
};
