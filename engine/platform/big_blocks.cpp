#include "engine/platform/big_blocks.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>
#define ENG_BIG_BLOCKS 1
#endif
#if defined(__GLIBC__) || defined(__ANDROID__)
#include <malloc.h>
#define ENG_USABLE_SIZE 1
#endif

namespace eng::BigBlocks {
namespace {

// Each block starts with this, then the caller's bytes 64 bytes in (so the
// caller's bytes are as aligned as any SIMD row needs).
struct Header {
  std::size_t pages;  // the run the block holds, header included
  std::size_t bytes;  // what the caller can use
};
constexpr std::size_t kHeader = 64;

std::atomic<char*> gBase{nullptr};
std::atomic<char*> gEnd{nullptr};
std::atomic<std::size_t> gMapped{0};
std::size_t gPage = 4096;

// The range is handed out in runs of pages: freed runs are kept in address
// order and joined with their neighbours, the rest of the range lies above
// `top`. There are seldom more than a few dozen big blocks alive, so a
// fixed table does; when it is full, a freed run's addresses are simply not
// reused (its pages are given back all the same).
struct Run {
  std::size_t first;  // in pages from the base
  std::size_t pages;
};
constexpr int kMaxRuns = 512;
std::mutex gMutex;
Run gFree[kMaxRuns];
int gFreeCount = 0;
std::size_t gTop = 0;
std::size_t gRangePages = 0;

// The run of `pages` pages to use, or SIZE_MAX when the range is full.
std::size_t TakeRun(std::size_t pages) {
  std::lock_guard lock(gMutex);
  for (int i = 0; i < gFreeCount; ++i) {
    if (gFree[i].pages < pages) continue;
    std::size_t first = gFree[i].first;
    gFree[i].first += pages;
    gFree[i].pages -= pages;
    if (gFree[i].pages == 0) {
      std::copy(gFree + i + 1, gFree + gFreeCount, gFree + i);
      --gFreeCount;
    }
    return first;
  }
  if (gRangePages - gTop < pages) return SIZE_MAX;
  std::size_t first = gTop;
  gTop += pages;
  return first;
}

void GiveRun(std::size_t first, std::size_t pages) {
  std::lock_guard lock(gMutex);
  // A run at the top goes back to the untouched rest of the range, and so
  // does a free run it then reaches.
  if (first + pages == gTop) {
    gTop = first;
    while (gFreeCount > 0 && gFree[gFreeCount - 1].first + gFree[gFreeCount - 1].pages == gTop)
      gTop = gFree[--gFreeCount].first;
    return;
  }
  int at = 0;
  while (at < gFreeCount && gFree[at].first < first) ++at;
  bool joinsBelow = at > 0 && gFree[at - 1].first + gFree[at - 1].pages == first;
  bool joinsAbove = at < gFreeCount && first + pages == gFree[at].first;
  if (joinsBelow && joinsAbove) {
    gFree[at - 1].pages += pages + gFree[at].pages;
    std::copy(gFree + at + 1, gFree + gFreeCount, gFree + at);
    --gFreeCount;
  } else if (joinsBelow) {
    gFree[at - 1].pages += pages;
  } else if (joinsAbove) {
    gFree[at].first = first;
    gFree[at].pages += pages;
  } else {
    if (gFreeCount == kMaxRuns) return;
    std::copy_backward(gFree + at, gFree + gFreeCount, gFree + gFreeCount + 1);
    gFree[at] = {first, pages};
    ++gFreeCount;
  }
}

Header* HeaderOf(const void* p) {
  return reinterpret_cast<Header*>(const_cast<char*>(static_cast<const char*>(p)) - kHeader);
}

bool Ours(const void* p) {
  auto* c = static_cast<const char*>(p);
  return c >= gBase.load(std::memory_order_acquire) && c < gEnd.load(std::memory_order_acquire);
}

// What SDL allocates with: big blocks here, the rest from the C library.
void* SdlMalloc(std::size_t n) {
  if (n >= kFrom)
    if (void* p = Allocate(n)) return p;
  return std::malloc(n);
}

void* SdlCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  std::size_t n = count * size;
  if (n >= kFrom)
    if (void* p = Allocate(n)) return p;
  return std::calloc(count, size);
}

void* SdlRealloc(void* p, std::size_t n) {
  if (!p) return SdlMalloc(n);
  std::size_t have = SizeOf(p);
  if (have == 0) {
#ifdef ENG_USABLE_SIZE
    if (n >= kFrom) {
      if (void* q = Allocate(n)) {
        std::memcpy(q, p, std::min(n, malloc_usable_size(p)));
        std::free(p);
        return q;
      }
    }
#endif
    return std::realloc(p, n);
  }
  // One of ours: kept while it still fits without wasting half of it.
  if (n <= have && n >= have / 2) return p;
  void* q = SdlMalloc(n);
  if (!q) return nullptr;
  std::memcpy(q, p, std::min(n, have));
  Free(p);
  return q;
}

void SdlFree(void* p) {
  if (!Free(p)) std::free(p);
}

}  // namespace

