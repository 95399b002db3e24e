#pragma once

#include <string_view>

#include "core/form1.h"
#include "core/input.h"
#include "core/picture_table.h"
#include "core/pixels.h"

namespace novaferry::page {

// Starts fetching the picture; the browser decodes it.
void loadPicture(Picture picture, std::string_view url);
// Runs `ready` once every picture is in, or shows what is missing.
void whenLoaded(void (*ready)());
// Copies the decoded picture's pixels into `pixels`, width x height of them.
void copyPicture(Picture picture, Pixel* pixels, int width, int height);
void showTrouble(std::string_view message);

// Puts the frame's changed parts on the canvas.
void present(const Canvas& frame, const FrameChanges& changes);
// Whether the player sees the canvas itself, enlarged by the browser, rather
// than the playfield drawn again by the page.
bool showsCanvasItself();

// Runs `callback(data)` after `milliseconds`, in place of any wake-up asked
// for before; a negative time only cancels that.
void wakeAfter(int milliseconds, void (*callback)(void*), void* data);
// Makes the page fullscreen, or the window again.
void toggleFullscreen();

// What the page's own controls tell the game: the pointer went down (1) or
// up (0) on the canvas at (x, y) of the playfield, by touch (1) or not (0); a
// finger on the touch pad holds these arrows now (as the core's `Arrows`,
// whose values the page reads from here as `Page.arrows`; none once it
// lifts); the touch button was pressed; "Save this game" asks
// for the recorded text; "Watch a game" hands over a recording's text and
// file name, and is answered with the line that refuses it, or null.
struct Listeners {
  void (*pointer)(void* data, int down, int x, int y, int touch);
  void (*touchPad)(void* data, int finger, int arrows);
  void (*touchButton)(void* data);
  const char* (*recorded)(void* data);
  const char* (*watch)(void* data, const char* text, const char* name);
  void* data;
};
void listen(const Listeners& listeners);

// The page's title: the game's caption, marked while a recording is watched.
void showTitle(std::string_view title);

// What the touch button does now, which its label says; the page reads the
// roles' values from here (`Page.roles`), set as it is first listened to.
void showButtonRole(ButtonRole role);

}  // namespace novaferry::page
