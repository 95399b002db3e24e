/*
 * Sizes and paints the game-over box: open fits it to its wider text, centres it on the client
 * area and places the OK button, then draw paints the face, bevels, title bar, prompt and button
 * from those rectangles, so open comes before draw.
 */
#include "core/message_box.h"

#include <algorithm>

#include "core/form1_design.h"
#include "core/printed_text.h"
#include "core/title_box.h"

namespace novaferry {
namespace {

constexpr Colour face = rgb(0xC0C0C0);
constexpr Colour light = rgb(0xFFFFFF);
constexpr Colour shadow = rgb(0x808080);
constexpr Colour dark = rgb(0x000000);
constexpr Colour titleBar = rgb(0x000080);

constexpr int edge = 3;  // the frame around the title bar and the inside
constexpr int titleBarHeight = 18;
constexpr int promptGap = 14;  // above and below the prompt
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 23;
constexpr int bottomGap = 10;
constexpr int minimumWidth = 180;
constexpr int sideGap = 30;  // at least, left and right of the prompt

// A raised edge: light above and left, dark below and right.
void raise(Canvas& frame, const Rect& r, Colour upper, Colour lower) {
  // Top and left go first, so the top-right and bottom-left corner pixels end up in `lower`.
  frame.fill(Rect{r.x, r.y, r.w, 1}, upper);
  frame.fill(Rect{r.x, r.y, 1, r.h}, upper);
  frame.fill(Rect{r.x, r.y + r.h - 1, r.w, 1}, lower);
  frame.fill(Rect{r.x + r.w - 1, r.y, 1, r.h}, lower);
}

// Shrinks the rectangle on every side: inset by 1 of a 75x23 button gives 73x21, one pixel in.
Rect inset(const Rect& r, int by) {
  return Rect{r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

}  // namespace

MessageBox::MessageBox(GlyphTable glyphs) : glyphs_(glyphs) {
  // Room for the longest prompt from the start: a game over allocates nothing.
  constexpr std::string_view longest = "SCORE 2147483647";
  layout_.lay(faceOf(glyphs_, boxTextFace), longest);
  prompt_.reserve(longest.size());
  title_.reserve(longest.size());
}

void MessageBox::open(std::string_view prompt, std::string_view title) {
  prompt_ = prompt;
  title_ = title;
  const int promptWidth = layout_.lay(faceOf(glyphs_, boxTextFace), prompt_).width;
  const int titleWidth = layout_.lay(faceOf(glyphs_, boxCaptionFace), title_).width;
  const int lineHeight = faceOf(glyphs_, boxTextFace).lineHeight;
  // A prompt 100 wide needs 160, below the 180 minimum, so the box is 180 wide; no box grows past
  // the client area.
  const int width = std::min(
      clientWidth, std::max({minimumWidth, promptWidth + 2 * sideGap, titleWidth + 2 * sideGap}));
  // The fixed gaps add up to 82, so a 16-pixel line gives a box 98 high.
  const int height =
      edge + titleBarHeight + promptGap + lineHeight + promptGap + buttonHeight + bottomGap;
  area_ = Rect{(clientWidth - width) / 2, (clientHeight - height) / 2, width, height};
  // The button is centred across and sits bottomGap above the box's lower edge.
  button_ = Rect{area_.x + (width - buttonWidth) / 2, area_.y + height - bottomGap - buttonHeight,
                 buttonWidth, buttonHeight};
  open_ = true;
}

void MessageBox::draw(Canvas& frame) {
  frame.fill(area_, face);
  raise(frame, area_, light, dark);
  // Two nested edges, light and dark outside, face and shadow inside, make a two-pixel bevel.
  raise(frame, inset(area_, 1), face, shadow);
  const Rect bar{area_.x + edge, area_.y + edge, area_.w - 2 * edge, titleBarHeight};
  frame.fill(bar, titleBar);
  const GlyphFace caption = faceOf(glyphs_, boxCaptionFace);
  frame.blend(layout_.lay(caption, title_), bar.x + 4, bar.y + (bar.h - caption.lineHeight) / 2,
              light);

  const GlyphFace text = faceOf(glyphs_, boxTextFace);
  const LineCoverage& prompt = layout_.lay(text, prompt_);
  // The prompt starts promptGap under the title bar, as open's height reckoned.
  frame.blend(prompt, area_.x + (area_.w - prompt.width) / 2, bar.y + bar.h + promptGap, dark);

  // The default button: a dark outline around a raised face.
  frame.fill(button_, face);
  // Three edges inward: the dark outline, then light over dark, then face over shadow.
  raise(frame, button_, dark, dark);
  raise(frame, inset(button_, 1), light, dark);
  raise(frame, inset(button_, 2), face, shadow);
  const LineCoverage& ok = layout_.lay(text, boxButtonText);
  frame.blend(ok, button_.x + (button_.w - ok.width) / 2, button_.y + (button_.h - ok.height) / 2,
              dark);
}

}  // namespace novaferry
