/*
 * Lays a set of PNG files out as a grid of labelled thumbnails and returns the sheet itself as PNG
 * bytes. The grid size follows from the number of items, then each cell is painted in turn:
 * checkerboard, scaled picture, name and pixel size. One cairo context draws everything, so
 * changes of clip and scale are wrapped in save and restore. A picture that cannot be read ends
 * the whole sheet with an exception.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace baker {
namespace {

constexpr int kBox = 260;     // thumbnail area
constexpr int kLabel = 44;    // two lines of text under it
constexpr int kGap = 16;
constexpr int kHeader = 56;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

void checker(cairo_t* cr, double x, double y, double w, double h) {
    constexpr int sq = 13;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.80, 0.80, 0.85);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.69, 0.69, 0.76);
    // Odd rows start one square in, which makes the pattern alternate. The squares gather in one
    // path for a single fill, and the clip trims those that overrun the area.
    for (int j = 0; j * sq < h; ++j)
        for (int i = (j % 2); i * sq < w; i += 2) cairo_rectangle(cr, x + i * sq, y + j * sq, sq, sq);
    cairo_fill(cr);
    cairo_restore(cr);
}

void centred_text(cairo_t* cr, const std::string& text, double cx, double y) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The bearing is the gap between the pen position and the ink, so subtracting it centres the
    // visible text. Here y is the baseline, not the top.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, y);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

std::string render_contact_sheet(const std::string& title, const std::vector<SheetItem>& items) {
    const int n = static_cast<int>(items.size());
    // Seven items give ceil(sqrt(9.8)) = 4 columns and 2 rows, a sheet of 1120 by 712. With no
    // items the clamp still yields one column, so the division below holds and only the header
    // remains.
    const int cols = std::clamp(static_cast<int>(std::ceil(std::sqrt(n * 1.4))), 1, 6);
    const int rows = (n + cols - 1) / cols;
    const int width = kGap + cols * (kBox + kGap);
    const int height = kHeader + rows * (kBox + kLabel + kGap) + kGap;

    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.36, 0.22, 0.48);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 26);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, kGap, 38);
    cairo_show_text(cr, (title + "  (" + std::to_string(n) + ")").c_str());

    for (int i = 0; i < n; ++i) {
        const double x = kGap + (i % cols) * (kBox + kGap);
        const double y = kHeader + (i / cols) * (kBox + kLabel + kGap);
        checker(cr, x, y, kBox, kBox);

        Surface pic(cairo_image_surface_create_from_png(items[i].png.string().c_str()), &cairo_surface_destroy);
        // Cairo reports a failed load through the surface's status, not a null pointer. The
        // context is a raw pointer and must be destroyed by hand before throwing; the surfaces
        // free themselves.
        if (cairo_surface_status(pic.get()) != CAIRO_STATUS_SUCCESS) {
            cairo_destroy(cr);
            throw std::runtime_error("contact sheet cannot read " + items[i].png.string());
        }
        const int w = cairo_image_surface_get_width(pic.get());
        const int h = cairo_image_surface_get_height(pic.get());
        // Small particles are blown up a little so they can be judged at all.
        const double s = std::min({static_cast<double>(kBox - 8) / w, static_cast<double>(kBox - 8) / h, 2.0});
        cairo_save(cr);
        // A 512 x 256 picture is drawn at 252 x 126, offset by 4 and 67 inside the box; a 40 x 40
        // one stops at the cap of 2 and becomes 80 x 80.
        cairo_translate(cr, x + (kBox - w * s) / 2, y + (kBox - h * s) / 2);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, pic.get(), 0, 0);
        // The filter belongs to the current source pattern, so it has to be set after the source
        // surface.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);

        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_font_size(cr, 17);
        centred_text(cr, items[i].name, x + kBox / 2.0, y + kBox + 19);
        cairo_set_source_rgb(cr, 0.85, 0.78, 0.92);
        cairo_set_font_size(cr, 13);
        centred_text(cr, std::to_string(w) + " x " + std::to_string(h), x + kBox / 2.0, y + kBox + 37);
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet.get());

    std::string png;
    // Cairo may deliver the PNG in several pieces, so each is appended. The lambda captures
    // nothing, as it must convert to a plain function pointer; the string arrives through the
    // closure argument.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) -> cairo_status_t {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(sheet.get(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo cannot encode the contact sheet");
    return png;
}

}  // namespace baker
