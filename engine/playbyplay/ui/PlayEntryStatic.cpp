/*
 * Keeps two mode flags and writes the colour they select into the palette's Window role, which
 * autoFillBackground makes visible.
 */
#include "engine/playbyplay/ui/PlayEntryStatic.h"

CTavrixPlayEntryStatic::CTavrixPlayEntryStatic(QWidget* parent)
    : QLabel(parent), m_crNormal(palette().color(QPalette::Button)) {
  setAutoFillBackground(true);
  Recolour();
}

void CTavrixPlayEntryStatic::SetEditMode(int edit) {
  if (m_bFindMode) return;
  m_bEditMode = edit;
  Recolour();
}

void CTavrixPlayEntryStatic::SetFindMode(int find) {
  m_bFindMode = find;
  Recolour();
}

QColor CTavrixPlayEntryStatic::GetBackground() const {
  // Edit mode is tested first, so yellow wins if both flags are set.
  return m_bEditMode ? m_crEdit : m_bFindMode ? m_crFind : m_crNormal;
}

void CTavrixPlayEntryStatic::Recolour() {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, GetBackground());
  setPalette(colours);
}
