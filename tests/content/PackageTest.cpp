// The content the app hands to the game: the four add-on packages as the build zipped them and the
// five character skins. The game turns a faulty package away or imports half of it without saying
// why, so the format rules an import rests on are checked here, each shown to catch its fault.
#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/ModConfig.h"

namespace {

using nlohmann::json;
using Files = std::map<std::string, std::string>;
using Problems = std::vector<std::string>;

const std::filesystem::path kBuiltAssets{MODCATALOG_BUILT_ASSETS};
const std::filesystem::path kSkins{MODCATALOG_SKINS_DIR};

// ---- Reading a package --------------------------------------------------------------------------

struct Package {
  std::string fileName;
  Files files;  // every file entry by its path inside the zip; folder entries are left out

  bool isAddon() const { return fileName.ends_with(".mcaddon"); }
};

std::optional<Package> readPackage(const std::filesystem::path& path, std::string& error) {
  int code = 0;
  zip_t* opened = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (opened == nullptr) {
    zip_error_t detail;
    zip_error_init_with_code(&detail, code);
    error = path.string() + ": " + zip_error_strerror(&detail);
    zip_error_fini(&detail);
    return std::nullopt;
  }
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(opened, &zip_discard);
  Package package{path.filename().string(), {}};
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const auto entry = static_cast<zip_uint64_t>(index);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), entry, 0, &stat) != 0 || stat.name == nullptr) {
      error = path.string() + ": entry " + std::to_string(index) + " cannot be read";
      return std::nullopt;
    }
    std::string name = stat.name;
    if (name.ends_with('/')) continue;
    std::string data(static_cast<std::size_t>(stat.size), '\0');
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry, 0), &zip_fclose);
    if (!file || zip_fread(file.get(), data.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
      error = path.string() + ": " + name + " does not unpack";
      return std::nullopt;
    }
    package.files.emplace(std::move(name), std::move(data));
  }
  return package;
}

// ---- PNG ------------------------------------------------------------------------------------------

struct Png {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bitDepth = 0;
  int colourType = 0;
  int interlace = 0;
  std::vector<std::uint8_t> rgba;  // unfiltered, when the file is 8-bit RGBA and decodes
};

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

bool inflateAll(const std::string& compressed, std::size_t expected, std::vector<std::uint8_t>& out) {
  // One byte of room past the expected size tells a stream that is too long from one that fits.
  out.assign(expected + 1, 0);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const std::size_t produced = stream.total_out;
  inflateEnd(&stream);
  out.resize(produced);
  return result == Z_STREAM_END;
}

std::uint8_t paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = std::abs(estimate - left);
  const int toUp = std::abs(estimate - up);
  const int toUpLeft = std::abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Reads the chunk structure of any PNG; the pixels are decoded only for non-interlaced 8-bit RGBA,
