/*
 * Walks a UTF-16 name one code point at a time and passes each backslash or base::isShownEscaped
 * code point through base::shownCodePoint; the byte overload leaves all of it to
 * base::fileNameText.
 */
#include "design/type/FileNameText.h"

#include <QStringView>

#include "base/FileNameText.h"

namespace tidewell::design {

QString fileNameText(const QString& name) {
  QString shown;
  shown.reserve(name.size());
  for (qsizetype at = 0; at < name.size();) {
    const QChar unit = name.at(at);
    // A lone surrogate is taken as the code point it spells, which is shown
    // escaped.
    char32_t c = unit.unicode();
    qsizetype length = 1;
    // Only a well-formed pair joins into one code point: U+1F600 spans two units and advances at
    // by 2.
    if (unit.isHighSurrogate() && at + 1 < name.size() && name.at(at + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(unit, name.at(at + 1));
      length = 2;
    }
    if (c == U'\\' || base::isShownEscaped(c))
      shown += QString::fromStdString(base::shownCodePoint(c));
    else
      shown += QStringView(name).mid(at, length);
    at += length;
  }
  return shown;
}

QString fileNameText(const std::string& bytes) { return QString::fromStdString(base::fileNameText(bytes)); }

}  // namespace tidewell::design
