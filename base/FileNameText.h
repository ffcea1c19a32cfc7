#pragma once
// How a name or path taken from the disk or from another program is shown,
// so that two different names never read the same. What a reader cannot
// see, or what moves the text around it, appears escaped:
//
// - the control characters (C0, DEL and C1: a tab, a line break, ESC,
//   U+0085), the line and paragraph separators U+2028 and U+2029, the
//   format characters (general category Cf: the bidirectional embeddings,
//   overrides, isolates and marks, zero-width spaces and joiners, the word
//   joiner and invisible operators, the byte order mark, the soft hyphen,
//   tag characters, interlinear annotation marks...) and every other code
//   point Unicode asks renderers to leave unseen (Default_Ignorable: the
//   variation selectors, the Hangul fillers, the combining grapheme joiner)
//   appear as a backslash, "u" and four upper-case hex digits, or "U" and
//   eight past U+FFFF: "b\u200B.bin", "x\u000Ay.bin", "evil\u202Evom.txt"
//   (shown raw, U+202E would make that read "eviltxt.mov"; a line break
//   would split a label in two);
// - a name as the disk holds it is bytes: each byte that is not part of a
//   well-formed UTF-8 sequence (a stray or missing continuation byte, an
//   overlong form, a surrogate, a value past U+10FFFF) appears as a
//   backslash, "x" and two upper-case hex digits, so "b" 0xFF ".bin" reads
//   "b\xFF.bin", not "b" U+FFFD ".bin" like "b" 0xFE ".bin";
// - a backslash itself appears doubled, so every single backslash shown
//   starts an escape: a file literally named "b\xFF.bin" reads
//   "b\\xFF.bin", apart from the one holding the byte.
//
// Everything else stays as it is. Letters that look alike across scripts
// and spaces of other widths (U+00A0, U+3000) are visible characters of
// the name: telling them apart is left to the reader, as everywhere else
// on the desktop. For display only: whatever acts on a file keeps its own
// path and never reads this text back.

#include <string>
#include <string_view>

namespace tidewell::base {

// The shown text of a name as bytes, as well-formed UTF-8.
std::string fileNameText(const std::string& bytes);

// Whether every byte of bytes is part of a well-formed UTF-8 sequence, in
// the reading above.
bool isUtf8(std::string_view bytes);

// Whether the code point c is shown escaped rather than as itself: a
// control, separator, format or default-ignorable character (above), or a
// surrogate or value past U+10FFFF, which no well-formed text holds.
bool isShownEscaped(char32_t c);

// How c is shown: its escape when isShownEscaped(c), a backslash doubled,
// else c itself, as UTF-8.
std::string shownCodePoint(char32_t c);

}  // namespace tidewell::base
