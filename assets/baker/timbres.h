// Timbres shared by the sound recipes. Upper partials die fast so nothing
// rings shrill.
#pragma once

#include "synth.h"

#include <vector>

namespace baker::timbre {

inline const std::vector<synth::Partial> kBell{{1, 1, 0.9}, {2.0, 0.3, 0.35}, {3.0, 0.1, 0.18}, {4.16, 0.05, 0.08}};
inline const std::vector<synth::Partial> kMarimba{{1, 1, 0.45}, {3.93, 0.16, 0.045}, {0.5, 0.06, 0.3}};
inline const std::vector<synth::Partial> kBass{{1, 1, 0.9}, {2, 0.22, 0.35}, {3, 0.05, 0.15}};
inline const std::vector<synth::Partial> kPad{{1, 1, 0}, {2, 0.08, 0}};

}  // namespace baker::timbre
