#pragma once
// Every draw call a renderer makes goes through these, so that a run of a
// frame's draws can be taken down instead of drawn: a still scene under a
// panel is then compared with the last frame's, and drawn again only when
// any call or any picture it draws from changed.
// Main thread only.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::DrawCalls {

int Copy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect* dst);
int CopyEx(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect* dst, double angle,
           SDL_RendererFlip flip);
int Geometry(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex* vertices, int vertexCount, const int* indices,
             int indexCount);
int FillRect(SDL_Renderer* r, const SDL_Rect* rect);
int Clear(SDL_Renderer* r);

// Changes whenever the pixels of any renderer texture may have changed
// (an upload, a camera drawing into its target).
void NotePixelsChanged();
unsigned long pixelsVersion();

// The draw calls made between Begin and End, each with every piece of
// renderer state it draws with (the clip, the texture's colour, alpha,
// blend and scale modes, the fill colour), none of them drawn.
class Recording {
 public:
  void Begin();
  void End();
  bool recording() const { return recording_; }
  // Draws the calls into the current target as they were made; the state
  // of the renderer and its textures is as it was before, clip off.
  void Play(SDL_Renderer* r) const { Play(r, 0, calls_); }
  // Only the calls from `from` up to (not including) `to`.
  void Play(SDL_Renderer* r, int from, int to) const;
  int calls() const { return calls_; }
  void Reset();
  // The same calls with the same state, in the same order.
  bool operator==(const Recording& other) const { return calls_ == other.calls_ && words_ == other.words_; }
  // How many calls the two begin with that are the same, state and all.
  int SameCallsAtStart(const Recording& other) const;

 private:
  friend struct Recorder;
  std::vector<std::uint32_t> words_;
  std::vector<std::size_t> starts_;  // where each call begins in words_
  int calls_ = 0;
  bool recording_ = false;
};

}  // namespace eng::DrawCalls
