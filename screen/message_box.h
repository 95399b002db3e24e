#pragma once

#include <SDL.h>

#include <functional>
#include <string_view>

#include "screen/event_inbox.h"

namespace novaferry {

// Shows the desktop's modal message box with one OK button over `parent` and
// returns once it is dismissed, with the box's own keys and mouse or with a
// gamepad's face button or Start. Meanwhile the game gets no event, but the
// window is kept alive: `repaint` redraws it when it is uncovered or resized,
// the window manager's pings are answered, a quit request ends the program at
// once with status 0 and a lost window with status 1.
void showModalBoxOverLiveWindow(EventInbox& inbox, SDL_Window* parent, std::string_view prompt,
                                std::string_view title, const std::function<void()>& repaint);

// Drops the keys typed while a modal box held the program: they would
// otherwise all arrive at once afterwards.
void discardKeysTypedMeanwhile();

}  // namespace novaferry
