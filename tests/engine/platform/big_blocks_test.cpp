// Big blocks get pages of their own that are gone the moment the block is
// freed, wherever the C library's heap has room; everything else is the C
// library's as before. Every test runs in a process of its own (ctest), so
// installing here touches no other test.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engine/platform/big_blocks.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

namespace BigBlocks = eng::BigBlocks;

#ifdef __linux__
// How many pages of [p, p + bytes) are resident now (0 where not mapped).
std::size_t ResidentPages(const void* p, std::size_t bytes) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto first = reinterpret_cast<std::uintptr_t>(p) / page * page;
  auto last = (reinterpret_cast<std::uintptr_t>(p) + bytes + page - 1) / page * page;
  std::vector<unsigned char> flags((last - first) / page);
  if (mincore(reinterpret_cast<void*>(first), last - first, flags.data()) != 0) return 0;
  std::size_t n = 0;
  for (unsigned char f : flags) n += f & 1;
  return n;
}

// A heap with a 40 MiB hole that a big block fits in: blocks too small to
// be mapped on their own, freed below one that is kept, as a screen's many
// small pictures and strings leave it.
struct Hole {
  std::vector<char*> freed;
  char* above = nullptr;
  ~Hole() { std::free(above); }
};
Hole LeaveAHoleInTheHeap() {
  Hole hole;
  for (int i = 0; i <= 640; ++i) {
    char* p = static_cast<char*>(std::malloc(64 * 1024));
    std::memset(p, 1, 64 * 1024);
    if (i < 640) hole.freed.push_back(p);
    else hole.above = p;
  }
  for (char* p : hole.freed) std::free(p);
  return hole;
}
#endif

TEST(BigBlocks, ABigBlockFreedIsGoneAtOnceEvenWhereTheHeapHadRoom) {
#ifndef __linux__
  GTEST_SKIP() << "resident pages are read through mincore";
#else
  Hole hole = LeaveAHoleInTheHeap();
  const std::size_t bytes = 16u << 20;
  const std::size_t pages = bytes / static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // The C library's own way, as a baseline: the block goes into the hole,
  // and its pages stay when it is freed.
  {
    auto pixels = std::make_unique<std::vector<std::uint8_t>>(bytes, 7);
    const auto at = reinterpret_cast<std::uintptr_t>(pixels->data());
    pixels.reset();
    if (ResidentPages(reinterpret_cast<const void*>(at), bytes) < pages / 2)
      GTEST_SKIP() << "this C library gives a freed block back by itself";
  }
  ASSERT_TRUE(BigBlocks::Install());
  const std::size_t before = BigBlocks::MappedBytes();
  for (const char* how : {"vector", "SDL_malloc", "SDL_calloc", "SDL_realloc"}) {
    SCOPED_TRACE(how);
    std::uintptr_t at = 0;  // only looked at once freed, never used
    if (std::strcmp(how, "vector") == 0) {
      auto pixels = std::make_unique<std::vector<std::uint8_t>>(bytes, 7);
      at = reinterpret_cast<std::uintptr_t>(pixels->data());
      EXPECT_GE(BigBlocks::SizeOf(pixels->data()), bytes);
      EXPECT_GE(ResidentPages(pixels->data(), bytes), pages);
      pixels.reset();
    } else {
      void* p = std::strcmp(how, "SDL_malloc") == 0   ? SDL_malloc(bytes)
                : std::strcmp(how, "SDL_calloc") == 0 ? SDL_calloc(bytes / 4, 4)
                                                      : SDL_realloc(SDL_malloc(100), bytes);
      ASSERT_NE(p, nullptr);
      std::memset(p, 7, bytes);
      at = reinterpret_cast<std::uintptr_t>(p);
      EXPECT_GE(BigBlocks::SizeOf(p), bytes);
      SDL_free(p);
    }
    EXPECT_EQ(ResidentPages(reinterpret_cast<const void*>(at), bytes), 0u);
    EXPECT_EQ(BigBlocks::MappedBytes(), before);
  }
  // Small blocks stay the C library's.
  std::vector<std::uint8_t> small(BigBlocks::kFrom - 1);
  EXPECT_EQ(BigBlocks::SizeOf(small.data()), 0u);
  void* sdlSmall = SDL_malloc(1000);
  EXPECT_EQ(BigBlocks::SizeOf(sdlSmall), 0u);
  SDL_free(sdlSmall);
#endif
}

