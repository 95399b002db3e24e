#pragma once

namespace novaferry {

// Whether the Wayland compositor that the environment names offers a seat,
// where keys come from: SDL cannot stand on one that offers none. True when
// it cannot be reached at all, for SDL to say why itself.
bool waylandOffersASeat();

// Whether libdecor finds a plugin to draw the window's frame with; without
// one it says so on standard error and draws none.
bool libdecorHasAPlugin();

}  // namespace novaferry
