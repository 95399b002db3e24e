#include <array>
#include <optional>
#include <string>
#include <vector>

#include "assets/carried_glyphs.h"
#include "core/form1.h"
#include "core/picture_table.h"
#include "core/session.h"
#include "web/event_loop.h"
#include "web/page.h"

namespace {

using namespace novaferry;

// The pictures as the browser decoded them, the window and its game, for as
// long as the page lives.
struct Running {
  std::array<std::vector<Pixel>, pictureTable.size()> storage;
  PicturePixels pictures{};
  std::optional<Form1> form;
  std::optional<Session> session;
  std::optional<EventLoop> events;
};

Running game;

void start() {
  for (const PictureInfo& picture : pictureTable) {
    if (picture.format != PictureFormat::gif) {
      continue;
    }
    const auto index = static_cast<std::size_t>(picture.picture);
    std::vector<Pixel>& pixels = game.storage[index];
    pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
    page::copyPicture(picture.picture, pixels.data(), picture.width, picture.height);
    game.pictures[index] = PixelPicture{picture.width, picture.height, pixels, {}, nullptr};
  }
  game.form.emplace(game.pictures, carriedGlyphs());
  game.session.emplace(*game.form);
  game.events.emplace(*game.session);
  game.session->game().Form_Load();
  game.events->start();
}

}  // namespace

// Fetches the pictures and waits for them; the window is made and loaded only
// then, so that its first frame is whole.
int main() {
  for (const PictureInfo& picture : pictureTable) {
    if (picture.format == PictureFormat::gif) {
      page::loadPicture(picture.picture, "pictures/" + std::string(picture.file));
    }
  }
  page::whenLoaded(&start);
  return 0;
}
