#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/title_screen.h"
#include "screen_fixture.h"

namespace novaferry {
namespace {

using FontLookupTest = ScreenTest;

TEST_F(FontLookupTest, TheTitleFaceHasEveryCharacterTheTitleScreenDraws) {
  for (const bool bold : {false, true}) {
    TTF_Font* font = fonts().titleFont(15, bold, bold);
    for (const Uint32 c :
         {0xFF62u, 0xFF63u, 0xFF65u, 0x2190u, 0x2191u, 0x2192u, 0x2193u, 0x4Eu, 0x7Au}) {
      EXPECT_NE(TTF_GlyphIsProvided32(font, c), 0) << std::hex << c << " bold " << bold;
    }
  }
}

// The browser build carries this face for both (web/CMakeLists.txt): should the
// desktop pick another, the page would no longer look like the window.
TEST(FontLookup, PicksTheFaceThePageCarries) {
  const FontFaces faces = lookUpFonts(titleScreenText());
  for (const std::string& path : {faces.window.path, faces.title.plain.file.path}) {
    EXPECT_EQ(std::filesystem::canonical(path).filename().string(), "VL-Gothic-Regular.ttf");
  }
}

TEST(FontLookup, WithoutAFaceForTheTitleItNamesThePackageToInstall) {
  try {
    lookUpFonts("\U0010FFFD");
    FAIL() << "a face was found";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("apt-get install fonts-vlgothic"));
  }
}

}  // namespace
}  // namespace novaferry
