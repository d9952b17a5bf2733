// The two 16 x 16 marks of totals that agree (a check) or disagree (a cross),
// drawn once when the list is made.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>

class CTavrixBalanceImageList {
 public:
  static constexpr int kImageSize = 16;

  CTavrixBalanceImageList();

  QIcon GetCheck() const { return QIcon(m_images[0]); }
  QIcon GetNoCheck() const { return QIcon(m_images[1]); }
  // The check when pass, the cross otherwise.
  QIcon PassFail(bool pass) const { return pass ? GetCheck() : GetNoCheck(); }
  // Image 0 is the check, image 1 the cross.
  const QPixmap& GetImage(int index) const { return m_images.at(static_cast<size_t>(index)); }

 private:
  std::array<QPixmap, 2> m_images;
};
