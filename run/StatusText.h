// The text of status pane 1: how many generations the run has bred and which one is shown.
#pragma once

inline constexpr int kStatusTextCapacity = 160;
inline constexpr int kStatusPaneWidth = 450;

// Formats " 現在までにかかった世代数：%3d世代，　現在閲覧している世代：%3d世代目" (UTF-8) into out.
void FormatStatusText(char (&out)[kStatusTextCapacity], int generationCounter,
                      int viewedGeneration);
