#pragma once
// Registers the three bottle flip scenes: "flipbottle", "flipbottlestair"
// and "flipbottleskateboard". Each is loaded additively by the unlock panel.
namespace nail {
void RegisterBottleFlipScenes();
}  // namespace nail
