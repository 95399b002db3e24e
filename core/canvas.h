#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "core/colour.h"
#include "core/pixels.h"
#include "core/rect.h"
#include "core/text.h"

namespace novaferry {

// Room for pixels that the system hands over zeroed, made without writing to
// it: a canvas made black takes no memory until it is drawn on.
template <typename T>
struct ZeroedRoom {
  using value_type = T;

  ZeroedRoom() = default;
  template <typename U>
  explicit ZeroedRoom(const ZeroedRoom<U>&) {}

  T* allocate(std::size_t count) {
    if (void* room = std::calloc(count, sizeof(T))) {
      return static_cast<T*>(room);
    }
    throw std::bad_alloc();
  }
  void deallocate(T* room, std::size_t) { std::free(room); }
  // Left as the room came: zero.
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
  }
  bool operator==(const ZeroedRoom&) const = default;
};

// A drawing surface of pixels that keeps what is drawn on it.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Colour colour);
  Canvas(const Canvas&) = default;
  Canvas& operator=(const Canvas&) = default;
  Canvas(Canvas&&) = default;
  Canvas& operator=(Canvas&&) = default;
  ~Canvas() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  Rect area() const { return Rect{0, 0, width_, height_}; }
  const Pixel* row(int y) const { return pixels() + static_cast<std::size_t>(y * width_); }
  Pixel* row(int y) { return pixels() + static_cast<std::size_t>(y * width_); }
  PixelPicture view() const {
    return PixelPicture{width_, height_, {pixels(), size()}, {}, nullptr};
  }

  // The canvas made anew at that size in `colour`, in the room it has when
  // that is enough.
  void reset(int width, int height, Colour colour);
  // Makes room for that many pixels, so that a reset up to it never allocates.
  void reserve(std::size_t pixels) { own_.reserve(pixels); }

  void fill(Colour colour);
  void fill(const Rect& part, Colour colour);
  // The canvas at a new size: what it holds stays at the top-left corner, new
  // room shows `colour`.
  void resize(int width, int height, Colour colour);
  // Copies `part` of `picture` so that the part's top-left corner lands at
  // (x, y); what falls outside either is left out.
  void draw(const PixelPicture& picture, const Rect& part, int x, int y);
  // The line's box with its top-left corner at (x, y): `colour` over what the
  // canvas shows, as much as the line covers each pixel.
  void blend(const LineCoverage& line, int x, int y, Colour colour);
  // The line's box at (x, y) as an opaque box of `back`, shading to `fore` as
  // much as the line covers each pixel. Returns the box.
  Rect shade(const LineCoverage& line, int x, int y, Colour fore, Colour back);

 private:
  void makeRoom(Colour colour);
  std::size_t size() const { return static_cast<std::size_t>(width_ * height_); }
  Pixel* pixels() { return own_.data(); }
  const Pixel* pixels() const { return own_.data(); }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel, ZeroedRoom<Pixel>> own_;
};

}  // namespace novaferry
