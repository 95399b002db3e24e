// Build step: checks every picture file and writes them out as C++ byte arrays, so that a
// missing or broken picture stops the build instead of the game.
#include <gif_lib.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/decode_picture.h"

namespace {

std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("picture " + path + " is missing");
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Reader {
  const std::vector<unsigned char>& bytes;
  std::size_t at = 0;
};

int readBytes(GifFileType* gif, GifByteType* to, int length) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  int n = 0;
  for (; n < length && reader->at < reader->bytes.size(); ++n) {
    to[n] = reader->bytes[reader->at++];
  }
  return n;
}

// SDL2_image shows what it can of a damaged GIF; giflib reads the whole file strictly.
void checkGifStructure(const std::vector<unsigned char>& bytes, const std::string& path) {
  Reader reader{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, readBytes, &error);
  if (gif == nullptr) {
    throw std::runtime_error("picture " + path + " is broken: " + GifErrorString(error));
  }
  const bool read = DGifSlurp(gif) == GIF_OK;
  const int readError = gif->Error;
  const int frames = gif->ImageCount;
  DGifCloseFile(gif, &error);
  if (!read) {
    throw std::runtime_error("picture " + path + " is broken: " + GifErrorString(readError));
  }
  if (frames != 1) {
    throw std::runtime_error("picture " + path + " is broken: it has " + std::to_string(frames) +
                             " frames instead of one");
  }
}

void writeArrays(const std::vector<std::vector<unsigned char>>& files, const std::string& path) {
  std::ofstream out(path);
  out << "// Generated at build time from the files under assets/.\n"
      << "#include \"assets/embedded_pictures.h\"\n\nnamespace {\n";
  for (std::size_t p = 0; p < files.size(); ++p) {
    out << "constexpr unsigned char " << novaferry::pictureTable[p].name << "[] = {";
    for (std::size_t i = 0; i < files[p].size(); ++i) {
      out << (i % 16 == 0 ? "\n " : "") << ' ' << static_cast<unsigned>(files[p][i]) << ',';
    }
    out << "\n};\n";
  }
  out << "constexpr std::span<const unsigned char> all[] = {";
  for (const novaferry::PictureInfo& p : novaferry::pictureTable) {
    out << p.name << ", ";
  }
  out << "};\n}  // namespace\n\n"
      << "std::span<const unsigned char> novaferry::pictureBytes(Picture picture) {\n"
      << "  return all[static_cast<int>(picture)];\n}\n";
  out.close();
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: novaferry-embed-pictures <assets folder> <output.cpp>\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    std::vector<std::vector<unsigned char>> files;
    for (const novaferry::PictureInfo& p : novaferry::pictureTable) {
      const std::string path = folder + "/" + std::string(p.file);
      files.push_back(readFile(path));
      if (p.format == novaferry::PictureFormat::gif) {
        checkGifStructure(files.back(), path);
      }
      novaferry::decodePicture(files.back(), p.format, path, p.width, p.height);
    }
    writeArrays(files, argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "novaferry-embed-pictures: " << e.what() << "\n";
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
