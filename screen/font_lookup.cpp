/*
 * Picks the game's fonts through fontconfig: one face that shows printable ASCII for the window,
 * and one that also shows every character of the title text, each the first scalable face in
 * fontconfig's sans-serif order. For the title family it then asks for bold, italic and bold
 * italic faces, keeping a real face only when it is of the same family, shows ASCII and is not
 * itself emboldened or slanted by fontconfig; otherwise the plain file is marked for synthetic
 * style. Each fontconfig object is owned by a unique_ptr with its destroy function, and a null one
 * is taken as want of memory.
 */
#include "screen/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <new>
#include <stdexcept>

#include "screen/resource_shortage.h"

namespace novaferry {
namespace {

struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;
using CharSet = std::unique_ptr<FcCharSet, CharSetDeleter>;

// Fontconfig makes no object only for want of memory.
template <typename Object>
Object made(Object object) {
  if (!object) {
    throw std::bad_alloc();
  }
  return object;
}

// Somewhat more than fontconfig takes to read its configuration and caches.
constexpr std::size_t fontconfigNeeds = 2u << 20;

constexpr const char* missingFont =
    "no installed font shows the halfwidth brackets, middle dots and arrows of the title screen; "
    "install one, for example with: apt-get install fonts-vlgothic";

// Latin letters, digits and signs, and the characters of `text`.
CharSet charactersOf(std::string_view text) {
  CharSet set = made(CharSet(FcCharSetCreate()));
  // Printable ASCII, 0x20 to 0x7E; with an empty `text` this is the whole set, which is how the
  // Latin set is made.
  for (FcChar32 c = 0x20; c < 0x7F; ++c) {
    FcCharSetAddChar(set.get(), c);
  }
  const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
  int left = static_cast<int>(text.size());
  while (left > 0) {
    FcChar32 c = 0;
    // The return value is the number of bytes decoded; zero or less means malformed UTF-8, and
    // nothing after that point is added.
    const int length = FcUtf8ToUcs4(bytes, &c, left);
    if (length <= 0) {
      break;
    }
    FcCharSetAddChar(set.get(), c);
    bytes += length;
    left -= length;
  }
  return set;
}

Pattern prepared(Pattern pattern, FcConfig* config) {
  // The configuration's rules, then fontconfig's defaults, as a pattern needs before FcFontSort or
  // FcFontMatch.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

bool covers(const FcPattern* font, const FcCharSet* needed) {
  FcCharSet* has = nullptr;
  FcBool outline = FcFalse;
  // A face counts only when it reports both its character set and its outline flag, is scalable,
  // and has every needed character.
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch &&
         FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline &&
         FcCharSetIsSubset(needed, has);
}

FontFile fileOf(const FcPattern* font) {
  FcChar8* path = nullptr;
  int index = 0;
  FcPatternGetString(font, FC_FILE, 0, &path);
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(path), index};
}

struct Found {
  FontFile file;
  std::string family;
};

Found firstCovering(FcConfig* config, const FcCharSet* needed) {
  Pattern pattern = made(Pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"))));
  pattern = prepared(std::move(pattern), config);
  FcResult result = FcResultNoMatch;
  // FcFalse leaves untrimmed the fonts that add no coverage to earlier ones; coverage is decided
  // by `covers` in the loop.
  const FontSet sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
  if (sorted) {
    for (int i = 0; i < sorted->nfont; ++i) {
      const FcPattern* font = sorted->fonts[i];
      FcChar8* family = nullptr;
      if (covers(font, needed) &&
          FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch) {
        return Found{fileOf(font), reinterpret_cast<const char*>(family)};
      }
    }
  }
  // Reached when the sort failed or no face covers the set; a detected resource shortage is named
  // in preference to the install advice.
  throw std::runtime_error(resourceShortage().value_or(missingFont));
}

bool isOfFamily(const FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (family == reinterpret_cast<const char*>(name)) {
      return true;
    }
  }
  return false;
}

// Whether fontconfig asks for the face to be drawn emboldened or slanted,
// as it does where the family has no such face of its own.
bool askedToEmbolden(const FcPattern* font) {
  FcBool embolden = FcFalse;
  return FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden;
}

bool askedToSlant(const FcPattern* font) {
  FcMatrix* matrix = nullptr;
  // A nonzero xy entry shears the glyphs, which is how a roman face is slanted.
  return FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix->xy != 0;
}

// The family's own face for the style where it has one that shows Latin text.
StyledFace styled(FcConfig* config, const Found& plain, const FcCharSet* latin, bool bold,
                  bool italic) {
  Pattern pattern = made(Pattern(FcPatternCreate()));
  FcPatternAddString(pattern.get(), FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(plain.family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  pattern = prepared(std::move(pattern), config);
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config, pattern.get(), &result));
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  // The plain file with both styles synthetic when fontconfig substituted another family, the face
  // lacks ASCII, or weight or slant is unreported.
  if (!match || !isOfFamily(match.get(), plain.family) || !covers(match.get(), latin) ||
      FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch ||
      FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant) != FcResultMatch) {
    return StyledFace{plain.file, bold, italic};
  }
  // A weight of bold or more is the family's own bold only when fontconfig is not asking to
  // embolden it.
  const bool ownBold = weight >= FC_WEIGHT_BOLD && !askedToEmbolden(match.get());
  const bool ownItalic = slant != FC_SLANT_ROMAN && !askedToSlant(match.get());
  // A face bolder or more slanted than asked, such as a bold face returned for italic, would add a
  // style not wanted, so the plain face is used.
  if ((ownBold && !bold) || (ownItalic && !italic)) {
    return StyledFace{plain.file, bold, italic};
  }
  // Example: asked for bold italic and given a real bold face without italic, this yields that
  // face's file with only syntheticItalic set.
  return StyledFace{fileOf(match.get()), bold && !ownBold, italic && !ownItalic};
}

}  // namespace

const StyledFace& TitleFaces::style(bool isBold, bool isItalic) const {
  if (isBold) {
    return isItalic ? boldItalic : bold;
  }
  return isItalic ? italic : plain;
}

FontFaces lookUpFonts(std::string_view titleText) {
  // Fontconfig goes on with what it could read when memory runs out while it
  // reads its configuration, and may then crash on it: it is not started
  // without some room to spare.
  if (!memoryToSpare(fontconfigNeeds)) {
    throw std::bad_alloc();
  }
  const Config config(FcInitLoadConfigAndFonts());
  if (!config) {
    throw std::runtime_error(resourceShortage().value_or(
        "fontconfig could not load its configuration; install it with: apt-get install "
        "fontconfig"));
  }
  const CharSet latin = charactersOf("");
  const CharSet titleCharacters = charactersOf(titleText);
  // The window needs only ASCII while the title also needs its own text, so the two may resolve to
  // different families.
  const Found window = firstCovering(config.get(), latin.get());
  const Found title = firstCovering(config.get(), titleCharacters.get());
  return FontFaces{
      window.file,
      TitleFaces{
          StyledFace{title.file},
          styled(config.get(), title, latin.get(), true, false),
          styled(config.get(), title, latin.get(), false, true),
          styled(config.get(), title, latin.get(), true, true),
      },
  };
}

}  // namespace novaferry
