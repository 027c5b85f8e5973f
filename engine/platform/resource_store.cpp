#include "engine/platform/resource_store.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/big_blocks.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "engine/core/identity.h"
#include "engine/render/direct_raster.h"
#include "engine/render/sliced_copy.h"
#include "engine/platform/json_fields.h"

namespace eng::Resources {
namespace {

struct Store {
  std::filesystem::path root;
  std::map<std::string, Entry> entries;
  std::map<std::string, SpritePtr> sprites;
  PictureScale pictureScale;
};

Store& store() {
  static Store s;
  return s;
}

std::string Normalise(std::string path) {
  while (!path.empty() && path.front() == '/') path.erase(path.begin());
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

// A file name inside the resource folder: relative, no "..", no backslash,
// so no index entry reaches outside it.
bool SafeRelative(const std::string& file) {
  if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos ||
      file.find('\0') != std::string::npos)
    return false;
  for (const auto& part : std::filesystem::path(file))
    if (part == "..") return false;
  return true;
}

// One index entry; nullopt when it is damaged. Sizes are whole numbers that
// fit a texture, the rest finite numbers, so a hand-edited index can neither
// throw nor overflow.
std::optional<Entry> ParseEntry(const std::string& key, const nlohmann::json& v) {
  if (!v.is_object() || !v.contains("file") || !v["file"].is_string() || !v.contains("type") || !v["type"].is_string())
    return std::nullopt;
  Entry e;
  e.path = Normalise(key);
  e.file = JsonField(v, "file", "");
  e.type = JsonField(v, "type", "");
  // Absent sizes are 0 (data entries have none); present ones must fit.
  e.width = v.contains("w") ? JsonField(v, "w", -1) : 0;
  e.height = v.contains("h") ? JsonField(v, "h", -1) : 0;
  e.pixelsPerUnit = v.contains("ppu") ? JsonField(v, "ppu", -1.0f) : 100.0f;
  if (e.path.empty() || !SafeRelative(e.file) || e.width < 0 || e.height < 0 || e.width > 1 << 15 ||
      e.height > 1 << 15 || !(e.pixelsPerUnit > 0))
    return std::nullopt;
  if (auto p = v.find("pivot"); p != v.end()) {
    if (!p->is_array() || p->size() != 2) return std::nullopt;
    e.pivot = {JsonAs((*p)[0], 0.5f), JsonAs((*p)[1], 0.5f)};
  }
  if (auto b = v.find("border"); b != v.end()) {
    if (!b->is_array() || b->size() != 4) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) e.border[i] = JsonAs((*b)[i], 0.0f);
  }
  return e;
}

}  // namespace

bool Mount(const std::filesystem::path& rootDir) {
  Store& s = store();
  s.entries.clear();
  s.sprites.clear();
  s.root = rootDir;
  auto bytes = ReadFileBytes(rootDir / "index.json");
  if (!bytes) {
    log::error("Resource store not found at {}", (rootDir / "index.json").string());
    return false;
  }
  nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("entries") || !doc["entries"].is_object()) {
    log::error("Resource index {} is damaged", (rootDir / "index.json").string());
    return false;
  }
  int skipped = 0;
  for (auto& [key, v] : doc["entries"].items()) {
    auto entry = ParseEntry(key, v);
    if (!entry) {
      ++skipped;
      continue;
    }
    s.entries[Normalise(key)] = std::move(*entry);
  }
  if (skipped > 0)
    log::error("Resource index {}: skipped {} damaged entries", (rootDir / "index.json").string(), skipped);
  log::debug("Resource store: {} entries from {}", s.entries.size(), rootDir.string());
  return true;
}

std::filesystem::path root() { return store().root; }

void SetPictureScale(PictureScale policy) { store().pictureScale = std::move(policy); }

std::filesystem::path DefaultRoot(const char* argv0) {
  if (const char* env = std::getenv(EnvName("RESOURCES").c_str()); env && *env) return env;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
  std::filesystem::path dir = exe.parent_path();
  for (const auto& candidate : {dir / "resources", dir.parent_path() / "resources"})
    if (std::filesystem::exists(candidate / "index.json", ec)) return candidate;
  return dir / "resources";
}

std::optional<Entry> Find(const std::string& path) {
  auto& e = store().entries;
  auto it = e.find(Normalise(path));
  if (it == e.end()) return std::nullopt;
  return it->second;
}

std::filesystem::path FileOf(const std::string& path) {
  auto e = Find(path);
  return e ? store().root / e->file : std::filesystem::path();
}

