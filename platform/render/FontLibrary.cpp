#include "platform/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <climits>
#include <stdexcept>

#include "platform/render/FontNote.h"

namespace render {
namespace {

bool isArabic(char32_t c) { return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }

// One family for every script the app writes, asked for first so that the runs of a line match in
// weight and height: Noto Sans for Latin, Cyrillic and digits, its Arabic sibling for Arabic; any
// sans-serif font after them, for a machine without the Noto fonts.
constexpr const char* kFamilies = "Noto Sans,Noto Sans Arabic,sans-serif";

FcPattern* patternFor(char32_t codepoint, bool bold) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamilies));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcCharSet* charset = FcCharSetCreate();
  FcCharSetAddChar(charset, codepoint);
  FcPatternAddCharSet(pattern, FC_CHARSET, charset);
  FcCharSetDestroy(charset);
  if (isArabic(codepoint)) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ar"));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

bool hasCodepoint(FcPattern* font, char32_t codepoint) {
  FcCharSet* charset = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && FcCharSetHasChar(charset, codepoint);
}

FontFace faceOf(FcPattern* font) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return {};
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return {reinterpret_cast<const char*>(file), index};
}

void startSdlTtf() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

}  // namespace

FontLibrary::FontLibrary() {
  startSdlTtf();
  startFontconfig();
}

FontLibrary::FontLibrary(const FontNote& known) {
  startSdlTtf();
  // The character sets are parsed without fontconfig's configuration, which its start reads.
  for (const auto& [face, noted] : known.faces) {
    FcPattern* parsed = FcNameParse(reinterpret_cast<const FcChar8*>(noted.charset.c_str()));
    if (parsed == nullptr) continue;
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(parsed, FC_CHARSET, 0, &charset) == FcResultMatch) {
      knownFaces_[face] = {std::unique_ptr<FcCharSet, CharsetDeleter>(FcCharSetCopy(charset)),
                           std::pair{noted.bytes, noted.modifiedNanoseconds}};
    }
    FcPatternDestroy(parsed);
  }
  // A noted file of the noted size and time may still not be a font (a file written over, its time
  // set back): opened now, which its first text would do anyway, so that its letters are found
  // again rather than drawn blank for the whole run, and the next note holds what was found.
  std::erase_if(knownFaces_, [this](const auto& noted) {
    if (open(noted.first, kCheckedSize) != nullptr) return false;
    faults_.push_back("The font " + noted.first.file + " that the font note names cannot be opened as a font (" + TTF_GetError() +
                      "); its letters are looked up again");
    return true;
  });
  for (const auto& [letter, face] : known.letters) {
    if (face.file.empty() || knownFaces_.contains(face)) faceByCodepoint_.emplace(letter, face);
  }
  trustsNote_ = !faceByCodepoint_.empty();
  if (!trustsNote_) startFontconfig();
}

std::vector<std::string> FontLibrary::takeFaults() { return std::exchange(faults_, {}); }

void FontLibrary::startFontconfig() {
  if (!fontconfig_) fontconfig_.emplace();
}

FontLibrary::~FontLibrary() {
  open_.clear();
}

const FontFace& FontLibrary::faceFor(char32_t codepoint, bool bold) {
  const auto key = std::pair{codepoint, bold};
  if (const auto found = faceByCodepoint_.find(key); found != faceByCodepoint_.end()) return found->second;
  startFontconfig();
  FcPattern* pattern = patternFor(codepoint, bold);
  FcResult result = FcResultNoMatch;
  FontFace chosen;
  // The sorted list is the best match first, then every other font by closeness; the first one
  // whose character set has the code point draws it.
  FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  if (fonts == nullptr || fonts->nfont == 0) foundNoFont_ = true;
  if (fonts != nullptr) {
    for (int i = 0; i < fonts->nfont; ++i) {
      if (hasCodepoint(fonts->fonts[i], codepoint)) {
        chosen = faceOf(fonts->fonts[i]);
        rememberCharset(chosen, fonts->fonts[i]);
        break;
      }
    }
    FcFontSetDestroy(fonts);
  }
  FcPatternDestroy(pattern);
  return faceByCodepoint_.emplace(key, chosen).first->second;
}

// The character set that fontconfig's cache holds for the face, so that covers() need not read the
// font file to learn it.
void FontLibrary::rememberCharset(const FontFace& face, FcPattern* font) {
  if (face.file.empty() || knownFaces_.contains(face)) return;
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return;
  learn(face, FcCharSetCopy(charset));
}

void FontLibrary::learn(const FontFace& face, FcCharSet* charset) {
  knownFaces_[face] = {std::unique_ptr<FcCharSet, CharsetDeleter>(charset), faceFileStamp(face.file)};
}

bool FontLibrary::covers(const FontFace& face, char32_t codepoint) {
  if (face.file.empty()) return false;
  auto found = knownFaces_.find(face);
  if (found == knownFaces_.end()) {
    startFontconfig();
    FcCharSet* charset = nullptr;
    int count = 0;
    FcPattern* query = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.file.c_str()), face.index, nullptr, &count);
    if (query != nullptr) {
      FcCharSet* inFile = nullptr;
      if (FcPatternGetCharSet(query, FC_CHARSET, 0, &inFile) == FcResultMatch) charset = FcCharSetCopy(inFile);
      FcPatternDestroy(query);
    }
    learn(face, charset);
    found = knownFaces_.find(face);
  }
  return found->second.charset != nullptr && FcCharSetHasChar(found->second.charset.get(), codepoint);
}

TTF_Font* FontLibrary::open(const FontFace& face, int pixelSize) {
  const auto key = std::tuple{face, pixelSize};
  if (const auto found = open_.find(key); found != open_.end()) return found->second.get();
  auto file = files_.find(face.file);
  if (file == files_.end()) {
    std::size_t size = 0;
    SdlMemory bytes(SDL_LoadFile(face.file.c_str(), &size));
    file = files_.emplace(face.file, FontFile{std::move(bytes), size}).first;
  }
  FontHandle font;
  if (const FontFile& read = file->second; read.bytes && read.size <= static_cast<std::size_t>(INT_MAX)) {
    font.reset(TTF_OpenFontIndexRW(SDL_RWFromConstMem(read.bytes.get(), static_cast<int>(read.size)), 1, pixelSize,
                                   face.index));
  }
  return open_.emplace(key, std::move(font)).first->second.get();
}

FontNote FontLibrary::note() const {
  FontNote note;
  for (const auto& [letter, face] : faceByCodepoint_) {
    if (face.file.empty()) {
      note.letters.emplace(letter, face);
      continue;
    }
    auto noted = note.faces.find(face);
    if (noted == note.faces.end()) {
      const auto known = knownFaces_.find(face);
      if (known == knownFaces_.end() || known->second.charset == nullptr || !known->second.stamp) continue;
      FcPattern* only = FcPatternCreate();
      FcPatternAddCharSet(only, FC_CHARSET, known->second.charset.get());
      FcChar8* text = FcNameUnparse(only);
      FcPatternDestroy(only);
      if (text == nullptr) continue;
      const auto [bytes, modified] = *known->second.stamp;
      noted = note.faces.emplace(face, NotedFace{reinterpret_cast<const char*>(text), bytes, modified}).first;
      FcStrFree(text);
    }
    note.letters.emplace(letter, face);
  }
  return note;
}

}  // namespace render
