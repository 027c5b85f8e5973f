/*
 * Keeps the player's designs as PNG files in one folder and lists them as JSON text in the
 * preferences. Save picks a name, queues a PendingSave and leaves encoding and writing to a
 * detached thread. StoreFinishedSaves later takes finished entries off the front of the queue,
 * adds their records to the list and trims it. The mutex covers the queue and its flags, while the
 * list itself is read and written without it and so belongs to the main thread. Changes to the
 * list go through UpdateNailInWorkshopInfo, which also raises the revision that screens compare.
 */
#include <atomic>
#include "game/workshop/workshop_store.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/preferences.h"
#include "game/gallery/picture_store.h"

namespace nail {

namespace {

// One design on its way to disk. The writer thread fills in `done` and `ok`;
// the main thread stores the record once it sees `done`.
struct PendingSave {
  NailInWorkshop record;
  bool done = false;
  bool ok = false;
};

// Guards gPending, gLastTick and the `done` and `ok` flags. A record is filled in before its
// thread starts and not changed afterwards.
std::mutex gMutex;
std::condition_variable gChanged;
// Shared ownership lets the writer thread and the queue let go of an entry in either order.
std::deque<std::shared_ptr<PendingSave>> gPending;  // in save order
// The last tick used as a name in this run. The next save starts at least one above it, even if
// the clock repeats or steps back.
std::int64_t gLastTick = 0;

// Numbers count from 0 but names count from 1, so 3, "3" and "TYPE_4" all give index 3. At most
// three digits reach stoi, which keeps it from overflowing. On failure `out` is left alone, so the
// caller's default stands.
bool ShapeFrom(const nlohmann::json& v, WorkshopNailType& out) {
  int n = -1;
  if (v.is_number_integer()) {
    n = v.get<int>();
  } else if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s.rfind("TYPE_", 0) == 0) {
      const std::string digits = s.substr(5);
      if (!digits.empty() && std::all_of(digits.begin(), digits.end(), ::isdigit) && digits.size() < 4)
        n = std::stoi(digits) - 1;
    } else if (!s.empty() && s.size() < 4 && std::all_of(s.begin(), s.end(), ::isdigit)) {
      n = std::stoi(s);
    }
  }
  // Also turns away "TYPE_0", which came out as -1, and text that matched neither form.
  if (n < 0 || n >= 20) return false;
  out = static_cast<WorkshopNailType>(n);
  return true;
}

// Rows of a bottom-first canvas into a top-first picture.
eng::Image Upright(const std::vector<std::uint8_t>& rgba, int w, int h) {
  eng::Image img{w, h, std::vector<std::uint8_t>(rgba.size())};
  const size_t stride = static_cast<size_t>(w) * 4;
  // With h = 718, source row 0 lands in row 717 and row 717 in row 0. `rgba` must hold w * h * 4
  // bytes, which Save checks beforehand.
  for (int y = 0; y < h; ++y)
    std::memcpy(img.rgba.data() + static_cast<size_t>(h - 1 - y) * stride, rgba.data() + y * stride, stride);
  return img;
}

// The caller must hold gMutex, because this walks gPending. The disk is checked too, since a
// picture can be complete while its record was not stored before the game ended.
bool NameTaken(const std::string& name, const std::vector<NailInWorkshop>& stored) {
  for (const auto& r : stored)
    if (r.imageName == name) return true;
  for (const auto& p : gPending)
    if (p->record.imageName == name) return true;
  std::error_code ec;
  return std::filesystem::exists(WorkshopStore::Folder() / name, ec);
}

void RemoveFile(const std::string& name) {
  if (!WorkshopStore::IsSafeName(name)) return;
  std::error_code ec;
  std::filesystem::remove(WorkshopStore::Folder() / name, ec);
  // A file that is already gone sets no error, so only a real failure to delete is logged.
  if (ec) eng::log::error("Workshop design {} could not be deleted: {}", name, ec.message());
}

}  // namespace

std::filesystem::path WorkshopStore::Folder() { return eng::DataFolder::Path() / "workshop"; }

