// One review picture per family: every sprite, its name and size, on a
// checkerboard so transparent edges and soft shadows are visible.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct SheetItem {
    std::string name;  // shown under the picture
    std::filesystem::path png;
};

// Returns PNG bytes; deterministic for the same pictures.
std::string render_contact_sheet(const std::string& title, const std::vector<SheetItem>& items);

}  // namespace baker
