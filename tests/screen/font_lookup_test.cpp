#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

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

// Takes every file descriptor the process may still open, under a limit
// lowered for the purpose, and gives them back when it goes.
class AllDescriptorsTaken {
 public:
  AllDescriptorsTaken() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = static_cast<rlim_t>(::open("/dev/null", O_RDONLY | O_CLOEXEC)) + 8;
    ::close(static_cast<int>(lowered.rlim_cur) - 8);
    setrlimit(RLIMIT_NOFILE, &lowered);
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
      held_.push_back(fd);
    }
  }
  ~AllDescriptorsTaken() {
    for (const int fd : held_) {
      ::close(fd);
    }
    setrlimit(RLIMIT_NOFILE, &saved_);
  }
  AllDescriptorsTaken(const AllDescriptorsTaken&) = delete;
  AllDescriptorsTaken& operator=(const AllDescriptorsTaken&) = delete;

 private:
  rlimit saved_{};
  std::vector<int> held_;
};

// What `attempt` throws, caught with as little done as can be: the sanitizers
// need file descriptors of their own to look into an exception.
template <typename Attempt>
std::exception_ptr thrownBy(Attempt attempt) {
  try {
    attempt();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

std::string messageOf(const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    return error.what();
  }
}

// Out of file descriptors, neither the lookup nor the opening of a face
// blames the fonts.
TEST(FontLookup, OutOfFileDescriptorsItSaysSo) {
  const FontFaces faces = lookUpFonts("A");
  std::exception_ptr lookingUp;
  std::exception_ptr opening;
  {
    const AllDescriptorsTaken taken;
    lookingUp = thrownBy([] { lookUpFonts("A"); });
    opening = thrownBy([&faces] { FontBook book(faces); });
  }
  ASSERT_TRUE(lookingUp);
  ASSERT_TRUE(opening);
  EXPECT_THAT(messageOf(lookingUp), ::testing::HasSubstr("out of file descriptors"));
  EXPECT_THAT(messageOf(opening), ::testing::HasSubstr("out of file descriptors"));
}

}  // namespace
}  // namespace novaferry