bool WorkshopStore::IsSafeName(const std::string& name) {
  // This also turns away "." and "..", and a zero byte, at which system calls would cut the path
  // short.
  return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string WorkshopStore::ToJson(const std::vector<NailInWorkshop>& list) {
  nlohmann::ordered_json arr = nlohmann::ordered_json::array();
  for (const auto& r : list) {
    nlohmann::ordered_json o;
    o["id"] = r.id;
    o["imageName"] = r.imageName;
    o["workShopNailType"] = static_cast<int>(r.workShopNailType);
    arr.push_back(std::move(o));
  }
  return arr.dump();
}

bool WorkshopStore::FromJson(const std::string& text, std::vector<NailInWorkshop>& out) {
  out.clear();
  if (text.empty()) return true;
  // With exceptions switched off, bad text comes back as a discarded value and is tested on the
  // next line.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) return false;
  for (const auto& o : doc) {
    if (!o.is_object()) continue;
    NailInWorkshop r;
    // A missing or wrongly typed field leaves its string empty, but the record is still added.
    if (o.contains("id") && o["id"].is_string()) r.id = o["id"].get<std::string>();
    if (o.contains("imageName") && o["imageName"].is_string()) r.imageName = o["imageName"].get<std::string>();
    // The shape stays TYPE_1 if it cannot be read. A record without the field gets the same
    // default, with no warning.
    if (o.contains("workShopNailType") && !ShapeFrom(o["workShopNailType"], r.workShopNailType))
      eng::log::warn("Workshop design {} names no nail shape; it shows as the first", r.imageName);
    out.push_back(std::move(r));
  }
  return true;
}

std::vector<NailInWorkshop> WorkshopStore::GetNailInWorkshops() {
  const std::string text = eng::Preferences::GetString(WORKSHOP_NAIL_TYPE_KEY, "");
  std::vector<NailInWorkshop> list;
  if (FromJson(text, list)) return list;
  const std::string aside = std::string(WORKSHOP_NAIL_TYPE_KEY) + ".damaged";
  // Only the first damaged text is set aside. Later reads of it find the key present, so they
  // neither replace the copy nor log again.
  if (!eng::Preferences::HasKey(aside)) {
    eng::log::error("The stored workshop designs cannot be read; the text is kept under {}", aside);
    eng::Preferences::SetString(aside, text);
  }
  return {};
}

namespace {
std::atomic<unsigned> gListRevision{0};
}  // namespace

void WorkshopStore::UpdateNailInWorkshopInfo(const std::vector<NailInWorkshop>& list) {
  eng::Preferences::SetString(WORKSHOP_NAIL_TYPE_KEY, ToJson(list));
  // Raised after the text is written, so a reader that sees the new number also reads the new
  // list. It rises even when the text is unchanged.
  ++gListRevision;
}

unsigned WorkshopStore::ListRevision() { return gListRevision; }

std::string WorkshopStore::Save(std::vector<std::uint8_t> rgba, WorkshopNailType shape) {
  // 310 x 718 pixels of 4 bytes make 890,320 bytes. Upright copies whole rows by these sizes, so a
  // shorter buffer would be read past its end.
  if (rgba.size() != static_cast<size_t>(texWidth) * texHeight * 4) {
    eng::log::error("A workshop design of {} bytes is not a {}x{} picture; nothing is saved", rgba.size(), texWidth,
                    texHeight);
    return {};
  }
  const auto stored = GetNailInWorkshops();
  auto pending = std::make_shared<PendingSave>();
  {
    std::lock_guard lock(gMutex);
    // If gLastTick is 1000 and the clock says 990 or 1000, the search starts at 1001 and moves up
    // past names already taken.
    std::int64_t t = std::max(PictureStore::TicksNow(), gLastTick + 1);
    while (NameTaken(std::to_string(t) + ".png", stored)) ++t;
    gLastTick = t;
    const std::string name = std::to_string(t) + ".png";
    pending->record = {name, name, shape};
    // Queued under the same lock that chose the name, so NameTaken sees it before the file exists.
    gPending.push_back(pending);
  }
  std::error_code ec;
  std::filesystem::create_directories(Folder(), ec);
  const std::filesystem::path file = Folder() / pending->record.imageName;
  eng::log::info("Saving workshop design {}", pending->record.imageName);
  // The thread owns the pixels and holds its own copies of the path and the pointer, because Save
  // returns before it finishes. Nobody joins it; WaitForPendingWrites watches `done` instead.
  std::thread([pending, file, pixels = std::move(rgba)] {
    const auto png = eng::EncodePng(Upright(pixels, texWidth, texHeight));
    eng::AtomicFileWriter writer(file);
    // Each step runs only if the one before succeeded, so Commit is not reached after a failed
    // encode or write.
    const bool ok = !png.empty() && writer.Write(png) && writer.Commit();
    if (!ok) {
      writer.Discard();
      eng::log::error("Workshop design {} could not be written", file.filename().string());
    }
    // Taken only after the slow encoding and writing. Setting the flags under the lock means a
    // waiter cannot miss the change between testing and sleeping.
    std::lock_guard lock(gMutex);
    pending->done = true;
    pending->ok = ok;
    gChanged.notify_all();
  }).detach();
  return pending->record.imageName;
}

int WorkshopStore::StoreFinishedSaves() {
  std::vector<NailInWorkshop> landed;
  {
    std::lock_guard lock(gMutex);
    // In save order: a later save that finished first waits for the earlier.
    while (!gPending.empty() && gPending.front()->done) {
      // A failed save leaves the queue without a record, so it does not hold back the saves behind
      // it.
      if (gPending.front()->ok) landed.push_back(gPending.front()->record);
      gPending.pop_front();
    }
  }
  // Most frames end here, without reading the preferences.
  if (landed.empty()) return 0;
  auto list = GetNailInWorkshops();
  std::vector<NailInWorkshop> dropped;
  for (auto& r : landed) {
    list.push_back(r);
    eng::log::info("Stored workshop design {}", r.imageName);
  }
  // The oldest go first: 50 stored plus 2 landed make 52, so the first two are dropped.
  while (static_cast<int>(list.size()) > limitNumberOfImages) {
    dropped.push_back(list.front());
    list.erase(list.begin());
  }
  UpdateNailInWorkshopInfo(list);
  // The list no longer names them, so a crash here leaves a spare file at
  // worst, never a listed design without its picture.
  for (const auto& d : dropped) {
    // Two records may share one picture, so the file stays while any remaining record names it.
    const bool stillListed =
        std::any_of(list.begin(), list.end(), [&](const NailInWorkshop& r) { return r.imageName == d.imageName; });
    if (!stillListed) RemoveFile(d.imageName);
  }
  return static_cast<int>(landed.size());
}

void WorkshopStore::WaitForPendingWrites() {
  {
    std::unique_lock lock(gMutex);
    // The wait gives up the mutex while asleep so that writers can set their flags. An empty queue
    // passes at once. The block ends before StoreFinishedSaves, which locks the same mutex and
    // would otherwise deadlock.
    gChanged.wait(lock,
                  [] { return std::all_of(gPending.begin(), gPending.end(), [](const auto& p) { return p->done; }); });
  }
  StoreFinishedSaves();
}

bool WorkshopStore::HasPendingSaves() {
  std::lock_guard lock(gMutex);
  return !gPending.empty();
}

int WorkshopStore::Recover() {
  int removed = 0;
  std::error_code ec;
  // A folder that does not exist yet sets `ec`, so the loop is skipped and the result is 0.
  for (std::filesystem::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Finished pictures end in plain ".png" and are passed over. Call this before the first Save,
    // since a temporary file still being written would match too.
    if (name.find(".png.tmp-") == std::string::npos) continue;
    std::error_code rmEc;
    if (std::filesystem::remove(it->path(), rmEc)) {
      eng::log::warn("Removed {}, a workshop design that was never finished", name);
      ++removed;
    }
  }
  return removed;
}

void WorkshopStore::RemoveNailInStorage(const std::string& name) {
  const std::filesystem::path file = Folder() / name;
  eng::log::debug("File info: {}", file.string());
  std::error_code ec;
  if (IsSafeName(name) && std::filesystem::exists(file, ec)) {
    RemoveFile(name);
    eng::log::debug("File exists====");
  } else if (!IsSafeName(name)) {
    eng::log::warn("Workshop record {} is not a file name of ours; only its record goes", name);
  }
  auto list = GetNailInWorkshops();
  eng::log::debug("Data before delete:{}", ToJson(list));
  // Runs whether or not a file was deleted, so a record with a missing picture or an unusable name
  // can still be removed.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const NailInWorkshop& r) { return r.imageName == name; }),
             list.end());
  eng::log::debug("Data after delete:{}", ToJson(list));
  UpdateNailInWorkshopInfo(list);
}

eng::TexturePtr WorkshopStore::GetTextureByName(const std::string& imageName) {
  const std::filesystem::path file = Folder() / imageName;
  eng::log::debug("Directory: {}", Folder().string());
  eng::log::debug("Filename: {}", file.string());
  // An unusable name, a missing file and an undecodable one all end at the blank texture; the
  // caller does not get null.
  if (IsSafeName(imageName)) {
    if (auto bytes = eng::ReadFileBytes(file)) {
      eng::log::debug("Fullname file: {}", file.string());
      eng::Image img = eng::DecodeImage(*bytes);
      if (!img.empty()) return std::make_shared<eng::Texture>(img.width, img.height, std::move(img.rgba), imageName);
      eng::log::error("Workshop design {} cannot be read; it shows blank", imageName);
    }
  }
  return BlankDesign(imageName);
}

eng::TexturePtr WorkshopStore::BlankDesign(const std::string& imageName) {
  return std::make_shared<eng::Texture>(100, 235, imageName);
}

}  // namespace nail
