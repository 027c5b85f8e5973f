#include "families.h"

namespace baker {

FamilyOutput generate_patterns(const FamilyInput&) { return {}; }

}  // namespace baker
