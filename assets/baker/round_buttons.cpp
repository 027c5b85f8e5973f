#include "round_buttons.h"

#include "util.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

struct Palette {
    std::string light, base, dark, rim;
};

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
    return text;
}

// Icons are whole SVG files (drawn in a 100 x 100 box, so they can be opened
// on their own while drawing them); the button only wants what is inside the
// root element.
std::string icon_body(const std::filesystem::path& file) {
    const std::string text = read_file(file);
    const auto root = text.find("<svg");
    const auto open_end = root == std::string::npos ? root : text.find('>', root);
    const auto close = text.rfind("</svg>");
    if (open_end == std::string::npos || close == std::string::npos || close < open_end)
        throw std::runtime_error(file.string() + ": not an SVG document");
    return text.substr(open_end + 1, close - open_end - 1);
}

std::string num(double v) {
    std::ostringstream ss;
    ss.precision(4);
    ss << std::fixed << v;
    std::string s = ss.str();
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string button_svg(double size, const Palette& p, const std::string& glyph) {
    // The disc sits a little above centre so its drop shadow fits inside the
    // picture; the pivot follows the disc so buttons line up by their faces.
    const double cx = size / 2, r = size * 0.45, cy = size * 0.47;
    const double rim = size * 0.04;
    const double icon = r * 1.22;
    const double pivot_y = 1.0 - cy / size;
    std::ostringstream s;
    s << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 )"
      << num(size) << ' ' << num(size) << R"(" width=")" << num(size * 2) << R"(" height=")" << num(size * 2)
      << R"(" data-ppu="200" data-pivot="0.5 )" << num(pivot_y) << R"(">
<defs>
  <radialGradient id="body" cx="0.5" cy="0.32" r="0.72" fx="0.42" fy="0.18">
    <stop offset="0" stop-color=")" << p.light << R"("/>
    <stop offset="0.5" stop-color=")" << p.base << R"("/>
    <stop offset="1" stop-color=")" << p.dark << R"("/>
  </radialGradient>
  <linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff" stop-opacity="0.85"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0.05"/>
  </linearGradient>
  <linearGradient id="glyphFill" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0.45" stop-color="#ffffff"/>
    <stop offset="1" stop-color=")" << p.light << R"("/>
  </linearGradient>
  <filter id="drop" x="-20%" y="-20%" width="140%" height="140%">
    <feGaussianBlur stdDeviation=")" << num(size * 0.022) << R"("/>
  </filter>
  <filter id="glyphShade" x="-20%" y="-20%" width="140%" height="140%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="1.5" result="soft"/>
    <feFlood flood-color=")" << p.rim << R"(" flood-opacity="0.6"/>
    <feComposite in2="soft" operator="in"/>
  </filter>
  <g id="glyph">)" << glyph << R"(</g>
</defs>
<ellipse cx=")" << num(cx) << R"(" cy=")" << num(cy + r * 0.1) << R"(" rx=")" << num(r * 0.98) << R"(" ry=")"
      << num(r * 0.96) << R"(" fill="#3d1a52" opacity="0.3" filter="url(#drop)"/>
<circle cx=")" << num(cx) << R"(" cy=")" << num(cy) << R"(" r=")" << num(r) << R"(" fill=")" << p.rim << R"("/>
<circle cx=")" << num(cx) << R"(" cy=")" << num(cy) << R"(" r=")" << num(r - rim) << R"(" fill="url(#body)"/>
<circle cx=")" << num(cx) << R"(" cy=")" << num(cy) << R"(" r=")" << num(r - rim * 1.9)
      << R"(" fill="none" stroke="#fff" stroke-opacity="0.28" stroke-width=")" << num(size * 0.012) << R"("/>
<ellipse cx=")" << num(cx) << R"(" cy=")" << num(cy - r * 0.47) << R"(" rx=")" << num(r * 0.64) << R"(" ry=")"
      << num(r * 0.34) << R"(" fill="url(#gloss)"/>
<circle cx=")" << num(cx - r * 0.58) << R"(" cy=")" << num(cy - r * 0.22) << R"(" r=")" << num(r * 0.075)
      << R"(" fill="#fff" opacity="0.85"/>
<g transform="translate()" << num(cx - icon / 2) << ' ' << num(cy - icon / 2 + r * 0.04) << ") scale("
      << num(icon / 100) << R"()">
  <use xlink:href="#glyph" transform="translate(0 4)" filter="url(#glyphShade)" fill="#000" stroke="#000" stroke-width="0" stroke-linejoin="round" stroke-linecap="round"/>
  <use xlink:href="#glyph" fill="url(#glyphFill)" stroke="#fff" stroke-width="0" stroke-linejoin="round" stroke-linecap="round"/>
</g>
</svg>
)";
    return s.str();
}

}  // namespace

std::vector<GeneratedSvg> generate_round_buttons(const std::filesystem::path& generators_dir) {
    const auto table_path = generators_dir / "round_buttons.json";
    nlohmann::json table;
    try {
        table = nlohmann::json::parse(read_file(table_path));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(table_path.string() + ": " + e.what());
    }

    std::map<std::string, Palette> palettes;
    for (const auto& [name, p] : table.at("palettes").items())
        palettes[name] = {p.at("light"), p.at("base"), p.at("dark"), p.at("rim")};

    std::vector<GeneratedSvg> out;
    for (const auto& [key, b] : table.at("buttons").items()) {
        const std::string origin = "generators/round_buttons.json: " + key;
        try {
            const auto pal = palettes.find(b.at("palette").get<std::string>());
            if (pal == palettes.end()) throw std::runtime_error("unknown palette " + b.at("palette").dump());
            // Icons stack in order, so an "off" button is its "on" icon plus a slash.
            std::string glyph;
            for (const auto& icon : b.at("icons")) {
                std::string body = icon_body(generators_dir / "icons" / (icon.get<std::string>() + ".svg"));
                body = replace_all(body, "{{light}}", pal->second.light);
                body = replace_all(body, "{{base}}", pal->second.base);
                body = replace_all(body, "{{dark}}", pal->second.dark);
                body = replace_all(body, "{{rim}}", pal->second.rim);
                glyph += body;
            }
            out.push_back({key, origin, button_svg(b.at("size").get<double>(), pal->second, glyph)});
        } catch (const std::exception& e) {
            throw std::runtime_error(origin + ": " + e.what());
        }
    }
    return out;
}

}  // namespace baker
