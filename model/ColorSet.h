// The twelve colours every face and view is drawn with (COLORREF values 0x00BBGGRR).
#pragma once

#include <cstdint>

using ColorRef = std::int32_t;

// Red in the low byte, blue in the third byte.
constexpr ColorRef MakeColorRef(int red, int green, int blue) {
  return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) {
  return c & 0xFF;
}
constexpr int GreenOf(ColorRef c) {
  return (c >> 8) & 0xFF;
}
constexpr int BlueOf(ColorRef c) {
  return c >> 16;
}

enum ColorSlot : int {
  kLineColor = 0,
  kHairColor = 1,
  kSkinColor = 2,
  kIrisColor = 3,
  kHighlightColor = 4,
  kEyeWhiteColor = 5,
  kBrowColor = 6,
  kLipsColor = 7,
  kMouthInsideColor = 8,
  kBackgroundColor = 9,
  kSelectionFrameColor = 10,
  kReservedColor = 11,
  kColorSlotCount = 12,
  kEditableColorSlots = 10,  // slots 0..9: colour commands and the colour file
};

struct ColorSet {
  ColorRef values[kColorSlotCount] = {
      0x000000,  // line
      0x001E1E,  // hair
      0x96C8FF,  // skin
      0x323232,  // iris
      0xFFFFFF,  // eye highlight
      0xFFFFFF,  // eye white
      0x324646,  // brow
      0x6464FF,  // lips
      0xFFFFFF,  // mouth inside
      0xFFFFFF,  // background
      0x000080,  // selectionFrame
      0x000080,  // reserved
  };

  ColorRef& operator[](int slot) { return values[slot]; }
  ColorRef operator[](int slot) const { return values[slot]; }
  bool operator==(const ColorSet&) const = default;
};

// The start colours a document gives both of its colour sets.
inline constexpr ColorSet kDefaultColors{};
