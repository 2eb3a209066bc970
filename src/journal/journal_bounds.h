// How long the texts of a journal line may be: far beyond what the program produces (its longest
// prompt and message are a few hundred characters, a message quotes at most one typed answer),
// yet a few kilobytes at most. The writer keeps to them and the reader refuses what goes beyond.
#pragma once

#include <cstddef>
#include <string>

namespace kalimbra {

inline constexpr std::size_t LONGEST_LABEL = 256;      // when, id, window, caption, action; bytes
inline constexpr std::size_t LONGEST_QUESTION = 2000;  // UTF-16 units
inline constexpr std::size_t LONGEST_ANSWER = 255;     // UTF-16 units, as the input dialog counts
inline constexpr std::size_t LONGEST_MESSAGE = 8000;   // bytes
inline constexpr std::size_t MOST_STEPS = 200;

/// The length of a UTF-8 text in UTF-16 units: one per character, two beyond the 16-bit plane.
inline std::size_t utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;  // not a continuation byte
        if (byte >= 0xF0) ++units;           // the lead byte of a 4-byte sequence
    }
    return units;
}

}  // namespace kalimbra
