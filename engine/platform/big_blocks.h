#pragma once
// Big blocks (pictures' pixels, decoders' surfaces, file bytes) get pages of
// their own, given back to the system the moment the block is freed.
//
// glibc maps a big block on its own only when no free space in its heap
// fits it. A second play-through finds the heap its first one left, with
// room in it, so its pictures land there, and a freed picture's pages stay
// resident among the small blocks around it: every screen ran 1-2.5 MiB
// above the same screen of the first round. Blocks from here never sit in
// the heap, so a round runs on the same memory however many came before.
//
// Once installed, C++'s `new` and SDL's allocation functions send blocks of
// `kFrom` bytes and more here, and all others to the C library as before.
// The blocks live in one reserved address range, so telling one of ours
// from the C library's is a compare, not a look-up.

#include <cstddef>

namespace eng::BigBlocks {

// From 64 KiB: the small copies of pictures (buttons, thumbnails, glyph
// runs) also stay out of the heap. With 256 KiB they still left partly used
// heap pages behind in the first play-through that the second one ran on,
// about 0.5 MiB higher at its peak.
inline constexpr std::size_t kFrom = 64 * 1024;

// Reserves the address range and hands SDL the allocation functions. Call
// once, before SDL starts and before any thread. Blocks made before stay
// the C library's and are freed there. False (and nothing changes) where
// the range cannot be reserved.
bool Install();

// A block of `bytes` (any size; 64-byte aligned), zero-filled; null when the
// range is full or not installed (the callers then use the C library).
void* Allocate(std::size_t bytes);
// True when `p` is one of ours (then it is gone); false for anything else.
bool Free(void* p);
// The usable size of one of ours; 0 for anything else.
std::size_t SizeOf(const void* p);

// Gives the C library's freed whole pages back (small blocks freed side by
// side leave them in its heap). A millisecond or less; call where a screen
// has just let go of much, not every frame.
void ReturnFreedHeap();

// What is mapped for blocks now, in bytes (pages, headers included).
std::size_t MappedBytes();

}  // namespace eng::BigBlocks
