#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace novaferry {

// The background of Form1, the eight picture-source slots and the icon.
enum class Picture { background, jiki1, jiki2, jiki3, jiki4, teki2, teki3, hito4, hito5, icon };

enum class PictureFormat { gif, ico };

// Everything the program knows of a picture; the embedding, the loading, the
// window's design, the drawing tool and the tests all read it from here.
struct PictureInfo {
  Picture picture;
  std::string_view name;  // also the name of its built-in bytes
  std::string_view file;  // under assets/
  PictureFormat format;
  int width;
  int height;
  std::string_view slot;  // where the game shows it
  std::string_view role;
};

inline constexpr std::array<PictureInfo, 10> pictureTable{{
    {Picture::background, "background", "background.gif", PictureFormat::gif, 500, 350,
     "Form1 background", "the building at night"},
    {Picture::jiki1, "jiki1", "jiki1.gif", PictureFormat::gif, 32, 32, "jiki(1)",
     "taxi empty, facing right"},
    {Picture::jiki2, "jiki2", "jiki2.gif", PictureFormat::gif, 32, 32, "jiki(2)",
     "taxi empty, facing left"},
    {Picture::jiki3, "jiki3", "jiki3.gif", PictureFormat::gif, 32, 32, "jiki(3)",
     "taxi with passenger, facing right"},
    {Picture::jiki4, "jiki4", "jiki4.gif", PictureFormat::gif, 32, 32, "jiki(4)",
     "taxi with passenger, facing left"},
    {Picture::teki2, "teki2", "teki2.gif", PictureFormat::gif, 32, 32, "teki(2)",
     "cab facing left"},
    {Picture::teki3, "teki3", "teki3.gif", PictureFormat::gif, 32, 32, "teki(3)",
     "cab facing right"},
    {Picture::hito4, "hito4", "hito4.gif", PictureFormat::gif, 8, 17, "hito(4)",
     "passenger standing, first walking pose"},
    {Picture::hito5, "hito5", "hito5.gif", PictureFormat::gif, 8, 17, "hito(5)",
     "passenger, second walking pose"},
    {Picture::icon, "icon", "novaferry.ico", PictureFormat::ico, 32, 32, "Form1 icon",
     "the window and program icon"},
}};

constexpr const PictureInfo& pictureInfo(Picture picture) {
  return pictureTable[static_cast<std::size_t>(picture)];
}

static_assert(
    [] {
      for (std::size_t i = 0; i < pictureTable.size(); ++i) {
        if (static_cast<std::size_t>(pictureTable[i].picture) != i) {
          return false;
        }
      }
      return true;
    }(),
    "the picture table is in the order of Picture");

}  // namespace novaferry
