/*
 * Checks how the window shows the 500 x 350 playfield at other sizes. startFactor picks the
 * starting factor from a desktop scale and usable area, and desktopScale follows GDK_SCALE. The
 * fixture tests resize or fullscreen the window, run one pass of the event loop, and read the
 * window back. expectWhole then demands the 1:1 picture scaled by pixel repetition, centred, with
 * only black around it. The fixture ends fullscreen in its destructor.
 */
#include <SDL.h>

#include <array>

#include "core/placement.h"
#include "rules/game.h"
#include "screen/desktop_scale.h"
#include "screen/event_loop.h"
#include "screen_fixture.h"

namespace novaferry {
namespace {

// For example, 1.25 rounds to 1 and 1.5 to 2; at 3.0 on 1280 x 1024, three times gives 1500 >
// 1280, so 2; on 999 wide, 2 x 500 = 1000 > 999, so 1.
TEST(StartFactor, IsTheDesktopScaleRoundedAndFittingTheUsableArea) {
  struct Case {
    double scale;
    SDL_Rect usable;
    int factor;
  };
  const std::array<Case, 8> cases{{
      {1.0, {0, 0, 1024, 768}, 1},
      {1.25, {0, 0, 3840, 2160}, 1},
      {1.5, {0, 0, 3840, 2160}, 2},
      {2.0, {0, 0, 3840, 2112}, 2},
      {3.0, {0, 0, 3840, 2160}, 3},
      {3.0, {0, 0, 1280, 1024}, 2},  // three times would not fit
      {2.0, {0, 0, 999, 2000}, 1},
      {2.0, {0, 0, 400, 300}, 1},  // never smaller than 1:1
  }};
  for (const Case& c : cases) {
    EXPECT_EQ(startFactor(c.scale, c.usable), c.factor)
        << c.scale << " on " << c.usable.w << " x " << c.usable.h;
  }
}

TEST(DesktopScale, FollowsGdkScale) {
  setenv("GDK_SCALE", "2", 1);
  // With a null window the scale comes from GDK_SCALE; a value that is not a number gives 1.0.
  EXPECT_EQ(desktopScale(nullptr), 2.0);
  setenv("GDK_SCALE", "none", 1);
  EXPECT_EQ(desktopScale(nullptr), 1.0);
  // Unset so later tests do not inherit the variable.
  unsetenv("GDK_SCALE");
}

// The picture `factor` times larger, its pixels repeated.
Pixels scaled(const Pixels& picture, int factor) {
  // Each output pixel copies the source at (x / factor, y / factor); at factor 2, output (5, 3)
  // comes from (2, 1).
  Pixels p{picture.width * factor, picture.height * factor, {}};
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      p.rgb.push_back(picture.at(x / factor, y / factor));
    }
  }
  return p;
}

// Copies area row by row; the area must lie inside whole, since at is not bounds-checked here.
Pixels part(const Pixels& whole, const SDL_Rect& area) {
  Pixels p{area.w, area.h, {}};
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      p.rgb.push_back(whole.at(x, y));
    }
  }
  return p;
}

class WindowScaleTest : public ScreenTest {
 protected:
  WindowScaleTest() {
    // Drops events left from earlier tests so the first runPass sees only this test's.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    game.Form_Load();
  }
  ~WindowScaleTest() override { SDL_SetWindowFullscreen(window(), 0); }

  // What the window shows once the events so far are handled.
  Pixels shown() {
    // Handles the queued events in one pass of the event loop before presenting, so resizes and
    // keys take effect first.
    EventInbox inbox(window());
    runPass(desktop, inbox, 0);
    desktop.present();
    return pixelsOf(SDL_GetWindowSurface(window()));
  }

  // The window holds the 1:1 picture `factor` times larger, centred, and
  // black all around it.
  void expectWhole(const Pixels& window, const Pixels& picture, int factor) {
    // At 1100 x 800 with factor 2, the picture is 1000 x 700 at ((1100-1000)/2, (800-700)/2) =
    // (50, 50).
    const SDL_Rect at{(window.width - clientWidth * factor) / 2,
                      (window.height - clientHeight * factor) / 2, clientWidth * factor,
                      clientHeight * factor};
    EXPECT_EQ(differences(part(window, at), scaled(picture, factor)), 0);
    int lit = 0;
    for (int y = 0; y < window.height; ++y) {
      for (int x = 0; x < window.width; ++x) {
        const SDL_Point p{x, y};
        // Counts non-black pixels outside the picture's rectangle; the border must have none.
        lit += !SDL_PointInRect(&p, &at) && window.at(x, y) != 0;
      }
    }
    EXPECT_EQ(lit, 0);
  }
};

