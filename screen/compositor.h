#pragma once

#include <optional>
#include <vector>

#include "screen/sdl_handles.h"
#include "screen/sprite_slots.h"
#include "screen/title_box.h"
#include "screen/window_layer.h"

namespace novaferry {

// Draws a frame of the window the way the desktop stacks it: the window's own
// layer, the visible sprites from back to front over it, and the title box
// over everything while it is shown.
class Compositor {
 public:
  explicit Compositor(SDL_Renderer* renderer);

  void draw(const WindowLayer& layer, const std::vector<const SpriteSlot*>& backToFront,
            const TitleBox& title);

 private:
  void upload(const WindowLayer& layer);
  void upload(const TitleBox& title);

  SDL_Renderer* renderer_;
  TextureHandle layerTexture_;
  std::optional<unsigned> layerRevision_;
  TextureHandle titleTexture_;
  std::optional<unsigned> titleRevision_;
  int titleWidth_ = 0;
  int titleHeight_ = 0;
};

}  // namespace novaferry
