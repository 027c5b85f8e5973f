// Small pieces every part of the baker needs: input hashing and file I/O.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

// FNV-1a, 64 bit. The hash only decides whether work can be skipped; a
// collision would at worst keep one stale output until the next clean bake.
class Hasher {
public:
    // Each part is length-prefixed so ("ab","c") and ("a","bc") differ.
    Hasher& add(std::string_view part);
    std::string hex() const;

private:
    void mix(std::string_view bytes);
    std::uint64_t h_ = 14695981039346656037ull;
};

std::string read_file(const std::filesystem::path& path);

// Writes next to the target and renames, so an interrupted bake never leaves
// a half-written picture that a later run would take for finished.
void write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

// Resource paths always use '/', whatever the host's separator.
std::string resource_key(const std::filesystem::path& relative_without_extension);

// "UI/settings/gear" -> "UI/settings"; a top-level key is its own family.
std::string family_of(std::string_view key);

}  // namespace baker