TEST_F(WindowScaleTest, ANewWindowSizeShowsThePlayfieldAtTheLargestWholeFactorCentred) {
  form.setTitleVisible(false);
  form.setSpritePicture(SpriteArray::jiki, 0, 1);
  form.moveSprite(SpriteArray::jiki, 0, 105, 145);
  form.setPen(0, 0);
  form.print("SCORE 3");
  const Pixels picture = frame();

  // 1600 x 1049 falls one row short of 3 x 350 = 1050, so the factor is 2; 777 x 500 is too narrow
  // for 1000, so it is 1.
  for (const auto& [width, height, factor] : std::array<std::array<int, 3>, 4>{
           {{1100, 800, 2}, {1600, 1049, 2}, {777, 500, 1}, {500, 350, 1}}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    SDL_SetWindowSize(window(), width, height);
    const Pixels window = shown();
    // Asserted so expectWhole never reads past a frame of the wrong size.
    ASSERT_EQ(window.width, width);
    expectWhole(window, picture, factor);
  }
}

// At 1:1 the frame lives in the window's own pixels; a new size takes it out
// before SDL lets them go, so the moment under an open box survives any size.
TEST_F(WindowScaleTest, WhileTheBoxIsOpenEverySizeShowsTheMomentUnderIt) {
  form.setTitleVisible(false);
  form.setSpritePicture(SpriteArray::jiki, 0, 1);
  form.moveSprite(SpriteArray::jiki, 0, 105, 145);
  // Presents once so the frame is in the window's pixels before the box opens.
  shown();
  form.messageBox("SCORE 3", "GAME OVER");
  // Changing the scene after the box opened makes the live repaint differ from the frame held
  // under the box, which the next assertion confirms.
  form.setTitleVisible(true);
  const Pixels moment = pixelsOf(form.frame());
  ASSERT_NE(differences(moment, frame()), 0) << "the scene behind the box has moved on";

  for (const auto& [width, height, factor] :
       std::array<std::array<int, 3>, 3>{{{500, 350, 1}, {1100, 800, 2}, {500, 350, 1}}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    SDL_SetWindowSize(window(), width, height);
    expectWhole(shown(), moment, factor);
  }
  // Closed, the window shows the live frame again; the last size set was 500 x 350, hence factor
  // 1.
  form.closeBox();
  expectWhole(shown(), frame(), 1);
}

TEST_F(WindowScaleTest, F11AndAltEnterToggleFullscreenAndNeverStartAGame) {
  // The title screen is captured before any key, so each toggle can be checked to leave it and
  // started untouched.
  const Pixels title = frame();
  show();
  const auto press = [](SDL_Keycode key, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  };
  press(SDLK_F11, KMOD_NONE);
  Pixels onScreen = shown();
  EXPECT_NE(SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN, 0u);
  EXPECT_EQ(game.state().started, 0);
  // The offscreen display's fullscreen is more than twice the playfield's width, so scaling is
  // exercised beyond 2x; fittingFactor derives the expected factor.
  ASSERT_GT(onScreen.width, clientWidth * 2);
  expectWhole(onScreen, title, fittingFactor(onScreen.width, onScreen.height));

  // The offscreen display keeps the size a window had in fullscreen. Alt
  // goes down first and up last, as from a keyboard.
  press(SDLK_LALT, KMOD_LALT);
  press(SDLK_RETURN, KMOD_LALT);
  SDL_Event altUp{};
  altUp.type = SDL_KEYUP;
  altUp.key.keysym.sym = SDLK_LALT;
  SDL_PushEvent(&altUp);
  onScreen = shown();
  EXPECT_EQ(SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN, 0u);
  EXPECT_EQ(game.state().started, 0);
  expectWhole(onScreen, title, fittingFactor(onScreen.width, onScreen.height));

  // A plain Return with no Alt does start a game, so the earlier Return was consumed by the toggle
  // rather than ignored.
  press(SDLK_RETURN, KMOD_NONE);
  shown();
  EXPECT_EQ(game.state().started, 1);
}

}  // namespace
}  // namespace novaferry
