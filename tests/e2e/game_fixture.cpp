/*
 * Shared helpers of the end-to-end tests. GameOnScreen starts the game binary on desktop_ in
 * SetUp, waits for the title screen and keeps that first frame; its methods then drive the game by
 * typing keys and reading frames. watchTaxi and flyToTheFootOfTheLeftShaft locate the taxi in
 * captured frames, playUntilGameOver chains the fly-down with a wait for the game-over box, and
 * reach uses these to bring a test to a Phase. The free functions build reference pictures by
 * running the core's Form1 in-process, so tests can compare the window with what the core itself
 * composes.
 */
#include "tests/e2e/game_fixture.h"

#include "assets/carried_glyphs.h"
#include "assets/picture_pixels.h"
#include "core/form1.h"
#include "core/session.h"

#include <X11/keysym.h>

#include <algorithm>
#include <iterator>

#include <string>
#include <thread>

namespace novaferry::e2e {

using std::chrono::milliseconds;

// The title counts as up once more than 500 pixels anywhere in the frame have the title's face
// colour.
bool showsTitleScreen(const Frame& frame) {
  return countColour(frame, colour::titleFace, 0, 0, frame.width - 1, frame.height - 1) > 500;
}

const char* nameOf(Phase phase) {
  switch (phase) {
    case Phase::titleScreen:
      return "OnTheTitleScreen";
    case Phase::play:
      return "InPlay";
    case Phase::gameOverBox:
      return "WithTheGameOverBoxOpen";
  }
  // Reached only by a value outside the three enumerators; returning here keeps control from
  // running off the end.
  return "";
}

// titleScreen needs nothing, since SetUp already waited for it. ASSERT here returns only from
// reach, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test too.
void GameOnScreen::reach(Phase phase) {
  if (phase == Phase::play) {
    game_->typeKey(XK_space);
    ASSERT_FALSE(watchTaxi([](const TaxiSighting&) { return true; }, milliseconds(30000)).empty())
        << "the taxi did not show";
  }
  if (phase == Phase::gameOverBox) {
    std::string failure;
    ASSERT_TRUE(playUntilGameOver(failure)) << failure;
  }
}

// A derived fixture must fill desktop_ in its constructor, as LostDisplay does with stderrPath,
// because the program starts here.
void GameOnScreen::SetUp() {
  game_ = std::make_unique<ProgramOnScreen>(NOVAFERRY_BINARY, gameCaption, desktop_);
  const std::optional<Frame> title = game_->waitForFrame(showsTitleScreen, startTimeout);
  ASSERT_TRUE(title) << "the title screen did not come up";
  // Kept so later checks can compare a returning title screen with this one pixel by pixel.
  titleAtStart_ = *title;
}

// Frames without a taxi are neither recorded nor passed to done, so the result is empty when the
// taxi never shows; otherwise it ends with the sighting that satisfied done, or the last one
// before the timeout.
std::vector<TaxiSighting> GameOnScreen::watchTaxi(
    const std::function<bool(const TaxiSighting&)>& done, milliseconds timeout) {
  std::vector<TaxiSighting> seen;
  game_->waitForFrame(
      [&](const Frame& frame) {
        const std::optional<TaxiSighting> taxi = findTaxi(frame);
        if (!taxi) {
          return false;
        }
        seen.push_back(*taxi);
        return done(*taxi);
      },
      timeout);
  return seen;
}

std::string flyToTheFootOfTheLeftShaft(const std::function<std::optional<Frame>()>& playfield,
                                       const std::function<void(KeySym)>& typeKey) {
  constexpr int leftShaft = 105;
  typeKey(XK_space);
  // Down works only within 16 pixels of the shaft, so it is pressed again and
  // again while the taxi flies past; Right sends the taxi back should it
  // reach the wall first.
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(20000);
  std::optional<TaxiSighting> taxi;
  for (;;) {
    const std::optional<Frame> frame = playfield();
    taxi = frame ? findTaxi(*frame) : std::nullopt;
    // A slow machine may let the taxi fly past the shaft again and again,
    // and a cab may hit it on the way: that is the hit it flies there for.
    if ((taxi && taxi->x == leftShaft && taxi->y == floorLine(3)) ||
        (frame && showsTheBox(*frame))) {
      return {};
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      const std::string seen =
          taxi ? "last seen at x " + std::to_string(taxi->x) + " y " + std::to_string(taxi->y)
          : frame
              ? std::string(showsTitleScreen(*frame) ? "the title screen shows" : "no taxi shows")
              : std::string("the playfield could not be read");
      return "the taxi did not come down the left shaft; " + seen;
    }
    // x 60 is where the taxi stops at the left end wall, so Right turns it back towards the shaft.
    if (taxi && taxi->x == 60) {
      typeKey(XK_Right);
    }
    // Down is typed on every pass while the taxi is on floor 0 or missing from a readable frame;
    // the 5 ms sleep below sets how often.
    if (frame && (!taxi || taxi->y == floorLine(0))) {
      typeKey(XK_Down);
    }
    std::this_thread::sleep_for(milliseconds(5));
  }
}

// On failure, returns nothing and leaves the reason in failure; otherwise returns the first frame
// that shows the box.
std::optional<Frame> GameOnScreen::playUntilGameOver(std::string& failure) {
  failure = flyToTheFootOfTheLeftShaft([this] { return game_->capture(); },
                                       [this](KeySym key) { game_->typeKey(key); });
  if (!failure.empty()) {
    return std::nullopt;
  }
  const std::optional<Frame> box = game_->waitForFrame(showsTheBox, milliseconds(60000));
  if (!box) {
    failure = "no cab hit the taxi within a minute";
  }
  return box;
}

// Opens the box on an in-process Form1 with the same pictures and glyphs, then copies its area out
// of the composed frame. The button's middle is its left edge plus half its width: a button at x
// 200, 60 wide, gives 230.
DrawnBox boxAsTheGameDrawsIt(const std::string& prompt) {
  const PictureStore pictures;
  Form1 form(pictures.pixels(), carriedGlyphs());
  form.messageBox(prompt, "GAME OVER");
  form.present();
  const Rect area = form.box().area();
  const Rect button = form.box().button();
  DrawnBox box{
      {area.w, area.h, {}}, area.x, area.y, button.x + button.w / 2, button.y + button.h / 2};
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      // Masking drops the top byte so the pixels compare with the window's RGB values.
      box.picture.pixels.push_back(form.frame().row(y)[x] & 0xFFFFFF);
    }
  }
  return box;
}

