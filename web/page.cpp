/*
 * Connects the C++ side to the page's script object `Page`: each function turns its arguments into
 * plain numbers, C strings or heap addresses and calls a JavaScript function declared with EM_JS.
 * Callbacks cross as their place in the function table, which the script turns back into a
 * function with getWasmTableEntry and calls with the `data` pointer. Strings go out as UTF-8 C
 * strings that the script reads at once with UTF8ToString. The static asserts hold the layouts and
 * sizes the script reads, and `novaferry_place` is exported for the script to call.
 */
#include "web/page.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/held_arrows.h"
#include "core/placement.h"

namespace novaferry::page {
namespace {

// clang-format off
EM_JS(void, jsLoadPicture, (int id, const char* url), {
  Page.picture(id, UTF8ToString(url));
});
EM_JS(void, jsWhenLoaded, (int ready), {
  Page.whenLoaded(() => getWasmTableEntry(ready)());
});
// The view covers 4 bytes per pixel, so `pixels` must hold width x height pixels: a 500 x 350
// picture fills 700000 bytes.
EM_JS(void, jsCopyPicture, (int id, Pixel* pixels, int width, int height), {
  Page.copyPicture(id, HEAPU8.subarray(pixels, pixels + 4 * width * height));
});
EM_JS(void, jsShowTrouble, (const char* message), {
  Page.trouble(UTF8ToString(message));
});
// `rects` is a byte address; shifting it right by 2 turns it into an index counted in 32-bit
// numbers, which matches a rectangle being four of them.
EM_JS(void, jsPresent, (const Pixel* frame, const Rect* rects, int count), {
  Page.present(frame, rects >> 2, count);
});
// Yields 1 only while `Page.shown` is null.
EM_JS(int, jsShowsCanvasItself, (), {
  return Page.shown === null;
});
EM_JS(void, jsWake, (int delay, int callback, void* data), {
  Page.wake(delay, () => getWasmTableEntry(callback)(data));
});
EM_JS(void, jsToggleFullscreen, (), {
  Page.toggleFullscreen();
});
// The roles and arrows are passed as the core's own numbers, so the script never keeps copies of
// them that could drift. The texts from "Watch a game" are encoded into heap memory with a closing
// zero and freed right after the call returns, so the callee must not keep either pointer.
EM_JS(void, jsListen, (int pointer, int touchPad, int touchButton, int recorded, int watch,
                       void* data, int start, int ok, int none, int left, int up, int right,
                       int down), {
  Page.roles = {start, ok, none};
  Page.arrows = {left, up, right, down};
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
  // In WebAssembly a function pointer's value is its index in the table, which is exactly what
  // getWasmTableEntry takes.
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(function));
}

static_assert(sizeof(Rect) == 4 * sizeof(std::int32_t), "a rectangle is four whole numbers");
// On little-endian memory 0xFF302010 lies as the bytes 10, 20, 30, FF, which are the R, G, B and A
// of colour 0x102030.
static_assert(canvasByteOrder && pixelOf(rgb(0x102030)) == 0xFF302010,
              "the canvas shows the frame's bytes as they are: R, G, B, A");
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
  // A whole frame goes as the single client rectangle; with nothing changed the script is not
  // called at all.
  if (changes.all) {
    jsPresent(frame.row(0), &clientArea, 1);
  } else if (!changes.rects.empty()) {
    jsPresent(frame.row(0), changes.rects.data(), static_cast<int>(changes.rects.size()));
  }
}

bool showsCanvasItself() {
  return jsShowsCanvasItself() != 0;
}

void wakeAfter(int milliseconds, void (*callback)(void*), void* data) {
  jsWake(milliseconds, tableIndexOf(callback), data);
}

void toggleFullscreen() {
  jsToggleFullscreen();
}

namespace {

// The touch pad's arrows as the game holds them, Left, Up, Right and Down.
int arrowBit(std::size_t arrow) {
  // The arrow's value is that bit alone: Right (2) gives 4.
  return static_cast<int>(Arrows().set(arrow).to_ulong());
}

}  // namespace

void listen(const Listeners& listeners) {
  jsListen(tableIndexOf(listeners.pointer), tableIndexOf(listeners.touchPad),
           tableIndexOf(listeners.touchButton), tableIndexOf(listeners.recorded),
           tableIndexOf(listeners.watch), listeners.data, static_cast<int>(ButtonRole::start),
           static_cast<int>(ButtonRole::ok), static_cast<int>(ButtonRole::none), arrowBit(0),
           arrowBit(1), arrowBit(2), arrowBit(3));
}

void showTitle(std::string_view title) {
  jsShowTitle(std::string(title).c_str());
}

void showButtonRole(ButtonRole role) {
  jsShowButtonRole(static_cast<int>(role));
}

}  // namespace novaferry::page

// Where the page's layout puts the playfield in the room it has, in device
// pixels: x, y, width, height, the whole factor (0 for none), the factor it
// is enlarged by before it is smoothed down and whether it is shrunk.
extern "C" EMSCRIPTEN_KEEPALIVE const int* novaferry_place(int width, int height, int touch) {
  // The array is static so the pointer stays valid after the return; each call overwrites it, so
  // the script must read all seven values before it calls again.
  static std::array<int, 7> placed{};
  const novaferry::Placement at = novaferry::pagePlacement(width, height, touch != 0);
  placed = {at.shown.x, at.shown.y, at.shown.w, at.shown.h, at.factor, at.up, at.shrunk ? 1 : 0};
  return placed.data();
}
