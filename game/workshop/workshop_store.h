#pragma once
// The child's own nail designs, kept across runs: one PNG per design in the
// data folder's "workshop" subfolder, named "<T>.png" (T the local save time
// in ticks), and one record list under the preferences key
// "workshop_nail_type" that says which designs exist, oldest first, and for
// which nail shape.
//
// Never lost, never half written: a save encodes and writes its picture on a
// background thread through a temporary name, a flush and a rename; only
// once the file is complete does the main thread append the record. So a
// listed design always has its whole picture. The game waits for pending
// writes at exit, and Recover sweeps up temporary files a crash left behind.
// Every function here is for the main thread unless it says otherwise.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/core/enums.h"

namespace nail {

struct NailInWorkshop {
  std::string id;         // the picture's file name, "<T>.png"
  std::string imageName;  // the same text: the key to show and delete by
  WorkshopNailType workShopNailType = WorkshopNailType::TYPE_1;
  bool operator==(const NailInWorkshop&) const = default;
};

class WorkshopStore {
 public:
  static constexpr const char* WORKSHOP_NAIL_TYPE_KEY = "workshop_nail_type";
  static constexpr int limitNumberOfImages = 50;
  static constexpr int texWidth = 310, texHeight = 718;

  // The data folder + "/workshop".
  static std::filesystem::path Folder();

  // The compact record text: [{"id":"..","imageName":"..","workShopNailType":N},...].
  static std::string ToJson(const std::vector<NailInWorkshop>& list);
  // Reads a record text; the shape may be a number (3) or a name ("TYPE_4").
  // Empty or absent text is an empty list. False (and an empty list) for a
  // text that is not a record list; records that are not objects are skipped.
  static bool FromJson(const std::string& text, std::vector<NailInWorkshop>& out);

  // The stored list, oldest first. A damaged text reads as empty; it is kept
  // aside under "workshop_nail_type.damaged" first, so a later save never
  // overwrites the only copy.
  static std::vector<NailInWorkshop> GetNailInWorkshops();
  static void UpdateNailInWorkshopInfo(const std::vector<NailInWorkshop>& list);
  // Goes up whenever the stored list is written, so a screen showing it
  // reads the list again only when it may have changed.
  static unsigned ListRevision();

  // Starts keeping a design: `rgba` is texWidth x texHeight RGBA with row 0
  // at the bottom (the canvas's order). Returns the file name it will have,
  // distinct from every earlier save of this run and every stored record
  // even when two saves fall in one tick. The record follows once the file
  // is complete (StoreFinishedSaves), trimming the list to the limit.
  static std::string Save(std::vector<std::uint8_t> rgba, WorkshopNailType shape);
  // Appends the records of the saves whose files have landed; a save that
  // could not be written stores nothing. Returns how many were stored.
  // Called every frame by a scene-surviving keeper, and at exit.
  static int StoreFinishedSaves();
  // Blocks until every background write has finished, then stores their
  // records.
  static void WaitForPendingWrites();
  // True while a save has not been stored yet.
  static bool HasPendingSaves();

  // Run once at start-up: removes temporary files a crash left in the
  // folder. Returns how many went.
  static int Recover();

  // Deletes a design: the file first, then every record of that name.
  static void RemoveNailInStorage(const std::string& imageName);
  // The design's picture (rows from the top), or a blank 100 x 235 texture
  // when its file is missing or unreadable.
  static eng::TexturePtr GetTextureByName(const std::string& imageName);
  // What shows for a design whose file cannot be read.
  static eng::TexturePtr BlankDesign(const std::string& imageName);

  // A record name we are willing to turn into a path: a plain file name in
  // the folder, no separators, no leading dot.
  static bool IsSafeName(const std::string& imageName);
};

}  // namespace nail
