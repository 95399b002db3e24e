/*
 * Encodes a canvas as a GIF through giflib, writing into an in-memory byte vector. Every pixel is
 * first turned into its index in the caller's colour list. The list is padded with white to a
 * 256-entry global table, and the indices are then written one row at a time. A giflib error
 * becomes a std::runtime_error that carries giflib's message.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "palette.h"

namespace novaferry::draw {

namespace {

constexpr int tableSize = 256;
constexpr int bitsPerPixel = 8;

int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  // UserData is the vector passed to EGifOpen, so each block giflib emits is appended to it.
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + length);
  return length;
}

[[noreturn]] void fail(int error) {
  throw std::runtime_error(std::string("GIF encoding failed: ") + GifErrorString(error));
}

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

std::unique_ptr<ColorMapObject, MapDeleter> colourTable(std::span<const Rgb> colours) {
  std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(tableSize, nullptr));
  for (int i = 0; i < tableSize; ++i) {
    // Entries past the caller's list are white: a 5-colour list leaves entries 5 to 255 white.
    const Rgb c = i < static_cast<int>(colours.size()) ? colours[i] : colour::white;
    map->Colors[i] = GifColorType{c.r, c.g, c.b};
  }
  return map;
}

GifByteType tableIndex(std::span<const Rgb> colours, Rgb c) {
  // A pixel's value is its colour's position in the list, so the order of the list decides the
  // bytes written.
  const auto it = std::find(colours.begin(), colours.end(), c);
  if (it == colours.end()) {
    throw std::logic_error("a picture uses a colour missing from its colour table");
  }
  return static_cast<GifByteType>(it - colours.begin());
}

}  // namespace

std::vector<std::uint8_t> encodeGif(const Canvas& picture, std::span<const Rgb> colours) {
  const int w = picture.width();
  const int h = picture.height();
  std::vector<GifPixelType> indices;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      indices.push_back(tableIndex(colours, picture.at(x, y)));
    }
  }
  const auto table = colourTable(colours);

  std::vector<std::uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, appendBytes, &error);
  if (gif == nullptr) {
    fail(error);
  }
  // true asks giflib for the GIF89a header.
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, w, h, bitsPerPixel, 0, table.get()) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < h; ++y) {
    ok = EGifPutLine(gif, &indices[static_cast<std::size_t>(y * w)], w) == GIF_OK;
  }
  // The error is saved first because EGifCloseFile frees gif. The file is closed even after a
  // failed write, and a close failure is reported ahead of the write failure.
  const int writeError = gif->Error;
  if (EGifCloseFile(gif, &error) != GIF_OK) {
    fail(error);
  }
  if (!ok) {
    fail(writeError);
  }
  return out;
}

}  // namespace novaferry::draw
