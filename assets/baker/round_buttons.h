// The round candy-button family: one drawing, many colours and icons, so the
// settings and navigation buttons always look like siblings.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct GeneratedSvg {
    std::string key;     // resource path
    std::string origin;  // what to name in error messages
    std::string svg;     // complete document, rasterised like a file from art/
};

// Reads generators/round_buttons.json and the icon fragments in
// generators/icons/. Throws std::runtime_error naming the bad entry.
std::vector<GeneratedSvg> generate_round_buttons(const std::filesystem::path& generators_dir);

}  // namespace baker
