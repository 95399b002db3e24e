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
EM_JS(void, jsShowTrouble, (const char* message), {
  Page.trouble(UTF8ToString(message));
});
EM_JS(void, jsMakeSurface, (int id, int width, int height, int colour), {
  Page.makeSurface(id, width, height, colour);
});
EM_JS(void, jsResizeSurface, (int id, int width, int height, int colour), {
  Page.resizeSurface(id, width, height, colour);
});
EM_JS(void, jsFill, (int id, int colour), {
  Page.fill(id, colour);
});
EM_JS(void, jsDrawPicture, (int id, int picture, int sx, int sy, int width, int height, int dx, int dy), {
  Page.drawPicture(id, picture, sx, sy, width, height, dx, dy);
});
EM_JS(void, jsDrawSurface, (int id, int source, int x, int y), {
  Page.drawSurface(id, source, x, y);
});
EM_JS(void, jsText, (int id, int pixels, int bold, int italic, int colour, int back, int x, int y, const char* text), {
  Page.text(id, pixels, bold !== 0, italic !== 0, colour, back, x, y, UTF8ToString(text));
});
EM_JS(void, jsWake, (int delay, int callback, void* data), {
  Page.wake(delay, () => getWasmTableEntry(callback)(data));
});
EM_JS(void, jsToggleFullscreen, (), {
  Page.toggleFullscreen();
});
EM_JS(void, jsShowBox, (const char* prompt, const char* title, int closed, void* data), {
  Page.showBox(UTF8ToString(prompt), UTF8ToString(title), () => getWasmTableEntry(closed)(data));
});
// clang-format on

// The page calls back through the function's place in the table.
template <typename Function>
int tableIndexOf(Function* function) {
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(function));
}

int idOf(Surface surface) {
  return static_cast<int>(surface);
}

int colourOf(Colour colour) {
  return static_cast<int>(colour);
}

}  // namespace

void loadPicture(Picture picture, std::string_view url) {
  jsLoadPicture(static_cast<int>(picture), std::string(url).c_str());
}

void whenLoaded(void (*ready)()) {
  jsWhenLoaded(tableIndexOf(ready));
}

void showTrouble(std::string_view message) {
  jsShowTrouble(std::string(message).c_str());
}

void makeSurface(Surface surface, int width, int height, Colour colour) {
  jsMakeSurface(idOf(surface), width, height, colourOf(colour));
}

void resizeSurface(Surface surface, int width, int height, Colour colour) {
  jsResizeSurface(idOf(surface), width, height, colourOf(colour));
}

void fillSurface(Surface surface, Colour colour) {
  jsFill(idOf(surface), colourOf(colour));
}

void drawPicture(Surface target, Picture picture, const Rect& from, int x, int y) {
  jsDrawPicture(idOf(target), static_cast<int>(picture), from.x, from.y, from.w, from.h, x, y);
}

void drawSurface(Surface target, Surface source, int x, int y) {
  jsDrawSurface(idOf(target), idOf(source), x, y);
}

void drawText(Surface target, std::string_view text, int x, int y, const TextStyle& style) {
  jsText(idOf(target), pixelsOf(style.points), style.bold ? 1 : 0, style.italic ? 1 : 0,
         colourOf(style.colour), style.box ? colourOf(*style.box) : -1, x, y,
         std::string(text).c_str());
}

void wakeAfter(int milliseconds, void (*callback)(void*), void* data) {
  jsWake(milliseconds, tableIndexOf(callback), data);
}

void toggleFullscreen() {
  jsToggleFullscreen();
}

void showMessageBox(std::string_view prompt, std::string_view title, void (*closed)(void*),
                    void* data) {
  jsShowBox(std::string(prompt).c_str(), std::string(title).c_str(), tableIndexOf(closed), data);
}

}  // namespace novaferry::page