// Copies only the top-left clientWidth x clientHeight of the frame, masked to RGB.
Frame playfieldOf(const Form1& form) {
  Frame shown{clientWidth, clientHeight, {}};
  for (int y = 0; y < clientHeight; ++y) {
    for (int x = 0; x < clientWidth; ++x) {
      shown.pixels.push_back(form.frame().row(y)[x] & 0xFFFFFF);
    }
  }
  return shown;
}

Frame titleScreenAsTheCoreDrawsIt() {
  const PictureStore pictures;
  Form1 form(pictures.pixels(), carriedGlyphs());
  Session session(form);
  session.game().Form_Load();
  form.present();
  return playfieldOf(form);
}

// Nearest neighbour: with factor 2, large pixel (5, 3) takes source pixel (2, 1).
Frame enlarged(const Frame& picture, int factor) {
  Frame large{picture.width * factor, picture.height * factor, {}};
  for (int y = 0; y < large.height; ++y) {
    for (int x = 0; x < large.width; ++x) {
      large.pixels.push_back(picture.at(x / factor, y / factor));
    }
  }
  return large;
}

// Aligns the two pictures by their first face-colour pixel in row-major order. A screen 500 wide
// with it at index 1510 gives column 10, row 3; a picture 100 wide with it at index 4 gives column
// 4, row 0; so the picture is laid at left 6, top 3.
int differingWhereTheTitleMeets(const Frame& screen, const Frame& picture) {
  const auto firstFace = [](const Frame& frame) {
    return static_cast<int>(
        std::distance(frame.pixels.begin(),
                      std::find(frame.pixels.begin(), frame.pixels.end(), colour::titleFace)));
  };
  const int inScreen = firstFace(screen);
  const int inPicture = firstFace(picture);
  const int all = picture.width * picture.height;
  // std::find returns end when the colour is absent, so the index equals the pixel count.
  if (inScreen == screen.width * screen.height || inPicture == all) {
    return all;
  }
  const int left = inScreen % screen.width - inPicture % picture.width;
  const int top = inScreen / screen.width - inPicture / picture.width;
  // A picture reaching past any screen edge counts as differing everywhere.
  if (left < 0 || top < 0 || left + picture.width > screen.width ||
      top + picture.height > screen.height) {
    return all;
  }
  int differing = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      differing += screen.at(left + x, top + y) != picture.at(x, y) ? 1 : 0;
    }
  }
  return differing;
}

bool showsTheBox(const Frame& frame) {
  // More than 1000 pixels of this title-bar colour mean the box is up.
  constexpr Rgb titleBar = 0x000080;
  return countColour(frame, titleBar, 0, 0, frame.width - 1, frame.height - 1) > 1000;
}

Frame partUnder(const Frame& frame, const DrawnBox& box) {
  Frame part{box.picture.width, box.picture.height, {}};
  for (int y = box.y; y < box.y + part.height; ++y) {
    for (int x = box.x; x < box.x + part.width; ++x) {
      // Pixels past the frame's right or bottom edge read as 0.
      part.pixels.push_back(x < frame.width && y < frame.height ? frame.at(x, y) : 0);
    }
  }
  return part;
}

}  // namespace novaferry::e2e
