#pragma once
// Registers the Inter faces kept among the resources for this process.
// Called once at start-up, before any window is shown.

#include <QString>
#include <QStringList>
#include <cstddef>

namespace tidewell::design {

// A font file larger than this is not registered; an Inter face is a few
// hundred kilobytes.
inline constexpr size_t kMaxFontFileBytes = size_t(16) << 20;

// The font files to register, in order: every "ttf" or "otf" file in
// root/Fonts, then every one at root itself (each list sorted by name, a
// missing folder counting as empty), keeping only names that begin with
// "Inter" (case-sensitive).
QStringList bundledFontFiles(const QString& root);

// Registers bundledFontFiles(root) one by one, each handed over as its bytes
// (read only from a regular file of at most kMaxFontFileBytes, else left
// out with one line in the log); a file whose bytes hold no font is skipped
// silently. Returns the files handed to the font database.
QStringList registerBundledFonts(const QString& root);
// The same over resourceRoot().
QStringList registerBundledFonts();

}  // namespace tidewell::design
