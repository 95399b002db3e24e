#pragma once

#include <optional>
#include <string_view>

#include "core/colour.h"
#include "core/form1_design.h"
#include "core/picture_table.h"

namespace novaferry::page {

// What the page draws on: the canvas the player sees, and the two drawings
// the window keeps off screen.
enum class Surface { screen = -1, windowLayer = 0, titleBox = 1 };

// The size the desktop draws a font of `points` at: the faces ask their
// rasteriser for whole pixels.
constexpr int pixelsOf(int points) {
  return (points * dotsPerInch + 36) / 72;
}

// In the one face the page carries, the desktop's for the window and the title box alike.
struct TextStyle {
  int points;
  bool bold;
  bool italic;
  Colour colour;
  std::optional<Colour> box;  // an opaque box behind the text
};

// Starts fetching the picture; the browser decodes it.
void loadPicture(Picture picture, std::string_view url);
// Runs `ready` once every picture and face is in, or shows what is missing.
void whenLoaded(void (*ready)());
void showTrouble(std::string_view message);

void makeSurface(Surface surface, int width, int height, Colour colour);
void resizeSurface(Surface surface, int width, int height, Colour colour);
void fillSurface(Surface surface, Colour colour);
void drawPicture(Surface target, Picture picture, const Rect& from, int x, int y);
void drawSurface(Surface target, Surface source, int x, int y);
void drawText(Surface target, std::string_view text, int x, int y, const TextStyle& style);

// Runs `callback(data)` after `milliseconds`, in place of any wake-up asked
// for before; a negative time only cancels that.
void wakeAfter(int milliseconds, void (*callback)(void*), void* data);

// Makes the page fullscreen, or the window again.
void toggleFullscreen();

// Opens the modal box; `closed(data)` runs once the player has dismissed it.
void showMessageBox(std::string_view prompt, std::string_view title, void (*closed)(void*),
                    void* data);

}  // namespace novaferry::page
