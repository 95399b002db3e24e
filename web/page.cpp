#include "web/page.h"

#include <emscripten.h>

#include <cstdint>
#include <string>

namespace novaferry::page {
namespace {

// clang-format off
EM_JS(void, jsLoadPicture, (int id, const char* url), {
  Page.picture(id, UTF8ToString(url));
});
EM_JS(void, jsWhenLoaded, (int ready), {
  Page.whenLoaded(() => getWasmTableEntry(ready)());
});
EM_JS(void, jsCopyPicture, (int id, Pixel* pixels, int width, int height), {
  Page.copyPicture(id, HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height));
});
EM_JS(void, jsShowTrouble, (const char* message), {
  Page.trouble(UTF8ToString(message));
});
EM_JS(void, jsPresent, (const Pixel* frame, const Rect* rects, int count), {
  Page.present(HEAPU32.subarray(frame >> 2, (frame >> 2) + 500 * 350),
               HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count));
});
EM_JS(void, jsWake, (int delay, int callback, void* data), {
  Page.wake(delay, () => getWasmTableEntry(callback)(data));
});
EM_JS(void, jsToggleFullscreen, (), {
  Page.toggleFullscreen();
});
EM_JS(void, jsListen, (int pointer, int touchPad, int touchButton, int recorded, int watch,
                       void* data, int start, int ok, int none), {
  Page.roles = {start, ok, none};
  Page.listen({
    pointer: (down, x, y, touch) => getWasmTableEntry(pointer)(data, down, x, y, touch),
    touchPad: (finger, arrows) => getWasmTableEntry(touchPad)(data, finger, arrows),
    touchButton: () => getWasmTableEntry(touchButton)(data),
    recorded: () => UTF8ToString(getWasmTableEntry(recorded)(data)),
    watch: (text, name) => {
      const held = [text, name].map((string) => {
        const bytes = new TextEncoder().encode(string);
        const at = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, at);
        HEAPU8[at + bytes.length] = 0;
        return at;
      });
      const refused = getWasmTableEntry(watch)(data, held[0], held[1]);
      held.forEach((at) => _free(at));
      return refused ? UTF8ToString(refused) : null;
    },
  });
});
EM_JS(void, jsShowTitle, (const char* title), {
  document.title = UTF8ToString(title);
});
EM_JS(void, jsShowButtonRole, (int role), {
  Page.showButtonRole(role);
});
// clang-format on

// The page calls back through the function's place in the table.
template <typename Function>
int tableIndexOf(Function* function) {
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(function));
}

static_assert(sizeof(Rect) == 4 * sizeof(std::int32_t), "a rectangle is four whole numbers");
static_assert(clientWidth == 500 && clientHeight == 350,
              "the page's script reads a 500 x 350 frame");

}  // namespace

void loadPicture(Picture picture, std::string_view url) {
  jsLoadPicture(static_cast<int>(picture), std::string(url).c_str());
}

void whenLoaded(void (*ready)()) {
  jsWhenLoaded(tableIndexOf(ready));
}

void copyPicture(Picture picture, Pixel* pixels, int width, int height) {
  jsCopyPicture(static_cast<int>(picture), pixels, width, height);
}

void showTrouble(std::string_view message) {
  jsShowTrouble(std::string(message).c_str());
}

void present(const Canvas& frame, const FrameChanges& changes) {
  if (changes.all) {
    jsPresent(frame.row(0), &clientArea, 1);
  } else if (!changes.rects.empty()) {
    jsPresent(frame.row(0), changes.rects.data(), static_cast<int>(changes.rects.size()));
  }
}

void wakeAfter(int milliseconds, void (*callback)(void*), void* data) {
  jsWake(milliseconds, tableIndexOf(callback), data);
}

void toggleFullscreen() {
  jsToggleFullscreen();
}

void listen(const Listeners& listeners) {
  jsListen(tableIndexOf(listeners.pointer), tableIndexOf(listeners.touchPad),
           tableIndexOf(listeners.touchButton), tableIndexOf(listeners.recorded),
           tableIndexOf(listeners.watch), listeners.data, static_cast<int>(ButtonRole::start),
           static_cast<int>(ButtonRole::ok), static_cast<int>(ButtonRole::none));
}

void showTitle(std::string_view title) {
  jsShowTitle(std::string(title).c_str());
}

void showButtonRole(ButtonRole role) {
  jsShowButtonRole(static_cast<int>(role));
}

}  // namespace novaferry::page
