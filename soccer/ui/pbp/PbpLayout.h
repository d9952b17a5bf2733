// Where the play-by-play view puts its children in a client area of
// `width` x `height`: the column split at 60 % of the width, team rows,
// field, entry bar and tree on the left, line score and statistics tabs on
// the right. Integer arithmetic, truncating toward zero.
#pragma once

struct SVXSocPbpLayout {
  // Left, top, right, bottom.
  struct SRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SRect&) const = default;
  };

  SRect m_topButton, m_topList;
  SRect m_field;  // empty when the field is hidden
  SRect m_secondButton, m_secondList;
  SRect m_entryBar, m_tree;
  SRect m_lineScore, m_tabs;
  // The keypad's shape: 1 beside the tree (with the field), 0 above it.
  int m_nNineRows = 0;

  static SVXSocPbpLayout Compute(int width, int height, bool withField);
};
