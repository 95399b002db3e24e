/*
 * Probes the desktop before SDL picks its video driver. One short-lived Wayland connection shows
 * whether the compositor announces a seat. A check for libdecor's plugin folder looks either where
 * the environment points or beside the library as it loads.
 */
#include "screen/wayland_desktop.h"

#include <dlfcn.h>
#include <link.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace novaferry {
namespace {

// Registry callback: sets the flag when a global with the seat's interface name is announced.
void announced(void* seatFound, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0) {
    *static_cast<bool*>(seatFound) = true;
  }
}

void withdrawn(void*, wl_registry*, std::uint32_t) {}

bool holdsAnything(const std::filesystem::path& folder) {
  // A folder that is missing or unreadable counts as empty: the error code stops the throw and
  // leaves an end iterator.
  std::error_code error;
  return std::filesystem::directory_iterator(folder, error) !=
         std::filesystem::directory_iterator();
}

}  // namespace

bool waylandOffersASeat() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return true;
  }
  bool seatFound = false;
  wl_registry* registry = wl_display_get_registry(display);
  static const wl_registry_listener listener{announced, withdrawn};
  wl_registry_add_listener(registry, &listener, &seatFound);
  // One round trip makes the compositor send every global it has, so the listener has seen them
  // all when it returns. A failed trip also answers true, leaving the error to SDL.
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return seatFound || !answered;
}

bool libdecorHasAPlugin() {
  if (const char* folder = std::getenv("LIBDECOR_PLUGIN_DIR"); folder != nullptr) {
    return holdsAnything(folder);
  }
  // libdecor looks in libdecor/plugins-1 beside its own library.
  void* library = dlopen("libdecor-0.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) {
    return false;
  }
  link_map* map = nullptr;
  bool found = false;
  if (dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr) {
    found =
        holdsAnything(std::filesystem::path(map->l_name).parent_path() / "libdecor" / "plugins-1");
  }
  dlclose(library);
  return found;
}

}  // namespace novaferry
