/*
 * Reads a sprite's size and metadata from the root tag of an SVG text, and draws that text into
 * PNG bytes. read_sprite_meta scans the tag with a small parser of its own and checks the values
 * it needs. The SpriteMeta it returns tells rasterise_png the picture size, so it runs first.
 * Drawing uses only w and h; ppu, pivot and border are left to the caller. Rejected input surfaces
 * as std::runtime_error with the reason in its message.
 */
#include "svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace baker {
namespace {

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Only the root start tag matters to the baker; everything else is librsvg's.
std::map<std::string, std::string, std::less<>> root_attributes(std::string_view svg) {
    std::size_t pos = 0;
    for (;;) {
        pos = svg.find("<svg", pos);
        if (pos == std::string_view::npos) throw std::runtime_error("no <svg> root element");
        // The name must be followed by a space or '>', so a longer one such as <svgfoo> is passed
        // over and the search goes on.
        if (pos + 4 < svg.size() && (is_space(svg[pos + 4]) || svg[pos + 4] == '>')) break;
        pos += 4;
    }
    std::map<std::string, std::string, std::less<>> attrs;
    std::size_t i = pos + 4;
    const auto skip = [&] { while (i < svg.size() && is_space(svg[i])) ++i; };
    for (;;) {
        skip();
        if (i >= svg.size()) throw std::runtime_error("unterminated <svg> tag");
        if (svg[i] == '>' || svg[i] == '/') break;
        const std::size_t name_start = i;
        while (i < svg.size() && !is_space(svg[i]) && svg[i] != '=') ++i;
        std::string name(svg.substr(name_start, i - name_start));
        skip();
        if (i >= svg.size() || svg[i] != '=') throw std::runtime_error("attribute " + name + " has no value");
        ++i;
        skip();
        const char quote = i < svg.size() ? svg[i] : '\0';
        if (quote != '"' && quote != '\'') throw std::runtime_error("attribute " + name + " is not quoted");
        // The value runs to the next quote of the same kind, so it may hold '>', '/' or the other
        // quote without ending the tag.
        const std::size_t end = svg.find(quote, i + 1);
        if (end == std::string_view::npos) throw std::runtime_error("attribute " + name + " is not closed");
        // emplace keeps the first value when an attribute is repeated.
        attrs.emplace(std::move(name), std::string(svg.substr(i + 1, end - i - 1)));
        i = end + 1;
    }
    return attrs;
}

// Splits on spaces and commas and drops a "px" straight after a number: "241px" gives {241}. Empty
// text gives an empty list, so callers check the count themselves.
std::vector<double> numbers(std::string_view text, std::string_view what) {
    std::vector<double> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (is_space(text[i]) || text[i] == ',')) ++i;
        if (i >= text.size()) break;
        double v = 0;
        // from_chars ignores the locale and does not skip spaces, hence the separator loop before
        // it. A leftover such as the % in "100%" fails on the next pass.
        const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
        if (ec != std::errc{}) throw std::runtime_error(std::string(what) + ": not a number: " + std::string(text));
        i = static_cast<std::size_t>(ptr - text.data());
        if (text.substr(i, 2) == "px") i += 2;
        out.push_back(v);
    }
    return out;
}

int whole_pixels(const std::map<std::string, std::string, std::less<>>& attrs, std::string_view name) {
    const auto it = attrs.find(name);
    if (it == attrs.end()) throw std::runtime_error("root has no " + std::string(name) + " (it sets the pixel size)");
    const auto v = numbers(it->second, name);
    // The range is tested before the cast, so a huge value is never converted to int. 241 passes;
    // 120.5 fails because the cast gives 120.
    if (v.size() != 1 || v[0] < 1 || v[0] > 8192 || v[0] != static_cast<int>(v[0]))
        throw std::runtime_error(std::string(name) + " must be a whole number of pixels, got " + it->second);
    return static_cast<int>(v[0]);
}

}  // namespace

SpriteMeta read_sprite_meta(std::string_view svg) {
    const auto attrs = root_attributes(svg);
    SpriteMeta m;
    // The size comes first because the border check needs it. The three data- attributes are
    // optional and leave the SpriteMeta defaults when absent.
    m.w = whole_pixels(attrs, "width");
    m.h = whole_pixels(attrs, "height");
    if (const auto it = attrs.find("data-ppu"); it != attrs.end()) {
        const auto v = numbers(it->second, "data-ppu");
        // Written as !(v > 0) so that NaN, which from_chars can parse, is refused too.
        if (v.size() != 1 || !(v[0] > 0)) throw std::runtime_error("data-ppu must be one positive number");
        m.ppu = v[0];
    }
    if (const auto it = attrs.find("data-pivot"); it != attrs.end()) {
        const auto v = numbers(it->second, "data-pivot");
        if (v.size() != 2 || v[0] < 0 || v[0] > 1 || v[1] < 0 || v[1] > 1)
            throw std::runtime_error("data-pivot must be \"x y\" within 0..1, got " + it->second);
        m.pivot = {v[0], v[1]};
    }
    // The order is left, bottom, right, top, so entries 0 and 2 add up against the width, 1 and 3
    // against the height. At width 100, borders of 50 and 50 are refused, while 50 and 49 leave
    // one pixel.
    if (const auto it = attrs.find("data-border"); it != attrs.end()) {
        const auto v = numbers(it->second, "data-border");
        if (v.size() != 4) throw std::runtime_error("data-border must be \"left bottom right top\"");
        std::array<int, 4> b{};
        for (int k = 0; k < 4; ++k) {
            if (v[k] < 0 || v[k] != static_cast<int>(v[k]))
                throw std::runtime_error("data-border values must be whole pixels >= 0");
            b[k] = static_cast<int>(v[k]);
        }
        // Nine-slicing needs a stretchable middle in both directions.
        if (b[0] + b[2] >= m.w || b[1] + b[3] >= m.h)
            throw std::runtime_error("data-border leaves no middle to stretch in a " +
                                     std::to_string(m.w) + "x" + std::to_string(m.h) + " picture");
        m.border = b;
    }
    return m;
}

std::string rasterise_png(std::string_view svg, const SpriteMeta& meta) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        &g_object_unref);
    if (!handle) {
        // The message belongs to the GError, so it is copied before g_error_free.
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("librsvg cannot parse it: " + why);
    }

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, meta.w, meta.h), &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), &cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(meta.w), static_cast<double>(meta.h)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("librsvg cannot render it: " + why);
    }
    // The context is released before the pixels are read, and the flush completes any drawing
    // still pending on the surface.
    cr.reset();
    cairo_surface_flush(surface.get());

    std::string png;
    // cairo may call this many times, once for each piece of output. It captures nothing so that
    // it converts to a C function pointer; the target string arrives through closure.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) -> cairo_status_t {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo cannot encode the PNG");
    return png;
}

}  // namespace baker
