#include "game/promotion/download_zip_resource.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/reachability.h"
#include "engine/platform/web_download.h"
#include "game/core/singleton.h"
#include "game/promotion/promotion_settings.h"
#include "game/promotion/promotional_wall.h"

namespace nail {
namespace {

namespace fs = std::filesystem;

// A blocking call on a thread of its own; the routine polls `done` once a
// frame. Detached, so quitting never waits for a slow server: the job owns
// everything it touches.
template <class Result>
struct Job {
  std::atomic<bool> done{false};
  Result result;
};

template <class Result, class Work>
std::shared_ptr<Job<Result>> RunInBackground(Work work) {
  auto job = std::make_shared<Job<Result>>();
  std::thread([job, work = std::move(work)]() mutable {
    job->result = work();
    job->done = true;
  }).detach();
  return job;
}

struct Staged {
  std::optional<fs::path> folder;
  std::string error;
};

// Download, write, unpack, check: everything but the swap.
Staged FetchAndStage(const std::string& url, const fs::path& data, const promotion::Limits& limits) {
  Staged staged;
  const eng::DownloadResult r = eng::Download(url, limits.maxArchiveBytes, limits.archiveTimeout);
  if (!r.ok) {
    staged.error = "download failed: " + r.error;
    return staged;
  }
  const fs::path archive = promotion::ArchivePart(data);
  if (!eng::WriteFileAtomic(archive, r.body)) {
    staged.error = "cannot write the archive";
    return staged;
  }
  staged.folder = promotion::Stage(archive, data, limits, staged.error);
  std::error_code ec;
  fs::remove(archive, ec);
  return staged;
}

// What a server sent, fit for one log line.
std::string Printable(const std::vector<std::uint8_t>& body) {
  std::string text;
  for (std::size_t i = 0; i < body.size() && i < 32; ++i) {
    text += body[i] >= 0x20 && body[i] < 0x7F ? char(body[i]) : '?';
  }
  return text;
}

}  // namespace

eng::GameObject* DownloadZipResource::Create(eng::Transform* parent) {
  eng::GameObject* g = eng::CreateObject("DownloadZipResource", parent);
  auto* d = g->AddComponent<DownloadZipResource>();
  const promotion::Links links = promotion::ReadLinks();
  d->linkResource = links.package;
  d->linkVersion = links.version;
  return g;
}

void DownloadZipResource::Awake() { BecomeSurvivingSingleton(instance, this); }

void DownloadZipResource::OnDestroy() { ReleaseSingleton(instance, this); }

void DownloadZipResource::Start() {
  if (instance.get() != this) return;
  // Before anything reads the package: whatever a kill cut short is put right.
  promotion::Recover(eng::DataFolder::Path());
  currentVersion = eng::Preferences::GetInt(VERSION_KEY, 1);
  DownloadZipFile();
}

void DownloadZipResource::DownloadZipFile() {
  if (linkResource.empty()) {
    eng::log::error("Please include the link/address");
    return;
  }
  if (busy_) return;
  StartRoutine(DownloadZip());
}

bool DownloadZipResource::checkIfInternet() const { return eng::IsInternetReachable(); }

eng::Routine DownloadZipResource::DownloadZip() {
  if (!checkIfInternet()) {
    eng::log::info("No network: the promotion stays as it is");
    co_return;
  }
  busy_ = true;
  eng::log::info("Cheking cross promotion verison...");
  auto versionJob = RunInBackground<eng::DownloadResult>(
      [url = linkVersion, l = limits] { return eng::Download(url, l.maxVersionBytes, l.versionTimeout); });
  // The job lives in this frame; the predicate holds a plain pointer, as a
  // temporary with a shared_ptr inside a co_await operand is destroyed
  // twice by g++ 12.
  const auto* version = versionJob.get();
  const std::function<bool()> versionDone = [version] { return version->done.load(); };
  co_await eng::WaitUntil(versionDone);
  const eng::DownloadResult& answer = versionJob->result;
  const std::optional<int> remote =
      answer.ok ? promotion::ParseVersion({reinterpret_cast<const char*>(answer.body.data()), answer.body.size()})
                : std::nullopt;
  if (!remote) {
    eng::log::warn("Promotion version file unusable ({}): no update",
                   answer.ok ? "not a short decimal number: '" + Printable(answer.body) + "'" : answer.error);
    busy_ = false;
    co_return;
  }
  if (currentVersion >= *remote) {
    eng::log::info("No updated version for cross promotion. Locale version: {} Remote version: {}", currentVersion,
                   *remote);
    busy_ = false;
    co_return;
  }

  eng::log::info("Downloading promotion resource file... {}", linkResource);
  const fs::path data = eng::DataFolder::Path();
  auto stageJob =
      RunInBackground<Staged>([url = linkResource, data, l = limits] { return FetchAndStage(url, data, l); });
  const auto* stage = stageJob.get();
  const std::function<bool()> stageDone = [stage] { return stage->done.load(); };
  co_await eng::WaitUntil(stageDone);
  const Staged& staged = stageJob->result;
  if (!staged.folder) {
    eng::log::warn("Promotion package refused: {}", staged.error);
    busy_ = false;
    co_return;
  }
  if (promotion::SwapIn(*staged.folder, data)) {
    // Only a package that is whole and in place raises the version.
    eng::Preferences::SetInt(VERSION_KEY, *remote);
    currentVersion = *remote;
    eng::log::info("Downloaded resource to: {}", promotion::InstallFolder(data).string());
    if (PromotionalWall::instance) PromotionalWall::instance->LoadWall();
  }
  busy_ = false;
}

}  // namespace nail
