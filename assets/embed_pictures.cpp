// Build step: checks every picture file and writes it out twice as C++ arrays, as stored
// (for whoever decodes it alone) and decoded (for the desktop game, which then needs
// no image decoder), so that a missing or broken picture stops the build instead of the game.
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

// Reads one file whole as raw bytes. A file that cannot be opened is reported as missing, which
// stops the build.
std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("picture " + path + " is missing");
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The borrowed bytes and a read position for giflib's callback; the vector must outlive the GIF
// handle.
struct Reader {
  const std::vector<unsigned char>& bytes;
  std::size_t at = 0;
};

// Copies as many bytes as are left, up to length, and returns that count; 0 at the end lets giflib
// report a truncated file.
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
  if (frames != 1) {
    throw std::runtime_error("picture " + path + " is broken: it has " + std::to_string(frames) +
                             " frames instead of one");
  }
}

// Writes one named constexpr array into a stream that is already open. The caller writes the
// includes and the namespace around it.
void writeArray(std::ostream& out, const std::string& name,
                const std::vector<unsigned char>& bytes) {
  out << "constexpr unsigned char " << name << "[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out << (i % 16 == 0 ? "\n " : "") << ' ' << static_cast<unsigned>(bytes[i]) << ',';
  }
  out << "\n};\n";
}

// Closing flushes the stream. Because a stream's error state sticks, this one check catches every
// earlier failed write as well.
void close(std::ofstream& out, const std::string& path) {
  out.close();
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

// Emits one array per picture, named after its table entry, then an array of spans in table order
// that pictureBytes indexes by the enum's integer value. Entry p of files must belong to
// pictureTable entry p.
void writeBytes(const std::vector<std::vector<unsigned char>>& files, const std::string& path) {
  std::ofstream out(path);
  out << "// Generated at build time from the files under assets/.\n"
      << "#include \"assets/embedded_pictures.h\"\n\nnamespace {\n";
  for (std::size_t p = 0; p < files.size(); ++p) {
    writeArray(out, std::string(novaferry::pictureTable[p].name), files[p]);
  }
  out << "constexpr std::span<const unsigned char> all[] = {";
  for (const novaferry::PictureInfo& p : novaferry::pictureTable) {
    out << p.name << ", ";
  }
  out << "};\n}  // namespace\n\n"
      << "std::span<const unsigned char> novaferry::pictureBytes(Picture picture) {\n"
      << "  return all[static_cast<int>(picture)];\n}\n";
  close(out, path);
}

// Owning counterpart of DecodedPicture, kept until writeDecoded prints it as source.
struct Decoded {
  int bytesPerPixel;
  std::vector<unsigned char> pixels;
  std::vector<unsigned char> palette;
  int colourKey;
};

// The surface as the game is to see it, rows packed.
Decoded packed(SDL_Surface* surface) {
  // The colour key starts at -1 and stays there unless the surface has a palette and a key is set.
  Decoded d{surface->format->BytesPerPixel, {}, {}, -1};
  for (int y = 0; y < surface->h; ++y) {
    // Each row is copied without its padding, because pitch can exceed width times bytes per
    // pixel. With a pitch of 8, a 5-pixel row at one byte a pixel keeps only its first 5 bytes.
    const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
    d.pixels.insert(d.pixels.end(), row, row + surface->w * d.bytesPerPixel);
  }
  // Only an indexed surface has a palette. The ARGB icon keeps an empty palette and a colour key
  // of -1.
  if (const SDL_Palette* palette = surface->format->palette) {
    for (int i = 0; i < palette->ncolors; ++i) {
      d.palette.insert(d.palette.end(),
                       {palette->colors[i].r, palette->colors[i].g, palette->colors[i].b});
    }
    Uint32 key = 0;
    // SDL_GetColorKey returns 0 only when a key is set. For an indexed surface the key is a
    // palette index.
    if (SDL_GetColorKey(surface, &key) == 0) {
      d.colourKey = static_cast<int>(key);
    }
  }
  return d;
}

// Emits a _pixels and a _palette array for each picture, then the DecodedPicture table in
// pictureTable order, which decodedPicture indexes by the enum's integer value.
void writeDecoded(const std::vector<Decoded>& pictures, const std::string& path) {
  std::ofstream out(path);
  out << "// Generated at build time from the files under assets/.\n"
      << "#include \"assets/decoded_pictures.h\"\n\nnamespace {\n";
  for (std::size_t p = 0; p < pictures.size(); ++p) {
    const std::string name(novaferry::pictureTable[p].name);
    writeArray(out, name + "_pixels", pictures[p].pixels);
    writeArray(out, name + "_palette", pictures[p].palette);
  }
  out << "constexpr novaferry::DecodedPicture all[] = {\n";
  for (std::size_t p = 0; p < pictures.size(); ++p) {
    const std::string name(novaferry::pictureTable[p].name);
    out << "  {" << pictures[p].bytesPerPixel << ", " << name << "_pixels, "
        << (pictures[p].palette.empty() ? "{}" : name + "_palette") << ", " << pictures[p].colourKey
        << "},\n";
  }
  out << "};\n}  // namespace\n\n"
      << "novaferry::DecodedPicture novaferry::decodedPicture(Picture picture) {\n"
      << "  return all[static_cast<int>(picture)];\n}\n";
  close(out, path);
}

}  // namespace

// The exit status is 2 for wrong usage, 1 for any missing or broken picture or failed write, and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: novaferry-embed-pictures <assets folder> <bytes.cpp> <decoded.cpp>\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    std::vector<std::vector<unsigned char>> files;
    std::vector<Decoded> decoded;
    // Each picture is read, checked and decoded in pictureTable order, so index p of files and of
    // decoded matches table entry p; both writers rely on this.
    for (const novaferry::PictureInfo& p : novaferry::pictureTable) {
      const std::string path = folder + "/" + std::string(p.file);
      files.push_back(readFile(path));
      if (p.format == novaferry::PictureFormat::gif) {
        checkGifStructure(files.back(), path);
      }
      // get() lends the surface to packed, which copies everything it needs. The temporary Surface
      // frees the surface at the end of the statement.
      decoded.push_back(
          packed(novaferry::decodePicture(files.back(), p.format, path, p.width, p.height).get()));
    }
    // Both outputs are written only after every picture has passed, because any failure throws
    // before these calls.
    writeBytes(files, argv[2]);
    writeDecoded(decoded, argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "novaferry-embed-pictures: " << e.what() << "\n";
    // Both outputs are deleted, since a failure while writing the second could leave the first
    // complete but unmatched.
    std::remove(argv[2]);
    std::remove(argv[3]);
    return 1;
  }
  return 0;
}
