#include "families.h"

namespace baker {

FamilyOutput generate_minigames(const FamilyInput&) { return {}; }

}  // namespace baker
