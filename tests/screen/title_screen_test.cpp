/*
 * Draws the title screen through the ScreenTest fixture and checks where its colours fall in the
 * frame: the title word with its shadow, the help lines, the prompt and the credit line. A second
 * test plays a game until a cab hits the taxi. It then checks the single game-over box, the
 * stopped timer, and that the frame is the start's title screen again. It also checks that keys
 * pushed while the box was open are dropped while a quit stays queued. find reduces a region to a
 * count, a mean position and the first row hit.
 */
#include <SDL.h>

#include <array>
#include <cstdint>

#include "rules/game.h"
#include "screen_fixture.h"

namespace novaferry {
namespace {

// Written as 0xRRGGBB, the form pixelsOf leaves after masking off the top byte.
constexpr std::uint32_t orange = 0xFF8000;
constexpr std::uint32_t darkOrange = 0xC04000;
constexpr std::uint32_t white = 0xFFFFFF;

// topRow is the first row, scanning down, that holds a match; it stays -1 when nothing matches, as
// the means stay 0.
struct Found {
  int count = 0;
  double meanX = 0;
  double meanY = 0;
  int topRow = -1;
};

// Where `colour` shows within rows top..bottom and columns left..right of the
// frame; `lit` stands for any colour but black.
constexpr std::uint32_t lit = 0x1000000;

// Both row and column bounds are inclusive; right defaults to the playfield's last column.
Found find(const Pixels& frame, std::uint32_t colour, int top, int bottom, int left = 0,
           int right = clientWidth - 1) {
  Found found;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const std::uint32_t pixel = frame.at(x, y);
      // lit lies above 24 bits, so no masked pixel can equal it, which lets it act as "any
      // non-black" without clashing with a real colour.
      if (colour == lit ? pixel != 0 : pixel == colour) {
        if (found.count == 0) {
          found.topRow = y;
        }
        ++found.count;
        found.meanX += x;
        found.meanY += y;
      }
    }
  }
  if (found.count > 0) {
    found.meanX /= found.count;
    found.meanY /= found.count;
  }
  return found;
}

using TitleScreenTest = ScreenTest;

TEST_F(TitleScreenTest, TheTitleWordIsOrangeOverItsDarkShadowAndTheHelpIsWhite) {
  form.drawTitleScreen();
  const Pixels shown = frame();

  // The box stands at (-1, -1): its pen (60, 30) is the window's (59, 29).
  const Found face = find(shown, orange, 29, 110);
  const Found shadow = find(shown, darkOrange, 29, 110);
  EXPECT_GT(face.count, 1000);
  EXPECT_GT(shadow.count, 200);
  // The shadow's mean lies right of and below the face's, so it is drawn offset down and right.
  EXPECT_GT(shadow.meanX, face.meanX);
  EXPECT_GT(shadow.meanY, face.meanY);
  EXPECT_EQ(find(shown, orange, 111, 349).count, 0);

  std::array<int, 4> helpTops{};
  for (int line = 0; line < 4; ++line) {
    // The help lines start at rows 119, 149, 179 and 209, each searched 25 rows deep.
    const int top = 119 + 30 * line;
    EXPECT_GT(find(shown, white, top, top + 24).count, 20) << "help line " << line;
    // Every line begins with the same corner bracket.
    helpTops[static_cast<std::size_t>(line)] = find(shown, lit, top, top + 24, 159, 166).topRow;
  }
  // Differences between bracket tops check even 30-row spacing whatever row the text actually
  // starts on within its band.
  EXPECT_EQ(helpTops[1] - helpTops[0], 30);
  EXPECT_EQ(helpTops[2] - helpTops[1], 30);
  EXPECT_EQ(helpTops[3] - helpTops[2], 30);
  EXPECT_GT(find(shown, white, 249, 280).count, 20) << "the prompt";
  EXPECT_GT(find(shown, white, 299, 330).count, 20) << "the credit line";
  // No white may show above row 29 or in rows 335 to 349.
  EXPECT_EQ(find(shown, white, 0, 28).count + find(shown, white, 335, 349).count, 0);
}

TEST_F(TitleScreenTest, AfterAGameOverTheTitleScreenIsTheOneOfTheStart) {
  // A fresh Game on the fixture's form, hiding the fixture's own game member.
  Game game(form);
  game.Form_Load();
  const Pixels atStart = frame();

  // 32 is the code SDLK_SPACE maps to in sdl_keys_test.
  std::uint16_t key = 32;
  game.Form_KeyDown(key, 0);
  // Ten ticks move the scene on, so the frame must differ from the title screen before the hit.
  for (int i = 0; i < 10; ++i) {
    game.Timer1_Timer();
  }
  ASSERT_GT(differences(frame(), atStart), 0);

  // Cab 0 waits right where the taxi flies next.
  GameState& s = game.state();
  s.tekiX[0] = s.jikiX - 5;
  s.tekiY[0] = s.jikiY;
  s.tekiDX[0] = 0;
  s.tekiMode[0] = 0;
  // The hook queues three key presses and a quit in SDL's event queue, so the checks after the
  // tick can tell dropped keys from kept events.
  whileBoxOpen = [] {
    for (const SDL_Keycode typed : {SDLK_SPACE, SDLK_LEFT, SDLK_a}) {
      SDL_Event event{};
      event.type = SDL_KEYDOWN;
      event.key.keysym.sym = typed;
      SDL_PushEvent(&event);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  game.Timer1_Timer();

  // boxes records each box shown; exactly one must have opened on this tick.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].prompt, "SCORE 0");
  EXPECT_EQ(boxes[0].title, "GAME OVER");
  EXPECT_FALSE(form.timers().running(TimerId::Timer1));
  // Once the box is closed, the frame matches the title screen captured at start.
  EXPECT_EQ(differences(frame(), atStart), 0);

  // The keys typed at the window while the box was open are gone; the
  // window's other events are not.
  int keys = 0;
  int quits = 0;
  SDL_Event event;
  // Drains the whole queue, counting key presses and quits separately.
  while (SDL_PollEvent(&event)) {
    keys += event.type == SDL_KEYDOWN;
    quits += event.type == SDL_QUIT;
  }
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace novaferry
