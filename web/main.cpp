#include <optional>
#include <string>

#include "core/picture_table.h"
#include "rules/game.h"
#include "web/event_loop.h"
#include "web/form1.h"
#include "web/page.h"

namespace {

using namespace novaferry;

// The window and its game live as long as the page.
struct Session {
  Form1 form;
  Game game{form};
  EventLoop events{form, game};
};

std::optional<Session> session;

void start() {
  session.emplace();
  session->game.Form_Load();
  session->events.start();
}

}  // namespace

// Fetches the pictures and waits for them and the fonts; the window is made
// and loaded only then, so that its first frame is whole.
int main() {
  for (const PictureInfo& picture : pictureTable) {
    if (picture.format == PictureFormat::gif) {
      page::loadPicture(picture.picture, "pictures/" + std::string(picture.file));
    }
  }
  page::whenLoaded(&start);
  return 0;
}
