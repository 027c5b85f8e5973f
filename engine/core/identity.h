#pragma once
// Who the program is: the engine names no product of its own. The game
// hands its identity over before anything else starts (before the command
// line is read), and the engine takes from it the per-user data folder, the
// environment switches, the window title, the usage text, the logger's name
// and the web user agent.
#include <string>
#include <string_view>

namespace eng {

struct AppIdentity {
  std::string organisation = "Engine";  // the per-user data folder is <organisation>/<name>
  std::string name = "Game";
  std::string title = "Game";       // the window's title
  std::string executable = "game";  // as the usage text names it
  std::string envPrefix = "GAME_";  // switches read as <prefix>OFFLINE, <prefix>ONLINE, <prefix>RESOURCES
  std::string userAgent = "Game";   // web downloads
  std::string logName = "game";
};

void SetIdentity(AppIdentity identity);
const AppIdentity& Identity();
// The environment variable for a switch: EnvName("OFFLINE") -> "<prefix>OFFLINE".
std::string EnvName(std::string_view switchName);

}  // namespace eng
