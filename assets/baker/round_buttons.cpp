/*
 * Builds button pictures as SVG text in memory from one JSON table. For each button a palette is
 * looked up, its icon files are coloured and joined into one glyph, and the glyph is set into a
 * shared drawing whose measurements scale with the button's size. All substitution is plain text
 * replacement, so the spelling of the placeholders and the order in which they are filled matter.
 * A bad entry stops the whole run, so the caller gets either the full list or an exception.
 */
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

// The search resumes after the inserted text, so a replacement that contains its own token is not
// expanded again. The token must not be empty, because an empty one matches at every position.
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
    // A failed first search is carried through as npos, so one test below covers both a missing
    // root and an unclosed tag. The first '>' ends the tag, so root attributes must not contain
    // that character.
    const auto open_end = root == std::string::npos ? root : text.find('>', root);
    // Searching from the back keeps nested svg elements inside the returned body.
    const auto close = text.rfind("</svg>");
    if (open_end == std::string::npos || close == std::string::npos || close < open_end)
        throw std::runtime_error(file.string() + ": not an SVG document");
    return text.substr(open_end + 1, close - open_end - 1);
}

// Fixed notation gives a finite value a decimal point, which stops the zero trimming: 200 goes
// from "200.0000" to "200." to "200", and 0.53 stays "0.53".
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
    // At size 200 the icon box is 109.8 wide. Even its lower corners, about 80 from the disc's
    // centre, stay inside the body radius of 82.
    const double icon = r * 1.22;
    // SVG y runs down while the pivot is counted from the bottom, hence 1 - cy / size, which is
    // 0.53 at any size.
    const std::map<std::string, std::string> v{
        {"size", num(size)}, {"px", num(size * 2)}, {"pivot_y", num(1.0 - cy / size)},
        {"light", p.light}, {"base", p.base}, {"dark", p.dark}, {"rim", p.rim},
        {"blur", num(size * 0.022)}, {"cx", num(cx)}, {"cy", num(cy)}, {"r", num(r)},
        {"shadow_cy", num(cy + r * 0.13)}, {"shadow_rx", num(r * 0.98)}, {"shadow_ry", num(r * 0.96)},
        {"body_r", num(r - rim)}, {"ring_r", num(r - rim * 1.9)}, {"ring_w", num(size * 0.012)},
        {"gloss_cy", num(cy - r * 0.47)}, {"gloss_rx", num(r * 0.64)}, {"gloss_ry", num(r * 0.34)},
        {"dot_cx", num(cx - r * 0.58)}, {"dot_cy", num(cy - r * 0.22)}, {"dot_r", num(r * 0.075)},
        {"icon_x", num(cx - icon / 2)}, {"icon_y", num(cy - icon / 2 + r * 0.04)}, {"icon_s", num(icon / 100)},
    };
    // Shapes are painted back to front: shadow, rim, body, ring, gloss, highlight dot, then the
    // glyph twice, first as a blurred rim-coloured copy 4 units lower. Fill and stroke on the use
    // elements are inherited, so they reach only icon shapes that set none themselves. Icons share
    // the ids defined here and must not reuse them.
    std::string s = R"SVG(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 ${size} ${size}" width="${px}" height="${px}" data-ppu="200" data-pivot="0.5 ${pivot_y}">
<defs>
  <radialGradient id="body" cx="0.5" cy="0.32" r="0.72" fx="0.42" fy="0.18">
    <stop offset="0" stop-color="${light}"/>
    <stop offset="0.5" stop-color="${base}"/>
    <stop offset="1" stop-color="${dark}"/>
  </radialGradient>
  <linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff" stop-opacity="0.85"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0.05"/>
  </linearGradient>
  <linearGradient id="glyphFill" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0.45" stop-color="#ffffff"/>
    <stop offset="1" stop-color="${light}"/>
  </linearGradient>
  <filter id="drop" x="-20%" y="-20%" width="140%" height="140%">
    <feGaussianBlur stdDeviation="${blur}"/>
  </filter>
  <filter id="glyphShade" x="-20%" y="-20%" width="140%" height="140%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="1.5" result="soft"/>
    <feFlood flood-color="${rim}" flood-opacity="0.6"/>
    <feComposite in2="soft" operator="in"/>
  </filter>
  <g id="glyph">${glyph}</g>
</defs>
<ellipse cx="${cx}" cy="${shadow_cy}" rx="${shadow_rx}" ry="${shadow_ry}" fill="#3d1a52" opacity="0.38" filter="url(#drop)"/>
<circle cx="${cx}" cy="${cy}" r="${r}" fill="${rim}"/>
<circle cx="${cx}" cy="${cy}" r="${body_r}" fill="url(#body)"/>
<circle cx="${cx}" cy="${cy}" r="${ring_r}" fill="none" stroke="#fff" stroke-opacity="0.28" stroke-width="${ring_w}"/>
<ellipse cx="${cx}" cy="${gloss_cy}" rx="${gloss_rx}" ry="${gloss_ry}" fill="url(#gloss)"/>
<circle cx="${dot_cx}" cy="${dot_cy}" r="${dot_r}" fill="#fff" opacity="0.85"/>
<g transform="translate(${icon_x} ${icon_y}) scale(${icon_s})">
  <use xlink:href="#glyph" transform="translate(0 4)" filter="url(#glyphShade)" fill="#000" stroke="#000" stroke-width="0" stroke-linejoin="round" stroke-linecap="round"/>
  <use xlink:href="#glyph" fill="url(#glyphFill)" stroke="#fff" stroke-width="0" stroke-linejoin="round" stroke-linecap="round"/>
</g>
</svg>
)SVG";
    // The closing brace is part of each token, so "${r}" cannot match inside "${rim}". The glyph
    // goes in last, which leaves icon markup untouched by these replacements.
    for (const auto& [name, value] : v) s = replace_all(std::move(s), "${" + name + "}", value);
    return replace_all(std::move(s), "${glyph}", glyph);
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

    // Palettes are read before the buttons, which refer to them by name; a palette lacking one of
    // the four colours throws here.
    std::map<std::string, Palette> palettes;
    for (const auto& [name, p] : table.at("palettes").items())
        palettes[name] = {p.at("light"), p.at("base"), p.at("dark"), p.at("rim")};

    std::vector<GeneratedSvg> out;
    for (const auto& [key, b] : table.at("buttons").items()) {
        const std::string origin = "generators/round_buttons.json: " + key;
        // Everything that can fail for one button sits in this block, so a missing field, an
        // unreadable icon or a wrong type is reported with the button's key.
        try {
            const auto pal = palettes.find(b.at("palette").get<std::string>());
            if (pal == palettes.end()) throw std::runtime_error("unknown palette " + b.at("palette").dump());
            // Icons stack in order, so an "off" button is its "on" icon plus a slash.
            std::string glyph;
            for (const auto& icon : b.at("icons")) {
                std::string body = icon_body(generators_dir / "icons" / (icon.get<std::string>() + ".svg"));
                // These double-brace tokens let an icon colour its own details from the button's
                // palette instead of taking the glyph fill.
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
