// Draws the game's pictures and writes them as the files under assets/; optionally
// also a contact sheet for reviewing them.
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

#include "contact_sheet.h"
#include "desktop_icons.h"
#include "gif_writer.h"
#include "icon.h"
#include "picture_set.h"
#include "vehicle.h"

namespace {

using namespace novaferry::draw;

// Failure is checked only after close, so a failed open, a failed write or a failed final flush
// all reach the one throw below; the bytes go out unchanged in binary mode.
void writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Any argument count other than one or two is a usage error with exit status 2, which keeps it
  // apart from status 1 for a failure while drawing or writing.
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: novaferry-draw-assets <output-directory> [<contact-sheet.png>]\n";
    return 2;
  }
  try {
    const std::string directory = argv[1];
    const auto pictures = drawPictures();
    for (const DrawnPicture& p : pictures) {
      writeFile(directory + "/" + std::string(pictureInfo(p.picture).file),
                encodeGif(p.canvas, p.colourTable));
    }
    writeFile(directory + "/" + std::string(pictureInfo(novaferry::Picture::icon).file),
              encodeIcon(drawTaxi(false)));
    // Only the icons subdirectory is created here, after the files above are already written, so
    // the output directory itself must exist beforehand.
    std::filesystem::create_directories(directory + "/icons");
    // The small taxi, the 32-pixel taxi and the 48-pixel taxi are handed to desktopIcon for every
    // size in desktopIconSizes.
    const Canvas taxis[] = {drawSmallTaxi(), drawTaxi(false), drawLargeTaxi(48)};
    for (const int size : desktopIconSizes) {
      writeIconPng(desktopIcon(size, taxis),
                   directory + "/icons/novaferry-" + std::to_string(size) + ".png");
    }
    if (argc == 3) {
      writeContactSheet(pictures, argv[2]);
    }
  } catch (const std::exception& e) {
    std::cerr << "novaferry-draw-assets: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
