// The row images of the soccer lists, drawn in code: two images a list,
// shown on a row's first cell by their index.
#pragma once

#include <QPixmap>
#include <array>

class QTableWidgetItem;

class CVXSocListImages {
 public:
  // The in-game list (15 x 16): 0 a player on the field, 1 the goalkeeper mark.
  static const CVXSocListImages& InGame();
  // The play-by-play line score (16 x 16): 0 the ball of the active team, 1 none.
  static const CVXSocListImages& LineScore();

  // The item shows the image of the index; another index shows none.
  void Show(QTableWidgetItem& item, int image) const;
  const QPixmap& GetImage(int image) const { return m_images.at(static_cast<size_t>(image)); }

 private:
  explicit CVXSocListImages(std::array<QPixmap, 2> images) : m_images(std::move(images)) {}

  std::array<QPixmap, 2> m_images;
};
