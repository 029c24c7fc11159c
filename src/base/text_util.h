// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting and replacing as the system's texts are taken apart: every piece is kept, empty ones
// included, and replacements scan left to right without overlapping.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvana::base {

// How many characters of a piece of data a message quotes: a month's name or a number whole.
inline constexpr std::size_t kExcerptCharacters = 32;

// "a||b" split at "||" gives a and b; "" gives one empty piece; "a|" at "|" gives a and "".
std::vector<std::string> splitText(std::string_view text, std::string_view separator);

// The text without the blanks and tabs around it: a cell's layout, not its value.
std::string trimmedBlanks(std::string_view text);

// Every occurrence of `what`, found left to right after the previous replacement, replaced.
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);

// One UTF-8 character at the start of `text` (not empty): its length in bytes with the character
// in `character`, or 0 when the bytes there are no well-formed character (a stray continuation
// byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
std::size_t utf8CharacterLength(std::string_view text, char32_t& character);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// A text from a data file or a file name, as UTF-8 for showing: UTF-16 behind its byte-order mark
// (little-endian as Excel saves "Unicode text", or big-endian) without the mark, valid UTF-8 as it
// is, anything else read as GB18030, the ANSI code page of Simplified Chinese Windows, where
// program folders and their model files are made. UTF-16 that breaks off inside a character or
// pairs its surrogates wrongly keeps the bytes' GB18030 reading, which the reader then refuses.
std::string decodeDataText(std::string_view bytes);

// UTF-16 of the given byte order (no byte-order mark) as UTF-8; none when the bytes are no
// well-formed UTF-16 (an odd count, a lone surrogate).
std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian);

// A piece of data quoted in a message (a cell, a month's name): at most `most` characters, cut
// with "…", and every control character (C0, DEL, C1) and malformed byte shown as U+FFFD, so that
// no escape sequence or stray byte of a file ever reaches a terminal or a box, and a cell of a
// megabyte costs a message no more than a short one.
std::string shownExcerpt(std::string_view text, std::size_t most = kExcerptCharacters);

}  // namespace corvana::base