bool Install() {
#ifdef ENG_BIG_BLOCKS
  static std::once_flag once;
  static bool done = false;
  std::call_once(once, [] {
    gPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Address space only: no page is touched or counted until a block is
    // made. A 32-bit system gets what it can spare.
    for (std::size_t size : {std::size_t{16} << 30, std::size_t{2} << 30, std::size_t{256} << 20}) {
      if (size > SIZE_MAX / 2) continue;
      void* base = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (base == MAP_FAILED) continue;
      gRangePages = size / gPage;
      gEnd.store(static_cast<char*>(base) + size, std::memory_order_release);
      gBase.store(static_cast<char*>(base), std::memory_order_release);
      done = SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) == 0;
      break;
    }
  });
  return done;
#else
  return false;
#endif
}

void* Allocate(std::size_t bytes) {
#ifdef ENG_BIG_BLOCKS
  char* base = gBase.load(std::memory_order_acquire);
  if (!base || bytes > SIZE_MAX - kHeader - gPage) return nullptr;
  std::size_t pages = (bytes + kHeader + gPage - 1) / gPage;
  std::size_t first = TakeRun(pages);
  if (first == SIZE_MAX) return nullptr;
  char* at = base + first * gPage;
  if (mmap(at, pages * gPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) {
    GiveRun(first, pages);
    return nullptr;
  }
  gMapped.fetch_add(pages * gPage, std::memory_order_relaxed);
  auto* h = reinterpret_cast<Header*>(at);
  h->pages = pages;
  h->bytes = pages * gPage - kHeader;
  return at + kHeader;
#else
  (void)bytes;
  return nullptr;
#endif
}

bool Free(void* p) {
#ifdef ENG_BIG_BLOCKS
  if (!p || !Ours(p)) return false;
  Header* h = HeaderOf(p);
  char* at = reinterpret_cast<char*>(h);
  std::size_t pages = h->pages;
  // Mapped over with untouchable pages: the old ones are gone at once, and
  // the addresses stay ours for the next block.
  mmap(at, pages * gPage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_NORESERVE, -1, 0);
  gMapped.fetch_sub(pages * gPage, std::memory_order_relaxed);
  GiveRun(static_cast<std::size_t>(at - gBase.load(std::memory_order_relaxed)) / gPage, pages);
  return true;
#else
  (void)p;
  return false;
#endif
}

std::size_t SizeOf(const void* p) { return p && Ours(p) ? HeaderOf(p)->bytes : 0; }

void ReturnFreedHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

std::size_t MappedBytes() { return gMapped.load(std::memory_order_relaxed); }

}  // namespace eng::BigBlocks

// C++'s own allocation, for every container and `new` in the program.
namespace {

void* NewBlock(std::size_t n) {
  if (n >= eng::BigBlocks::kFrom)
    if (void* p = eng::BigBlocks::Allocate(n)) return p;
  for (;;) {
    if (void* p = std::malloc(n ? n : 1)) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) return nullptr;
    handler();
  }
}

void DeleteBlock(void* p) noexcept {
  if (!eng::BigBlocks::Free(p)) std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
  if (void* p = NewBlock(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = NewBlock(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return NewBlock(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return NewBlock(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { DeleteBlock(p); }
void operator delete[](void* p) noexcept { DeleteBlock(p); }
void operator delete(void* p, std::size_t) noexcept { DeleteBlock(p); }
void operator delete[](void* p, std::size_t) noexcept { DeleteBlock(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { DeleteBlock(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { DeleteBlock(p); }
