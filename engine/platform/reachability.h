#pragma once
// Whether it is worth trying the network at all (the promotion download).

namespace eng {

// Desktop: true unless the environment variable NAILSALON_OFFLINE is "1"
// (how tests and offline play runs keep the game from trying). Android will
// ask the connectivity service. Any thread; cheap, not cached.
bool IsInternetReachable();

}  // namespace eng
