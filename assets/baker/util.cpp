/*
 * Hashes labelled-length parts into fixed-width hex, reads whole files, replaces files through a
 * temporary one, and turns paths into slash-separated keys and their families.
 */
#include "util.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace baker {

void Hasher::mix(std::string_view bytes) {
    for (unsigned char c : bytes) {
        h_ ^= c;
        h_ *= 1099511628211ull;
    }
}

Hasher& Hasher::add(std::string_view part) {
    // The colon ends the digits, so "ab" is mixed as "2:ab". The state carries over between calls,
    // so the order of parts changes the result.
    const std::string length = std::to_string(part.size()) + ":";
    mix(length);
    mix(part);
    return *this;
}

std::string Hasher::hex() const {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
    return buf;
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream ss;
    // An empty file sets failbit on ss, but str() still returns an empty string.
    ss << in.rdbuf();
    return ss.str();
}

void write_file_atomic(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path tmp = path;
    // Appended after the extension, so gear.png is written as gear.png.part in the same folder.
    tmp += ".part";
    {
        // The inner scope closes the stream, flushing its buffer before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("short write to " + tmp.string());
    }
    std::filesystem::rename(tmp, path);
}

std::string resource_key(const std::filesystem::path& relative_without_extension) {
    return relative_without_extension.generic_string();
}

std::string family_of(std::string_view key) {
    const auto slash = key.rfind('/');
    return std::string(slash == std::string_view::npos ? key : key.substr(0, slash));
}

}  // namespace baker
