#pragma once
// The read-only store of shipped pictures, sounds and fonts, baked by the
// build into a folder with an index.json. Looked up by path without extension
// ("Sprites/hand/t1"); each picture is loaded once and shared, and released
// by UnloadUnusedAssets when nothing else holds it. A missing path gives an
// empty result, never an exception. Main thread only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace eng::Resources {

struct Entry {
  std::string path;  // key, without extension
  std::string file;  // relative to the store's root
  std::string type;  // "sprite", "audio", "font", "data"
  int width = 0, height = 0;
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};
  float border[4] = {0, 0, 0, 0};
};

// Reads <root>/index.json. False (with a log line) when it is missing or
// damaged; the store is then empty.
bool Mount(const std::filesystem::path& root);
// The folder the store was mounted from ("" before Mount).
std::filesystem::path root();
// Finds the store: $<prefix>RESOURCES (the identity's prefix), else resources/ next to the program.
std::filesystem::path DefaultRoot(const char* argv0);

// The scale a shipped picture is decoded at on this screen: 1 for its own
// size, less for art made bigger than this screen ever draws it (the screen
// scale a real game picks its art by). Asked once, when the picture is first
// loaded; the sprite keeps its size in world units, pivot and borders, only
// its detail changes. Without a policy, or from 0.95 up, every picture keeps
// its own size. Set it before pictures are loaded (pictures already loaded
// keep theirs).
using PictureScale = std::function<float(const Entry&)>;
void SetPictureScale(PictureScale policy);

std::optional<Entry> Find(const std::string& path);
// Absolute file of an entry, or empty.
std::filesystem::path FileOf(const std::string& path);

// nullptr when nothing is stored at `path`.
SpritePtr LoadSprite(const std::string& path);
// Every sprite under `folder` (any depth), sorted by path.
std::vector<SpritePtr> LoadAllSprites(const std::string& folder);
// The text of a data table ("Data/items"), or nullopt when there is none or
// it cannot be read. Not cached: tables are read once by their owners.
std::optional<std::string> LoadText(const std::string& path);
// Paths of the entries under `folder` (any depth), sorted.
std::vector<std::string> List(const std::string& folder);

void Unload(const std::string& path);
// Drops every loaded picture that only the store still holds.
int UnloadUnusedAssets();
int loadedCount();

}  // namespace eng::Resources
