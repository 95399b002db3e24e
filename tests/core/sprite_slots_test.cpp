/*
 * Tests SpriteSlots: the sprites it starts with, the order it paints them in, and the rectangles
 * each change reports as needing a redraw.
 */
#include "core/sprite_slots.h"

#include <gtest/gtest.h>

#include <vector>

namespace novaferry {
namespace {

std::vector<Rect> areasOf(const SpriteChanges& changes) {
  return {changes.begin(), changes.end()};
}

TEST(SpriteSlots, AreMadeAsDesignedAndPaintedFromTheBack) {
  const SpriteSlots sprites;
  EXPECT_EQ(sprites.at(SpriteArray::jiki, 1).picture, Picture::jiki1);
  EXPECT_TRUE(sprites.at(SpriteArray::jiki, 1).area == (Rect{160, 500, 32, 32}));
  EXPECT_FALSE(sprites.at(SpriteArray::jiki, 0).picture);
  // jiki(1) is last in the design, so painted first; hito(5) is the front sprite.
  EXPECT_EQ(sprites.backToFront().front(), &sprites.at(SpriteArray::jiki, 1));
  EXPECT_EQ(sprites.backToFront().back(), &sprites.at(SpriteArray::hito, 5));
  EXPECT_THROW(sprites.at(SpriteArray::teki, 4), std::out_of_range);
}

TEST(SpriteSlots, TellWhereTheyChangedThePlayfield) {
  SpriteSlots sprites;
  const std::vector<Rect> picked = areasOf(sprites.setPicture(SpriteArray::jiki, 0, 2));
  ASSERT_EQ(picked.size(), 2u);
  // A new picture reports the old area, 25 x 9, and then the new one, 32 x 32, both at the same
  // corner.
  EXPECT_TRUE(picked[0] == (Rect{176, 500, 25, 9}));
  EXPECT_TRUE(picked[1] == (Rect{176, 500, 32, 32}));

  const std::vector<Rect> moved = areasOf(sprites.move(SpriteArray::jiki, 0, 200, 75));
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_TRUE(moved[1] == (Rect{200, 75, 32, 32}));
  // Moving to the same place, or setting the same picture again, reports nothing.
  EXPECT_TRUE(sprites.move(SpriteArray::jiki, 0, 200, 75).empty());
  EXPECT_TRUE(sprites.setPicture(SpriteArray::jiki, 0, 2).empty());

  EXPECT_EQ(areasOf(sprites.setVisible(SpriteArray::jiki, 0, false)).size(), 1u);
  EXPECT_TRUE(sprites.setVisible(SpriteArray::jiki, 0, false).empty());
  // A hidden sprite changes nothing that shows until it is shown again.
  EXPECT_TRUE(sprites.move(SpriteArray::jiki, 0, 205, 75).empty());
  EXPECT_TRUE(sprites.setPicture(SpriteArray::jiki, 0, 1).empty());
  // The hidden sprite still took its new place and kept the 32 x 32 size.
  EXPECT_TRUE(sprites.at(SpriteArray::jiki, 0).area == (Rect{205, 75, 32, 32}));
}

}  // namespace
}  // namespace novaferry