TEST(BigBlocks, FreedSmallBlocksPagesGoBackWhenAsked) {
#ifndef __linux__
  GTEST_SKIP() << "resident pages are read through mincore";
#else
  Hole hole = LeaveAHoleInTheHeap();
  std::size_t resident = 0;
  for (char* p : hole.freed) resident += ResidentPages(p + 4096, 56 * 1024);
  if (resident == 0) GTEST_SKIP() << "this C library gives freed pages back by itself";
  BigBlocks::ReturnFreedHeap();
  resident = 0;
  for (char* p : hole.freed) resident += ResidentPages(p + 4096, 56 * 1024);
  EXPECT_EQ(resident, 0u);
#endif
}

TEST(BigBlocks, SdlReallocKeepsTheBytesAcrossEverySize) {
  const bool on = BigBlocks::Install();
  const std::size_t mapped = BigBlocks::MappedBytes();
  // small -> big -> bigger -> a little smaller (kept) -> much smaller -> small
  const std::size_t sizes[] = {1000, BigBlocks::kFrom, 3 * BigBlocks::kFrom + 5, 3 * BigBlocks::kFrom - 100,
                               BigBlocks::kFrom + 1, 5000, 100};
  auto* p = static_cast<std::uint8_t*>(SDL_malloc(100));
  for (std::size_t i = 0; i < 100; ++i) p[i] = static_cast<std::uint8_t>(i * 7);
  std::size_t filled = 100;
  for (std::size_t n : sizes) {
    SCOPED_TRACE(n);
    void* before = p;
    p = static_cast<std::uint8_t*>(SDL_realloc(p, n));
    ASSERT_NE(p, nullptr);
    const std::size_t kept = std::min(filled, n);
    for (std::size_t i = 0; i < kept; ++i) ASSERT_EQ(p[i], static_cast<std::uint8_t>(i * 7)) << i;
    for (std::size_t i = kept; i < n; ++i) p[i] = static_cast<std::uint8_t>(i * 7);
    filled = n;
    if (on) {
      EXPECT_EQ(BigBlocks::SizeOf(p) != 0, n >= BigBlocks::kFrom);
      if (n == 3 * BigBlocks::kFrom - 100) {
        EXPECT_EQ(static_cast<void*>(p), before) << "shrinking a little keeps it";
      }
    }
  }
  SDL_free(p);
  EXPECT_EQ(BigBlocks::MappedBytes(), mapped);
}

TEST(BigBlocks, ManyThreadsMakingAndFreeingBlocksKeepEveryByteAndGiveEveryPageBack) {
  const bool on = BigBlocks::Install();
  const std::size_t mapped = BigBlocks::MappedBytes();
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &wrong] {
      std::mt19937 random(t);
      // Up to 40 alive at a time, of sizes from just below the threshold to
      // 1 MiB above it, freed in random order so runs of pages are split and joined.
      std::vector<std::vector<std::uint8_t>> alive;
      for (int i = 0; i < 300; ++i) {
        if (alive.size() > 40 || (!alive.empty() && random() % 3 == 0)) {
          std::size_t k = random() % alive.size();
          const auto& v = alive[k];
          const auto mark = static_cast<std::uint8_t>(v.size() * 31 + t);
          if (v.front() != mark || v.back() != mark || v[v.size() / 2] != mark) ++wrong[t];
          alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(k));
        }
        std::size_t n = BigBlocks::kFrom - 4096 + random() % (1u << 20);
        alive.emplace_back(n, static_cast<std::uint8_t>(n * 31 + t));
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
  EXPECT_EQ(BigBlocks::MappedBytes(), mapped);
  // After all that, a block still comes from the range.
  std::vector<std::uint8_t> again(4u << 20);
  if (on) {
    EXPECT_GT(BigBlocks::SizeOf(again.data()), 0u);
  }
}

}  // namespace