// the form every picture of the packages and skins is drawn in.
Png readPng(const std::string& bytes, Problems& problems) {
  Png png;
  static const std::string signature{"\x89PNG\r\n\x1a\n", 8};
  if (bytes.compare(0, signature.size(), signature) != 0) {
    problems.push_back("no PNG signature");
    return png;
  }
  std::string idat;
  bool sawHeader = false;
  bool sawEnd = false;
  for (std::size_t at = signature.size(); at < bytes.size();) {
    if (sawEnd) {
      problems.push_back("data after IEND");
      break;
    }
    if (at + 12 > bytes.size()) {
      problems.push_back("a chunk is cut off");
      return png;
    }
    const std::uint32_t length = bigEndian(bytes, at);
    const std::string kind = bytes.substr(at + 4, 4);
    if (at + 12 + length > bytes.size()) {
      problems.push_back("chunk " + kind + " is cut off");
      return png;
    }
    const std::string body = bytes.substr(at + 8, length);
    const auto crc =
        static_cast<std::uint32_t>(crc32(crc32(0, reinterpret_cast<const Bytef*>(kind.data()), 4),
                                         reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    if (crc != bigEndian(bytes, at + 8 + length)) problems.push_back("chunk " + kind + " has a wrong CRC");
    if (!sawHeader && kind != "IHDR") problems.push_back("the first chunk is " + kind + ", not IHDR");
    if (kind == "IHDR") {
      if (length != 13) {
        problems.push_back("IHDR is not 13 bytes");
        return png;
      }
      sawHeader = true;
      png.width = bigEndian(body, 0);
      png.height = bigEndian(body, 4);
      png.bitDepth = static_cast<std::uint8_t>(body[8]);
      png.colourType = static_cast<std::uint8_t>(body[9]);
      png.interlace = static_cast<std::uint8_t>(body[12]);
    } else if (kind == "IDAT") {
      idat += body;
    } else if (kind == "IEND") {
      sawEnd = true;
    }
    at += 12 + length;
  }
  if (!sawHeader) return png;
  if (!sawEnd) problems.push_back("no IEND chunk");
  if (idat.empty()) problems.push_back("no IDAT chunk");
  if (png.bitDepth != 8 || png.colourType != 6 || png.interlace != 0 || png.width == 0 || png.height == 0 ||
      idat.empty()) {
    return png;
  }
  const std::size_t stride = std::size_t{png.width} * 4;
  const std::size_t expected = std::size_t{png.height} * (stride + 1);
  std::vector<std::uint8_t> raw;
  if (!inflateAll(idat, expected, raw) || raw.size() != expected) {
    problems.push_back("the image data decodes to " + std::to_string(raw.size()) + " bytes, not " +
                       std::to_string(expected));
    return png;
  }
  png.rgba.assign(std::size_t{png.height} * stride, 0);
  for (std::size_t y = 0; y < png.height; ++y) {
    const std::uint8_t filter = raw[y * (stride + 1)];
    if (filter > 4) {
      problems.push_back("row " + std::to_string(y) + " has filter type " + std::to_string(filter));
      png.rgba.clear();
      return png;
    }
    const std::uint8_t* in = &raw[y * (stride + 1) + 1];
    std::uint8_t* row = &png.rgba[y * stride];
    const std::uint8_t* above = y > 0 ? row - stride : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      const int left = i >= 4 ? row[i - 4] : 0;
      const int up = above ? above[i] : 0;
      const int upLeft = above && i >= 4 ? above[i - 4] : 0;
      int predictor = 0;
      if (filter == 1) predictor = left;
      if (filter == 2) predictor = up;
      if (filter == 3) predictor = (left + up) / 2;
      if (filter == 4) predictor = paeth(left, up, upLeft);
      row[i] = static_cast<std::uint8_t>(in[i] + predictor);
    }
  }
  return png;
}

// ---- Skins ----------------------------------------------------------------------------------------

struct Rect {
  int x, y, w, h;
};

// The faces of a w x h x d box whose UV origin is (u, v): top, bottom, right, front, left, back.
std::array<Rect, 6> boxFaces(int u, int v, int w, int h, int d) {
  return {{{u + d, v, w, d},
           {u + d + w, v, w, d},
           {u, v + d, d, h},
           {u + d, v + d, w, h},
           {u + d + w, v + d, d, h},
           {u + 2 * d + w, v + d, w, h}}};
}

struct SkinPart {
  const char* name;
  int u, v, w, h, d;
};

// The base layer of the 64 x 64 layout; the game draws no backing behind it, so a clear pixel
// there is a hole straight through the character.
constexpr std::array<SkinPart, 6> kSkinBaseParts{{{"head", 0, 0, 8, 8, 8},
                                                  {"body", 16, 16, 8, 12, 4},
                                                  {"right arm", 40, 16, 4, 12, 4},
                                                  {"left arm", 32, 48, 4, 12, 4},
                                                  {"right leg", 0, 16, 4, 12, 4},
                                                  {"left leg", 16, 48, 4, 12, 4}}};

Problems skinProblems(const std::string& bytes) {
  Problems problems;
  const Png png = readPng(bytes, problems);
  if (png.width != 64 || png.height != 64) {
    problems.push_back("the skin is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                       ", not 64 x 64");
  }
  if (png.bitDepth != 8) problems.push_back("bit depth " + std::to_string(png.bitDepth) + ", not 8");
  if (png.colourType != 6) problems.push_back("colour type " + std::to_string(png.colourType) + ", not 6 (RGBA)");
  if (png.interlace != 0) problems.push_back("the skin is interlaced");
  if (!problems.empty() || png.rgba.empty()) return problems;
  for (const SkinPart& part : kSkinBaseParts) {
    int holes = 0;
    for (const Rect& face : boxFaces(part.u, part.v, part.w, part.h, part.d)) {
      for (int y = face.y; y < face.y + face.h; ++y) {
        for (int x = face.x; x < face.x + face.w; ++x) {
          if (png.rgba[static_cast<std::size_t>((y * 64 + x) * 4 + 3)] != 255) ++holes;
        }
      }
    }
    if (holes > 0)
      problems.push_back(std::string(part.name) + " has " + std::to_string(holes) + " pixels that are not opaque");
  }
  return problems;
}

// ---- Validating packages ----------------------------------------------------------------------

// A package is outside input: any field may be missing or of another type, and a check must say so
// rather than stop at the first surprise. These read a field or give an empty value.
const json& field(const json& value, const std::string& key) {
  static const json missing;
  if (!value.is_object()) return missing;
  const auto found = value.find(key);
  return found == value.end() ? missing : *found;
}

std::string text(const json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

std::string textAt(const json& value, const std::string& key) { return text(field(value, key)); }

// Iterating a non-array gives nothing, where nlohmann would walk an object's values.
const json& list(const json& value) {
  static const json empty = json::array();
  return value.is_array() ? value : empty;
}

const std::regex kUuid{"^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"};

bool isVersion(const json& value) {
  return value.is_array() && value.size() == 3 &&
         std::all_of(value.begin(), value.end(), [](const json& n) { return n.is_number_unsigned(); });
}

bool isUuid(const json& value) { return value.is_string() && std::regex_match(value.get<std::string>(), kUuid); }

std::string lower(std::string value) {
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return value;
}

struct Pack {
  std::string root;  // "" or "folder/"
  json manifest;
  bool behaviour = false;
};

json parsed(const Files& files, const std::string& path) {
  const auto found = files.find(path);
  if (found == files.end()) return json();
  json value = json::parse(found->second, nullptr, false);
  return value.is_discarded() ? json() : value;
}

// The pack roots of a package by its kind: the zip's root for a .mcpack, the two top-level folders for
// a .mcaddon.
std::vector<std::string> packRoots(const Package& package, Problems& problems) {
  if (!package.isAddon()) {
    if (!package.files.contains("manifest.json")) problems.push_back("a .mcpack needs manifest.json at the zip's root");
    return {""};
  }
  std::set<std::string> folders;
  for (const auto& [path, data] : package.files) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
      problems.push_back("a .mcaddon holds only pack folders, but " + path + " is at the zip's root");
    } else {
      folders.insert(path.substr(0, slash + 1));
    }
  }
  if (folders.size() != 2) {
    problems.push_back("a .mcaddon holds two packs (behaviour and resources), this one " +
                       std::to_string(folders.size()));
  }
  return {folders.begin(), folders.end()};
}

void checkManifest(const std::string& where, const json& manifest, Pack& pack, Problems& problems) {
  if (field(manifest, "format_version") != 2) problems.push_back(where + ": format_version is not 2");
  const json& header = field(manifest, "header");
  for (const char* name : {"name", "description"}) {
    if (textAt(header, name).empty()) problems.push_back(where + ": header." + name + " is missing or empty");
  }
  if (!isUuid(field(header, "uuid"))) problems.push_back(where + ": header.uuid is not a uuid");
  for (const char* name : {"version", "min_engine_version"}) {
    if (!isVersion(field(header, name))) problems.push_back(where + ": header." + name + " is not [a, b, c]");
  }
  const json& modules = list(field(manifest, "modules"));
  if (modules.empty()) problems.push_back(where + ": no modules");
  std::set<std::string> types;
  for (const json& module : modules) {
    const std::string type = textAt(module, "type");
    if (type != "data" && type != "resources" && type != "script")
      problems.push_back(where + ": module type '" + type + "' is neither data, script nor resources");
    if (type == "script" && textAt(module, "language") != "javascript")
      problems.push_back(where + ": a script module's language is not javascript");
    types.insert(type);
    if (!isUuid(field(module, "uuid"))) problems.push_back(where + ": a module's uuid is not a uuid");
    if (!isVersion(field(module, "version"))) problems.push_back(where + ": a module's version is not [a, b, c]");
  }
  if (types.contains("resources") && types.size() > 1)
    problems.push_back(where + ": mixes resources with data or script modules in one pack");
  if (types.contains("script") && !types.contains("data"))
    problems.push_back(where + ": a script module without the data module of a behaviour pack");
  pack.behaviour = types.contains("data");
}

// The texture short names a block's materials or an item's icon use, in its components and in those
// of each of its permutations.
std::vector<std::string> textureNamesIn(const json& definition, const std::string& component) {
  std::vector<std::string> names;
  auto scan = [&](const json& components) {
    const json& value = field(components, component);
    if (component == "minecraft:material_instances") {
      if (!value.is_object()) return;
      for (const auto& [instance, material] : value.items()) {
        if (!textAt(material, "texture").empty()) names.push_back(textAt(material, "texture"));
      }
    } else if (value.is_string()) {
      names.push_back(text(value));
    } else if (!textAt(value, "texture").empty()) {
      names.push_back(textAt(value, "texture"));
    } else if (!textAt(field(value, "textures"), "default").empty()) {
      names.push_back(textAt(field(value, "textures"), "default"));
    }
  };
  scan(field(definition, "components"));
  for (const json& permutation : list(field(definition, "permutations"))) scan(field(permutation, "components"));
  return names;
}

std::vector<std::string> texturePaths(const json& atlas) {
  std::vector<std::string> paths;
  auto take = [&](const json& entry) {
    const std::string path = entry.is_string() ? text(entry) : textAt(entry, "path");
    if (!path.empty()) paths.push_back(path);
  };
  const json& data = field(atlas, "texture_data");
  if (!data.is_object()) return paths;
  for (const auto& [name, entry] : data.items()) {
    const json& textures = field(entry, "textures");
    if (textures.is_array()) {
      for (const json& one : textures) take(one);
    } else if (field(textures, "variations").is_array()) {
      for (const json& one : field(textures, "variations")) take(one);
    } else {
      take(textures);
    }
  }
  return paths;
}

std::set<std::string> atlasNames(const json& atlas) {
  std::set<std::string> names;
  const json& data = field(atlas, "texture_data");
  if (data.is_object()) {
    for (const auto& [name, entry] : data.items()) names.insert(name);
  }
  return names;
}

std::set<std::string> filesUnder(const Package& package, const std::string& folder, const std::string& suffix) {
  std::set<std::string> found;
  for (const auto& [path, data] : package.files) {
    if (path.starts_with(folder) && path.ends_with(suffix)) found.insert(path);
  }
  return found;
}

std::set<std::string> itemNamesInRecipe(const json& recipe) {
  std::set<std::string> items;
  auto take = [&](const json& entry) {
    const std::string item = entry.is_string() ? text(entry) : textAt(entry, "item");
    if (!item.empty()) items.insert(item);
  };
  const json& key = field(recipe, "key");
  if (key.is_object()) {
    for (const auto& [symbol, entry] : key.items()) take(entry);
  }
  for (const json& entry : list(field(recipe, "ingredients"))) take(entry);
  const json& result = field(recipe, "result");
  if (result.is_array()) {
    for (const json& entry : result) take(entry);
  } else {
    take(result);
  }
  return items;
}

const std::set<std::string> kGameCraftingTags{"crafting_table", "stonecutter",   "furnace",
                                              "blast_furnace",  "smoker",        "campfire",
                                              "soul_campfire",  "brewing_stand", "smithing_table"};

// What a behaviour pack's recipes may use: what it defines itself, and the crafting stations of its
// blocks besides the game's own.
void checkRecipes(const Package& package, const Pack& pack, Problems& problems) {
  std::set<std::string> defined;
  std::set<std::string> stations = kGameCraftingTags;
  for (const char* folder : {"blocks/", "items/"}) {
    for (const std::string& path : filesUnder(package, pack.root + folder, ".json")) {
      const json file = parsed(package.files, path);
      for (const char* kind : {"minecraft:block", "minecraft:item"}) {
        const json& definition = field(file, kind);
        if (definition.is_null()) continue;
        const std::string identifier = textAt(field(definition, "description"), "identifier");
        if (identifier.empty()) problems.push_back(path + ": no description.identifier");
        defined.insert(identifier);
        const json& table = field(field(definition, "components"), "minecraft:crafting_table");
        for (const json& tag : list(field(table, "crafting_tags"))) stations.insert(text(tag));
      }
    }
  }
  for (const std::string& path : filesUnder(package, pack.root + "recipes/", ".json")) {
    const json file = parsed(package.files, path);
    if (!file.is_object()) continue;
    for (const auto& [kind, recipe] : file.items()) {
      if (!kind.starts_with("minecraft:recipe_")) continue;
      if (textAt(field(recipe, "description"), "identifier").empty())
        problems.push_back(path + ": the recipe has no identifier");
      for (const json& tag : list(field(recipe, "tags"))) {
        if (!stations.contains(text(tag))) problems.push_back(path + ": no crafting station has the tag " + text(tag));
      }
      for (const std::string& item : itemNamesInRecipe(recipe)) {
        if (!item.starts_with("minecraft:") && !defined.contains(item)) {
          problems.push_back(path + ": uses " + item + ", which the pack does not define");
        }
      }
    }
  }
}

// The behaviour pack of an add-on names textures and models that only its resource pack has.
void checkAddonReferences(const Package& package, const Pack& behaviour, const Pack& resources, Problems& problems) {
  const std::set<std::string> terrain =
      atlasNames(parsed(package.files, resources.root + "textures/terrain_texture.json"));
  const std::set<std::string> items = atlasNames(parsed(package.files, resources.root + "textures/item_texture.json"));
  std::set<std::string> geometries;
  for (const std::string& path : filesUnder(package, resources.root + "models/", ".json")) {
    const json model = parsed(package.files, path);
    for (const json& geometry : list(field(model, "minecraft:geometry"))) {
      geometries.insert(textAt(field(geometry, "description"), "identifier"));
    }
  }
  for (const std::string& path : filesUnder(package, behaviour.root + "blocks/", ".json")) {
    const json block = field(parsed(package.files, path), "minecraft:block");
    for (const std::string& name : textureNamesIn(block, "minecraft:material_instances")) {
      if (!terrain.contains(name)) problems.push_back(path + ": texture " + name + " is not in terrain_texture.json");
    }
    const json& geometry = field(field(block, "components"), "minecraft:geometry");
    const std::string id = geometry.is_object() ? textAt(geometry, "identifier") : text(geometry);
    if (!id.empty() && !id.starts_with("minecraft:") && !geometries.contains(id)) {
      problems.push_back(path + ": geometry " + id + " is not in the resource pack's models");
    }
  }
  for (const std::string& path : filesUnder(package, behaviour.root + "items/", ".json")) {
    const json item = field(parsed(package.files, path), "minecraft:item");
    for (const std::string& name : textureNamesIn(item, "minecraft:icon")) {
      if (!items.contains(name)) problems.push_back(path + ": icon " + name + " is not in item_texture.json");
    }
  }
  const json& header = field(resources.manifest, "header");
  bool depends = false;
  for (const json& dependency : list(field(behaviour.manifest, "dependencies"))) {
    depends = depends || (isUuid(field(dependency, "uuid")) &&
                          lower(textAt(dependency, "uuid")) == lower(textAt(header, "uuid")) &&
                          field(dependency, "version") == field(header, "version"));
  }
  if (!depends) {
    problems.push_back(behaviour.root +
                       "manifest.json: the behaviour pack does not depend on its resource pack's uuid and version");
  }
}

Problems packageProblems(const Package& package) {
  Problems problems;
  for (const auto& [path, data] : package.files) {
    if (path.starts_with('/') || path.starts_with("./") || path.find('\\') != std::string::npos) {
      problems.push_back("the entry '" + path + "' is not a plain relative path");
    }
    if (path.ends_with(".json") && json::parse(data, nullptr, false).is_discarded()) {
      problems.push_back(path + " is not valid JSON");
    }
  }
  std::vector<Pack> packs;
  for (const std::string& root : packRoots(package, problems)) {
    Pack pack{root, parsed(package.files, root + "manifest.json"), false};
    if (!pack.manifest.is_object()) {
      problems.push_back(root + "manifest.json is missing or is no JSON object");
      continue;
    }
    checkManifest(root + "manifest.json", pack.manifest, pack, problems);
    // The game loads a script module from its entry file and quietly drops the module without it.
    for (const json& module : list(field(pack.manifest, "modules"))) {
      if (textAt(module, "type") == "script" && !package.files.contains(root + textAt(module, "entry"))) {
        problems.push_back(root + "manifest.json: the script entry '" + textAt(module, "entry") + "' is not in the pack");
      }
    }
    if (!package.files.contains(root + "pack_icon.png")) {
      problems.push_back(root + "pack_icon.png is missing");
    } else {
      Problems icon;
      readPng(package.files.at(root + "pack_icon.png"), icon);
      for (const std::string& problem : icon) problems.push_back(root + "pack_icon.png: " + problem);
    }
    if (pack.behaviour) {
      checkRecipes(package, pack, problems);
    } else {
      for (const char* atlas : {"textures/item_texture.json", "textures/terrain_texture.json"}) {
        for (const std::string& path : texturePaths(parsed(package.files, root + atlas))) {
          if (!package.files.contains(root + path + ".png") && !package.files.contains(root + path + ".tga")) {
            problems.push_back(root + atlas + ": " + path + " is not in the package");
          }
        }
      }
    }
    packs.push_back(std::move(pack));
  }
  if (package.isAddon() && packs.size() == 2) {
    const auto behaviour = std::find_if(packs.begin(), packs.end(), [](const Pack& p) { return p.behaviour; });
    const auto resources = std::find_if(packs.begin(), packs.end(), [](const Pack& p) { return !p.behaviour; });
    if (behaviour == packs.end() || resources == packs.end()) {
      problems.push_back("a .mcaddon holds one behaviour pack and one resource pack");
    } else {
      checkAddonReferences(package, *behaviour, *resources, problems);
    }
  }
  return problems;
}

// The game keys every pack and module by its uuid, across everything installed: a uuid used twice
// makes one pack replace the other.
Problems uuidProblems(const std::vector<Package>& packages) {
  Problems problems;
  std::map<std::string, std::string> owners;
  for (const Package& package : packages) {
    for (const auto& [path, data] : package.files) {
      if (!path.ends_with("manifest.json")) continue;
      const json manifest = json::parse(data, nullptr, false);
      std::vector<std::string> uuids{textAt(field(manifest, "header"), "uuid")};
      for (const json& module : list(field(manifest, "modules"))) uuids.push_back(textAt(module, "uuid"));
      for (const std::string& uuid : uuids) {
        if (uuid.empty()) continue;
        const std::string where = package.fileName + ":" + path;
        const auto [owner, fresh] = owners.emplace(lower(uuid), where);
        if (!fresh) problems.push_back("uuid " + uuid + " is used twice: in " + owner->second + " and in " + where);
      }
    }
  }
  return problems;
}

std::string joined(const Problems& problems) {
  std::ostringstream text;
  for (const std::string& problem : problems) text << "\n  " << problem;
  return text.str();
}

// The packages under the names the catalogue asks for, and the package copied whole to storage.
std::vector<std::string> packageNames() {
  return {std::string(ModConfig::FileName1), std::string(ModConfig::FileName2), std::string(ModConfig::FileName3),
          "furn.mcpack"};
}

const std::vector<Package>& builtPackages() {
  static const std::vector<Package> packages = [] {
    std::vector<Package> read;
    for (const std::string& name : packageNames()) {
      std::string error;
      if (auto package = readPackage(kBuiltAssets / name, error)) {
        read.push_back(std::move(*package));
      } else {
        ADD_FAILURE() << error;
      }
    }
    return read;
  }();
  return packages;
}

Package& named(std::vector<Package>& packages, const std::string& name) {
  const auto found =
      std::find_if(packages.begin(), packages.end(), [&](const Package& p) { return p.fileName == name; });
  if (found == packages.end()) throw std::runtime_error("no package " + name);
  return *found;
}

void editJson(Package& package, const std::string& path, const std::function<void(json&)>& edit) {
  json value = json::parse(package.files.at(path));
  edit(value);
  package.files[path] = value.dump(2);
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- The shipped packages ---------------------------------------------------------------------

class BuiltPackage : public testing::TestWithParam<std::string> {};

TEST_P(BuiltPackage, IsOneTheGameImports) {
  std::vector<Package> packages = builtPackages();
  ASSERT_EQ(packages.size(), packageNames().size()) << "a package was not built into " << kBuiltAssets;
  const Package& package = named(packages, GetParam());
  const Problems problems = packageProblems(package);
  EXPECT_TRUE(problems.empty()) << package.fileName << ":" << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Shipped, BuiltPackage, testing::ValuesIn(packageNames()), [](const auto& test) {
  std::string name = test.param;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
});

TEST(BuiltPackages, UseEveryUuidOnce) {
  const Problems problems = uuidProblems(builtPackages());
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(BuiltPackages, AddonsCarryTheirOwnArt) {
  // The two add-ons draw everything they add themselves; a resource pack without a single texture
  // would mean the zip lost its textures folder and the checks above had nothing to look at.
  std::vector<Package> packages = builtPackages();
  for (const std::string& name : {std::string(ModConfig::FileName1), std::string(ModConfig::FileName3)}) {
    const Package& package = named(packages, name);
    EXPECT_GE(std::count_if(package.files.begin(), package.files.end(),
                            [](const auto& file) { return file.first.find("/textures/modcat/") != std::string::npos; }),
              1)
        << name;
  }
}

// ---- Each check catches its fault ---------------------------------------------------------------

struct PackageFault {
  const char* name;
  std::function<void(std::vector<Package>&)> breakIt;
  const char* expected;
};

// Names the case in gtest's messages instead of dumping the struct's bytes.
void PrintTo(const PackageFault& fault, std::ostream* out) { *out << fault.name; }

const std::string kLanternsBp = "clockwork_lanterns_bp/";
const std::string kLanternsRp = "clockwork_lanterns_rp/";

void eraseUnder(Package& package, const std::string& prefix) {
  std::erase_if(package.files, [&](const auto& file) { return file.first.starts_with(prefix); });
}

std::vector<PackageFault> packageFaults() {
  const std::string lanterns{ModConfig::FileName1};
  const std::string cabin{ModConfig::FileName2};
  return {
      {"DuplicatedUuid",
       [](std::vector<Package>& p) {
         editJson(named(p, "furn.mcpack"), "manifest.json",
                  [](json& m) { m["modules"][0]["uuid"] = "9aa257c0-3cae-4ea1-a2ed-f60479122ccb"; });
       },
       "is used twice"},
      {"DependencyOnAWrongVersion",
       [=](std::vector<Package>& p) {
         editJson(named(p, lanterns), kLanternsBp + "manifest.json", [](json& m) {
           m["dependencies"][0]["version"] = json::array({1, 0, 1});
         });
       },
       "does not depend on its resource pack"},
      {"ScriptEntryMissing",
       [=](std::vector<Package>& p) { eraseUnder(named(p, lanterns), kLanternsBp + "scripts/"); },
       "the script entry 'scripts/clockwork.js' is not in the pack"},
      {"ScriptInAResourcePack",
       [=](std::vector<Package>& p) {
         editJson(named(p, lanterns), kLanternsRp + "manifest.json", [](json& m) {
           m["modules"].push_back({{"type", "script"},
                                   {"language", "javascript"},
                                   {"uuid", "4b1c7e52-93d0-4f6a-8e21-7c5a0d9b3f16"},
                                   {"version", json::array({1, 0, 0})},
                                   {"entry", "scripts/clockwork.js"}});
         });
       },
       "mixes resources with data or script modules"},
      {"DependencyOnAnotherUuid",
       [=](std::vector<Package>& p) {
         editJson(named(p, lanterns), kLanternsBp + "manifest.json",
                  [](json& m) { m["dependencies"][0]["uuid"] = "03ced79d-6b23-434d-90f9-ce1038017404"; });
       },
       "does not depend on its resource pack"},
      {"UuidNotInTextForm",
       [=](std::vector<Package>& p) {
         editJson(named(p, cabin), "manifest.json", [](json& m) { m["header"]["uuid"] = "ba9980fe-f920-4c5f-b431"; });
       },
       "header.uuid is not a uuid"},
      {"FormatVersionOne",
       [=](std::vector<Package>& p) {
         editJson(named(p, cabin), "manifest.json", [](json& m) { m["format_version"] = 1; });
       },
       "format_version is not 2"},
      {"VersionOfTwoNumbers",
       [=](std::vector<Package>& p) {
         editJson(named(p, lanterns), kLanternsRp + "manifest.json", [](json& m) {
           m["header"]["version"] = json::array({1, 0});
         });
       },
       "header.version is not [a, b, c]"},
      {"NoMinimumEngineVersion",
       [=](std::vector<Package>& p) {
         editJson(named(p, cabin), "manifest.json", [](json& m) { m["header"].erase("min_engine_version"); });
       },
       "header.min_engine_version is not [a, b, c]"},
      {"ModuleOfAnotherType",
       [](std::vector<Package>& p) {
         editJson(named(p, "furn.mcpack"), "manifest.json", [](json& m) { m["modules"][0]["type"] = "skin_pack"; });
       },
       "neither data, script nor resources"},
      {"MissingPackIcon",
       [=](std::vector<Package>& p) { named(p, lanterns).files.erase(kLanternsRp + "pack_icon.png"); },
       "pack_icon.png is missing"},
      {"JsonThatDoesNotParse",
       [=](std::vector<Package>& p) { named(p, cabin).files["recipes/cast_iron_stove.json"] += ","; },
       "is not valid JSON"},
      {"TextureFileMissing",
       [=](std::vector<Package>& p) {
         named(p, lanterns).files.erase(kLanternsRp + "textures/modcat/clockwork/cold_lantern.png");
       },
       "textures/modcat/clockwork/cold_lantern is not in the package"},
      {"McpackZippedOneFolderDeep",
       [=](std::vector<Package>& p) {
         Files nested;
         for (auto& [path, data] : named(p, cabin).files) nested["cozy_cabin_furniture/" + path] = data;
         named(p, cabin).files = nested;
       },
       "manifest.json at the zip's root"},
      {"McaddonWithAFileAtItsRoot", [=](std::vector<Package>& p) { named(p, lanterns).files["manifest.json"] = "{}"; },
       "is at the zip's root"},
      {"McaddonWithoutItsResourcePack", [=](std::vector<Package>& p) { eraseUnder(named(p, lanterns), kLanternsRp); },
       "holds two packs"},
      {"IconMissingFromTheItemAtlas",
       [=](std::vector<Package>& p) {
         editJson(named(p, lanterns), kLanternsBp + "items/tuning_wrench.json", [](json& i) {
           i["minecraft:item"]["components"]["minecraft:icon"]["texture"] = "clockwork_spanner";
         });
       },
       "icon clockwork_spanner is not in item_texture.json"},
      {"BlockTextureMissingFromTheTerrainAtlas",
       [=](std::vector<Package>& p) {
         editJson(named(p, lanterns), kLanternsRp + "textures/terrain_texture.json",
                  [](json& a) { a["texture_data"].erase("clockwork_green_lantern"); });
       },
       "texture clockwork_green_lantern is not in terrain_texture.json"},
      {"GeometryMissing",
       [=](std::vector<Package>& p) { named(p, lanterns).files.erase(kLanternsRp + "models/blocks/lantern.geo.json"); },
       "geometry geometry.clockwork_lantern is not in the resource pack's models"},
      {"RecipeForAnUndefinedBlock",
       [=](std::vector<Package>& p) {
         editJson(named(p, lanterns), kLanternsBp + "recipes/warm_lantern.json",
                  [](json& r) { r["minecraft:recipe_shaped"]["result"]["item"] = "modcat_clockwork:brass_lantern"; });
       },
       "uses modcat_clockwork:brass_lantern, which the pack does not define"},
      {"RecipeAtAMissingStation",
       [=](std::vector<Package>& p) { named(p, cabin).files.erase("blocks/carpenters_bench.json"); },
       "no crafting station has the tag cozycabin_carpenters_bench"},
      {"EntryWithBackslashes", [=](std::vector<Package>& p) { named(p, cabin).files["recipes\\stool.json"] = "{}"; },
       "is not a plain relative path"},
  };
}

class BrokenPackage : public testing::TestWithParam<PackageFault> {};

TEST_P(BrokenPackage, IsRefused) {
  std::vector<Package> packages = builtPackages();
  ASSERT_EQ(packages.size(), packageNames().size());
  GetParam().breakIt(packages);
  Problems problems = uuidProblems(packages);
  for (const Package& package : packages) {
    const Problems found = packageProblems(package);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  const bool caught = std::any_of(problems.begin(), problems.end(), [](const std::string& problem) {
    return problem.find(GetParam().expected) != std::string::npos;
  });
  EXPECT_TRUE(caught) << "expected a problem with \"" << GetParam().expected << "\", got:" << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenPackage, testing::ValuesIn(packageFaults()),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- The skins --------------------------------------------------------------------------------

std::vector<std::string> skinNames() {
  return {std::string(ModConfig::Skin1), std::string(ModConfig::Skin2), std::string(ModConfig::Skin3),
          std::string(ModConfig::Skin4), std::string(ModConfig::Skin5)};
}

class ShippedSkin : public testing::TestWithParam<std::string> {};

TEST_P(ShippedSkin, IsAModernSkin) {
  const std::filesystem::path path = kSkins / GetParam();
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const Problems problems = skinProblems(readFile(path));
  EXPECT_TRUE(problems.empty()) << GetParam() << ":" << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedSkin, testing::ValuesIn(skinNames()),
                         [](const auto& test) { return test.param.substr(0, test.param.find('.')); });

TEST(ShippedSkins, AreFiveDifferentCharacters) {
  std::vector<std::vector<std::uint8_t>> pixels;
  for (const std::string& name : skinNames()) {
    Problems ignored;
    pixels.push_back(readPng(readFile(kSkins / name), ignored).rgba);
    ASSERT_EQ(pixels.back().size(), std::size_t{64 * 64 * 4}) << name;
  }
  for (std::size_t a = 0; a < pixels.size(); ++a) {
    for (std::size_t b = a + 1; b < pixels.size(); ++b) EXPECT_NE(pixels[a], pixels[b]) << a + 1 << " and " << b + 1;
  }
}

// Writes a PNG the way a careless tool might, to feed the skin check each fault on its own.
struct PngRecipe {
  std::uint32_t width = 64;
  std::uint32_t height = 64;
  std::uint8_t bitDepth = 8;
  std::uint8_t colourType = 6;
  std::uint8_t interlace = 0;
  std::uint8_t filter = 0;
  bool applyFilter = true;  // false: rows are marked with the filter but stored unfiltered
  std::size_t rows = 64;    // rows of image data actually written
  bool breakCrc = false;
  bool writeEnd = true;
  std::function<void(std::vector<std::uint8_t>&)> paint;  // on 64 x 64 RGBA pixels
};

std::string bigEndianBytes(std::uint32_t value) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i) & 0xFF);
  return out;
}

std::string chunk(const std::string& kind, const std::string& body, bool breakCrc = false) {
  auto crc =
      static_cast<std::uint32_t>(crc32(crc32(0, reinterpret_cast<const Bytef*>(kind.data()), 4),
                                       reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
  if (breakCrc) crc ^= 1;
  return bigEndianBytes(static_cast<std::uint32_t>(body.size())) + kind + body + bigEndianBytes(crc);
}

std::string encode(const PngRecipe& recipe, std::vector<std::uint8_t> rgba) {
  if (recipe.paint) recipe.paint(rgba);
  std::string raw;
  const std::size_t stride = std::size_t{recipe.width} * 4;
  auto at = [&](std::size_t y, std::size_t i) -> int { return rgba[(y * stride + i) % rgba.size()]; };
  for (std::size_t y = 0; y < recipe.rows; ++y) {
    raw += static_cast<char>(recipe.filter);
    for (std::size_t i = 0; i < stride; ++i) {
      const int left = i >= 4 ? at(y, i - 4) : 0;
      const int up = y > 0 ? at(y - 1, i) : 0;
      const int upLeft = y > 0 && i >= 4 ? at(y - 1, i - 4) : 0;
      int predictor = 0;
      if (recipe.applyFilter && recipe.filter == 1) predictor = left;
      if (recipe.applyFilter && recipe.filter == 2) predictor = up;
      if (recipe.applyFilter && recipe.filter == 3) predictor = (left + up) / 2;
      if (recipe.applyFilter && recipe.filter == 4) predictor = paeth(left, up, upLeft);
      raw += static_cast<char>(static_cast<std::uint8_t>(at(y, i) - predictor));
    }
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string compressed(size, '\0');
  compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
           static_cast<uLong>(raw.size()));
  compressed.resize(size);
  std::string header = bigEndianBytes(recipe.width) + bigEndianBytes(recipe.height);
  header += static_cast<char>(recipe.bitDepth);
  header += static_cast<char>(recipe.colourType);
  header += std::string(2, '\0');
  header += static_cast<char>(recipe.interlace);
  std::string png =
      std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed, recipe.breakCrc);
  if (recipe.writeEnd) png += chunk("IEND", "");
  return png;
}

struct SkinFault {
  const char* name;
  std::function<void(PngRecipe&)> breakIt;
  const char* expected;  // empty: the skin must pass
};

void PrintTo(const SkinFault& fault, std::ostream* out) { *out << fault.name; }

std::vector<SkinFault> skinFaults() {
  return {
      {"ReencodedAsIs", [](PngRecipe&) {}, ""},
      {"SubFiltered", [](PngRecipe& r) { r.filter = 1; }, ""},
      {"UpFiltered", [](PngRecipe& r) { r.filter = 2; }, ""},
      {"AverageFiltered", [](PngRecipe& r) { r.filter = 3; }, ""},
      {"PaethFiltered", [](PngRecipe& r) { r.filter = 4; }, ""},
      {"MarkedSubFilteredButStoredRaw",
       [](PngRecipe& r) {
         // Decoding adds each alpha to its left neighbour's, so the opaque base layer wraps round.
         r.filter = 1;
         r.applyFilter = false;
       },
       "not opaque"},
      {"ClassicSixtyFourByThirtyTwo",
       [](PngRecipe& r) {
         r.height = 32;
         r.rows = 32;
       },
       "not 64 x 64"},
      {"RgbWithoutAlpha", [](PngRecipe& r) { r.colourType = 2; }, "colour type 2"},
      {"SixteenBitChannels", [](PngRecipe& r) { r.bitDepth = 16; }, "bit depth 16"},
      {"Interlaced", [](PngRecipe& r) { r.interlace = 1; }, "interlaced"},
      {"UnknownFilterType", [](PngRecipe& r) { r.filter = 5; }, "filter type 5"},
      {"ImageDataCutShort", [](PngRecipe& r) { r.rows = 63; }, "decodes to"},
      {"DamagedChunk", [](PngRecipe& r) { r.breakCrc = true; }, "wrong CRC"},
      {"NoEndChunk", [](PngRecipe& r) { r.writeEnd = false; }, "no IEND"},
      {"HoleInTheFace",
       [](PngRecipe& r) { r.paint = [](std::vector<std::uint8_t>& px) { px[(12 * 64 + 11) * 4 + 3] = 0; }; },
       "head has 1 pixels that are not opaque"},
      {"SeeThroughLeftLeg",
       [](PngRecipe& r) { r.paint = [](std::vector<std::uint8_t>& px) { px[(60 * 64 + 21) * 4 + 3] = 128; }; },
       "left leg has 1 pixels"},
  };
}

class BrokenSkin : public testing::TestWithParam<SkinFault> {};

TEST_P(BrokenSkin, IsCaught) {
  Problems ignored;
  const std::vector<std::uint8_t> pixels = readPng(readFile(kSkins / std::string(ModConfig::Skin1)), ignored).rgba;
  ASSERT_EQ(pixels.size(), std::size_t{64 * 64 * 4});
  PngRecipe recipe;
  GetParam().breakIt(recipe);
  const Problems problems = skinProblems(encode(recipe, pixels));
  const std::string expected = GetParam().expected;
  if (expected.empty()) {
    EXPECT_TRUE(problems.empty()) << joined(problems);
    return;
  }
  const bool caught = std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
    return problem.find(expected) != std::string::npos;
  });
  EXPECT_TRUE(caught) << "expected a problem with \"" << expected << "\", got:" << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenSkin, testing::ValuesIn(skinFaults()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
