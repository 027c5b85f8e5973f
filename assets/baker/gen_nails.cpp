#include "families.h"

namespace baker {

FamilyOutput generate_nails(const FamilyInput&) { return {}; }

}  // namespace baker