SpritePtr LoadSprite(const std::string& rawPath) {
  Store& s = store();
  std::string path = Normalise(rawPath);
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
  auto e = Find(path);
  if (!e || e->type != "sprite") return nullptr;
  // Only the header is read now: the pixels are decoded when the picture is
  // first drawn or read, and again whenever they were given back meanwhile.
  const std::filesystem::path file = s.root / e->file;
  auto bytes = ReadFileBytes(file);
  if (!bytes) {
    log::error("Cannot load image '{}': the file cannot be read", file.string());
    return nullptr;
  }
  auto size = ReadImageSize(*bytes);
  if (!size || size->width <= 0 || size->height <= 0 || size->width > 1 << 15 || size->height > 1 << 15) {
    log::error("Cannot load image '{}'", file.string());
    return nullptr;
  }
  const int w = size->width, h = size->height;
  // Art bigger than this screen draws it is decoded smaller, straight from
  // the file (no full-size copy is kept).
  int dw = w, dh = h;
  if (s.pictureScale) {
    Entry asked = *e;
    asked.width = w;
    asked.height = h;
    const float k = s.pictureScale(asked);
    if (k > 0 && k < 0.95f) {
      dw = std::max(1, static_cast<int>(std::lround(w * k)));
      dh = std::max(1, static_cast<int>(std::lround(h * k)));
    }
  }
  std::string name = path.substr(path.find_last_of('/') + 1);
  Texture::PixelSource decode;
  if (dw == w && dh == h) {
    decode = [file, w, h]() -> std::vector<std::uint8_t> {
      Image img = LoadImageFile(file);
      if (img.width != w || img.height != h) return {};
      return std::move(img.rgba);
    };
  } else {
    decode = [file, dw, dh]() -> std::vector<std::uint8_t> {
      auto bytes = ReadFileBytes(file);
      Image img = bytes ? DecodeImageResized(*bytes, dw, dh) : Image{};
      if (img.width != dw || img.height != dh) {
        log::error("Cannot load image '{}' at {}x{}", file.string(), dw, dh);
        return {};
      }
      return std::move(img.rgba);
    };
  }
  auto tex = std::make_shared<Texture>(dw, dh, std::move(decode), name);
  // A steady copy at another size is decoded straight to that size.
  if (dw == w && dh == h)
    tex->SetSizedPixelSource([file](int sw, int sh) -> std::vector<std::uint8_t> {
      auto bytes = ReadFileBytes(file);
      Image img = bytes ? DecodeImageResized(*bytes, sw, sh) : Image{};
      return std::move(img.rgba);
    });
  if (dw == w && dh == h)
    tex->SetLendingPixelSource([file, w, h](const Texture::LentPixels& use) {
      auto bytes = ReadFileBytes(file);
      return bytes && LendDecodedImage(*bytes, w, h, use);
    });
  // The same size in world units: pixels per unit and borders shrink with
  // the pixels, on each axis.
  const float kx = static_cast<float>(dw) / static_cast<float>(w), ky = static_cast<float>(dh) / static_cast<float>(h);
  auto sprite = Sprite::Create(tex, e->pivot, e->pixelsPerUnit * kx, name);
  sprite->border[0] = e->border[0] * kx;
  sprite->border[1] = e->border[1] * ky;
  sprite->border[2] = e->border[2] * kx;
  sprite->border[3] = e->border[3] * ky;
  s.sprites[path] = sprite;
  return sprite;
}

std::optional<std::string> LoadText(const std::string& path) {
  auto e = Find(path);
  if (!e || e->type != "data") return std::nullopt;
  // Regular files only: an entry naming a folder makes a read error that
  // a stream would throw.
  auto bytes = ReadFileBytes(store().root / e->file);
  if (!bytes) {
    log::error("Resource {} is listed but its file {} cannot be read", path, e->file);
    return std::nullopt;
  }
  return std::string(bytes->begin(), bytes->end());
}

std::vector<std::string> List(const std::string& rawFolder) {
  std::string prefix = Normalise(rawFolder) + "/";
  std::vector<std::string> out;
  auto& e = store().entries;
  for (auto it = e.lower_bound(prefix); it != e.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    out.push_back(it->first);
  return out;
}

std::vector<SpritePtr> LoadAllSprites(const std::string& folder) {
  std::vector<SpritePtr> out;
  for (const std::string& p : List(folder))
    if (auto e = Find(p); e && e->type == "sprite")
      if (auto sp = LoadSprite(p)) out.push_back(sp);
  return out;
}

void Unload(const std::string& path) { store().sprites.erase(Normalise(path)); }

int UnloadUnusedAssets() {
  int dropped = 0;
  auto& sprites = store().sprites;
  for (auto it = sprites.begin(); it != sprites.end();) {
    // Only the cache holds the sprite, and no other sprite shares its texture.
    if (it->second.use_count() == 1 && it->second->texture.use_count() == 1) {
      it = sprites.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  // The drawing caches built from pictures go with them; what is still
  // shown rebuilds its own within a few frames, except a panel's composed
  // copy, which is kept while it is drawn (a big one takes a while).
  ReleaseRasterCache();
  ReleaseIdleSlicedCopies();
  // The small pictures, names and caches let go leave whole free pages in
  // the heap; the next screen (or play-through) should not start on them.
  BigBlocks::ReturnFreedHeap();
  return dropped;
}

int loadedCount() { return static_cast<int>(store().sprites.size()); }

}  // namespace eng::Resources
