// Build step: checks one picture file and writes it out as a C++ byte array, so that a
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

using novaferry::PictureFormat;

// Reads the whole file as raw bytes. A file that cannot be opened is reported as missing.
std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("picture " + path + " is missing");
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The cursor giflib reads through. The bytes are borrowed, so the vector must outlive the GIF
// handle; reading starts at byte 0.
struct Reader {
  const std::vector<unsigned char>& bytes;
  std::size_t at = 0;
};

// giflib's input callback copies up to length bytes from the cursor and returns how many it
// copied. At the end of the file it returns fewer, down to 0, which giflib treats as a short read.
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
  // The error code and frame count are copied out before DGifCloseFile frees the handle that holds
  // them.
  const bool read = DGifSlurp(gif) == GIF_OK;
  const int readError = gif->Error;
  const int frames = gif->ImageCount;
  DGifCloseFile(gif, &error);
  if (!read) {
    throw std::runtime_error("picture " + path + " is broken: " + GifErrorString(readError));
  }
  // An animated GIF fails here even though it reads cleanly; three frames gives "it has 3 frames
  // instead of one".
  if (frames != 1) {
    throw std::runtime_error("picture " + path + " is broken: it has " + std::to_string(frames) +
                             " frames instead of one");
  }
}

// Writes a source file that defines novaferry::embedded::<symbol> as a span over an array in an
// anonymous namespace. The source path appears only in the header comment.
void writeArray(const std::vector<unsigned char>& bytes, const std::string& symbol,
                const std::string& source, const std::string& path) {
  std::ofstream out(path);
  out << "// Generated at build time from " << source << ".\n"
      << "#include \"assets/embedded_pictures.h\"\n\nnamespace {\nconstexpr unsigned char bytes[] "
         "= {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Sixteen bytes go on each line, each written as a decimal number and a comma, so bytes 255
    // and 0 become " 255, 0,".
    out << (i % 16 == 0 ? "\n " : "") << ' ' << static_cast<unsigned>(bytes[i]) << ',';
  }
  out << "\n};\n}  // namespace\n\nconst std::span<const unsigned char> novaferry::embedded::"
      << symbol << "{bytes};\n";
  out.close();
  // The check comes after close, so a failure to flush the last bytes is caught too.
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The exit status is 2 for wrong usage, 1 for a missing or broken picture or a failed write, and
  // 0 otherwise.
  if (argc != 6) {
    std::cerr
        << "usage: novaferry-embed-picture <picture> <symbol> <width> <height> <output.cpp>\n";
    return 2;
  }
  const std::string path = argv[1];
  try {
    const auto bytes = readFile(path);
    // The format is chosen by the file's ending alone; any name not ending in .gif is decoded as
    // an icon.
    const bool gif = path.ends_with(".gif");
    if (gif) {
      checkGifStructure(bytes, path);
    }
    // The picture is decoded only to check it. The surface is dropped, and the file's own bytes
    // are written. A width or height that is not a number makes std::stoi throw, which ends in the
    // same error path.
    novaferry::decodePicture(bytes, gif ? PictureFormat::gif : PictureFormat::ico, path,
                             std::stoi(argv[3]), std::stoi(argv[4]));
    writeArray(bytes, argv[2], path, argv[5]);
  } catch (const std::exception& e) {
    std::cerr << "novaferry-embed-picture: " << e.what() << "\n";
    // Deletes any partial or earlier output, so no file is left at the output path after a
    // failure.
    std::remove(argv[5]);
    return 1;
  }
  return 0;
}
