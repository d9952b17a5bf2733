// The five flat buttons of the printouts dialog's named report sets: add,
// save, delete, previous and next, laid right to left 25 pixels apart over
// the area they are given, each with a 14 x 12 image and a tip. Their
// commands go to the dialog's collections.
#pragma once

#include <QWidget>
#include <array>

#include "engine/ui/buttons/FlatButton.h"

class ITavrixPrintOutsCollections;

class CXQelStaticButtonSet : public QWidget {
 public:
  enum : int { kAdd = 5402, kDelete = 5403, kPrevious = 5404, kNext = 5405, kSave = 5406 };

  // Covers `area` of the parent (the place of the dialog's static control).
  CXQelStaticButtonSet(ITavrixPrintOutsCollections& collections, QWidget* parent, const QRect& area);

  // The button of a command id; null for another id.
  CXQelFlatButton* GetButton(int id) const;
  // Runs a command as its button does.
  void OnCommand(int id);

 private:
  ITavrixPrintOutsCollections& m_collections;
  std::array<CXQelFlatButton*, 5> m_buttons{};
};
