#include "families.h"

namespace baker {

FamilyOutput generate_backgrounds(const FamilyInput&) { return {}; }

}  // namespace baker
