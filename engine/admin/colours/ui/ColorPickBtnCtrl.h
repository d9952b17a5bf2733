// A colour picker button: it shows its colour and, clicked, opens the colour
// dialog on it. When the user ends the dialog with OK the button takes the
// chosen colour and tells its owner the colour and its control id; Cancel
// changes nothing. Colours are 0x00BBGGRR.
#pragma once

#include <QPushButton>
#include <cstdint>
#include <functional>

class CColorPickBtnCtrl : public QPushButton {
 public:
  // What the owner is told: the chosen colour and the picker's control id.
  using ChosenColour = std::function<void(uint32_t colour, int id)>;

  CColorPickBtnCtrl(int id, ChosenColour chosen, QWidget* parent);

  void SetColour(uint32_t colour);
  uint32_t GetColour() const { return m_colour; }
  int GetId() const { return m_nId; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ChooseColour();

  int m_nId;
  ChosenColour m_chosen;
  uint32_t m_colour = 0;
};
