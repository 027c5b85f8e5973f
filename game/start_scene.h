#pragma once
// The composition root: the start scene that makes the long-lived managers,
// and the table of every scene the game can load by name. Only this file and
// game.cpp know every screen; screens never include them.
namespace nail {
void BuildStartScene();
// Registers every scene of the game.
void RegisterScenes();
}  // namespace nail
