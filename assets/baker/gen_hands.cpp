#include "families.h"

namespace baker {

FamilyOutput generate_hands(const FamilyInput&) { return {}; }

}  // namespace baker
