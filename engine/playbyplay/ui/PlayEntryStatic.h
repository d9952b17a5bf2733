// The title and name labels of the entry cells: yellow in edit mode, green
// for a search criterion, the button face otherwise. Edit mode cannot be
// set while find mode is on.
#pragma once

#include <QColor>
#include <QLabel>

class CTavrixPlayEntryStatic : public QLabel {
 public:
  explicit CTavrixPlayEntryStatic(QWidget* parent = nullptr);

  virtual void SetEditMode(int edit);
  virtual void SetFindMode(int find);
  void EmptyItem() { clear(); }
  void ShowItem(int showCommand) { setVisible(showCommand != 0); }
  // The background now shown.
  QColor GetBackground() const;

  int m_bEditMode = 0;
  int m_bFindMode = 0;
  QColor m_crEdit{255, 255, 0};
  QColor m_crFind{0, 255, 0};
  QColor m_crNormal;

 private:
  void Recolour();
};
