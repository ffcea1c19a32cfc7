#include "design/type/BundledFonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <optional>
#include <string>

#include "design/DesignLog.h"
#include "design/ResourceRoot.h"
#include "platform/core/SmallFile.h"

namespace tidewell::design {

namespace {
QStringList fontFilesIn(const QString& folder) {
  // Debian ships Inter as OpenType (CFF) files, hence "otf" beside "ttf".
  const QDir dir(folder);
  if (!dir.exists()) return {};
  QStringList out;
  for (const QString& name : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                                           QDir::Files | QDir::CaseSensitive, QDir::Name)) {
    if (name.startsWith(QLatin1String("Inter"), Qt::CaseSensitive)) out << dir.filePath(name);
  }
  return out;
}
}  // namespace

QStringList bundledFontFiles(const QString& root) {
  if (root.isEmpty()) return {};
  return fontFilesIn(root + QStringLiteral("/Fonts")) + fontFilesIn(root);
}

QStringList registerBundledFonts(const QString& root) {
  QStringList handed;
  for (const QString& file : bundledFontFiles(root)) {
    // Handed over as bytes read within the bound, so the font database
    // never opens a file that was swapped or grew after the listing.
    const std::string path = QFile::encodeName(file).toStdString();
    const std::optional<std::string> bytes = platform::readSmallFile(path, kMaxFontFileBytes);
    if (!bytes) {
      const std::string why = platform::smallFileProblem(path, kMaxFontFileBytes).value_or("cannot be read");
      qCWarning(lcDesign).noquote()
          << QStringLiteral("fonts: %1 %2; not registered").arg(file, QString::fromLocal8Bit(why));
      continue;
    }
    QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(*bytes));
    handed << file;
  }
  return handed;
}

QStringList registerBundledFonts() { return registerBundledFonts(resourceRoot()); }

}  // namespace tidewell::design
