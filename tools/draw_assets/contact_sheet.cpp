/*
 * Lays out a review sheet: the first picture enlarged on top under its slot label, and below it
 * one row holding the remaining pictures and an icon preview. The size is measured first. Then
 * SDL_ttf is started, a bold sans-serif font is found through fontconfig, and a Sheet is drawn,
 * labelled and saved as a PNG. Sheet owns its SDL surface and paints each canvas pixel as a
 * zoom-by-zoom square. The font and the Sheet live in an inner block, so they are freed before
 * TTF_Quit.
 */
#include "contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "icon.h"
#include "vehicle.h"

namespace novaferry::draw {

namespace {

constexpr int zoom = 4;
constexpr int margin = 24;
constexpr int labelHeight = 28;
constexpr int minimumCellWidth = 128;  // room for the longest slot label
constexpr int fontSize = 20;
constexpr Rgb backdrop = rgb(0x202830);
constexpr Rgb labelColour = rgb(0xF0F0F0);
constexpr Rgb checkLight = rgb(0xE8E8E8);
constexpr Rgb checkDark = rgb(0xA8A8A8);

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

// The icon as shown on the sheet: its drawing, with a checkerboard where it is transparent.
Canvas iconView(const Canvas& taxi) {
  Canvas view(taxi.width(), taxi.height(), Rgb{});
  for (int y = 0; y < taxi.height(); ++y) {
    for (int x = 0; x < taxi.width(); ++x) {
      // iconColour gives no value for silver, the icon's transparent colour. Such pixels alternate
      // dark and light by the parity of x + y, which makes a one-pixel checkerboard before
      // zooming.
      view.set(x, y, iconColour(taxi.at(x, y)).value_or((x + y) % 2 ? checkDark : checkLight));
    }
  }
  return view;
}

int cellWidth(const Canvas& c) {
  // A 10-pixel-wide sprite would be only 40 wide at zoom 4, so its cell widens to 128 to leave
  // room for the label.
  return std::max(c.width() * zoom, minimumCellWidth);
}

std::string labelFontFile() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string file;
  FcChar8* name = nullptr;
  // The file name points into the match, so it is copied into file before the match is destroyed.
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) {
    file = reinterpret_cast<const char*>(name);
  }
  if (match != nullptr) {
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  // An empty result covers both cases: no match at all, and a match without a file name.
  if (file.empty()) {
    throw std::runtime_error("no font for the contact sheet's labels");
  }
  return file;
}

class Sheet {
 public:
  Sheet(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)) {
    if (!surface_) {
      throw std::runtime_error(std::string("cannot make the contact sheet: ") + SDL_GetError());
    }
    // The whole surface starts as backdrop, which shows in the margins and around cells narrower
    // than the widest one.
    fill(0, 0, width, height, backdrop);
  }

  void picture(const Canvas& c, int left, int top) {
    for (int y = 0; y < c.height(); ++y) {
      for (int x = 0; x < c.width(); ++x) {
        // Pixel (2, 1) fills the 4 x 4 square at (left + 8, top + 4).
        fill(left + x * zoom, top + y * zoom, zoom, zoom, c.at(x, y));
      }
    }
  }

  void label(TTF_Font* font, const std::string& text, int left, int top) {
    const SDL_Color colour{labelColour.r, labelColour.g, labelColour.b, 255};
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
    if (!rendered) {
      throw std::runtime_error(std::string("cannot draw a label: ") + TTF_GetError());
    }
    SDL_Rect where{left, top, rendered->w, rendered->h};
    // The blended text carries alpha, so the blit lays the glyphs over the backdrop at (left, top)
    // and at their rendered size.
    SDL_BlitSurface(rendered.get(), nullptr, surface_.get(), &where);
  }

  void save(const std::string& path) {
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
      throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
  }

 private:
  void fill(int x, int y, int w, int h, Rgb c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(surface_.get(), &r, SDL_MapRGB(surface_->format, c.r, c.g, c.b));
  }

  SurfacePtr surface_;
};

}  // namespace

void writeContactSheet(const std::vector<DrawnPicture>& pictures, const std::string& path) {
  // The background on top; below it the sprites side by side, then the icon.
  std::vector<std::pair<std::string, Canvas>> row;
  // The loop starts at 1 because entry 0 is the background, which is drawn apart on top; front()
  // is read below, so pictures must not be empty.
  for (std::size_t i = 1; i < pictures.size(); ++i) {
    row.emplace_back(std::string(pictureInfo(pictures[i].picture).slot), pictures[i].canvas);
  }
  // The icon preview comes from drawTaxi(false), not from any entry of pictures, and is labelled
  // "icon".
  row.emplace_back("icon", iconView(drawTaxi(false)));

  const Canvas& background = pictures.front().canvas;
  int rowHeight = 0;
  int rowWidth = margin;
  for (const auto& [slot, canvas] : row) {
    rowHeight = std::max(rowHeight, canvas.height() * zoom);
    // Each cell adds its width and one margin: cells 128 and 200 wide give 24 + 152 + 224 = 400.
    rowWidth += cellWidth(canvas) + margin;
  }
  // A 500-wide background gives 2000 + 48 = 2048; the sheet takes the wider of that and the row.
  const int width = std::max(background.width() * zoom + 2 * margin, rowWidth);
  // For a 350-high background, rowTop is 24 + 28 + 1400 + 24 = 1476.
  const int rowTop = margin + labelHeight + background.height() * zoom + margin;
  const int height = rowTop + labelHeight + rowHeight + margin;

  if (TTF_Init() != 0) {
    throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
  }
  {
    std::unique_ptr<TTF_Font, FontDeleter> font(TTF_OpenFont(labelFontFile().c_str(), fontSize));
    if (!font) {
      // This throw leaves before the TTF_Quit at the end, so the renderer is shut down here.
      TTF_Quit();
      throw std::runtime_error(std::string("cannot open the label font: ") + TTF_GetError());
    }
    Sheet sheet(width, height);
    sheet.label(font.get(), std::string(pictureInfo(pictures.front().picture).slot), margin,
                margin);
    sheet.picture(background, margin, margin + labelHeight);
    int left = margin;
    for (const auto& [slot, canvas] : row) {
      sheet.label(font.get(), slot, left, rowTop);
      sheet.picture(canvas, left, rowTop + labelHeight);
      // The cursor advances exactly as rowWidth was summed above, so the last cell ends one margin
      // before the sheet's measured width.
      left += cellWidth(canvas) + margin;
    }
    sheet.save(path);
  }
  TTF_Quit();
}

}  // namespace novaferry::draw
