/*
 * Finds the logo files under a resource root and decodes them. brandAssetFile and brandSvgFile
 * turn an asset into a path by probing candidate files in a fixed order. BrandArtwork::loadFile
 * reads the chosen file within kMaxBrandArtworkBytes and keeps either an svg renderer or a decoded
 * image, which naturalSize, widthOverHeight and paint then use. load and brandImage chain lookup
 * and loading, so an empty root or a missing file gives no artwork.
 */
#include "design/brand/BrandAsset.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <string>

#include "design/ResourceRoot.h"
#include "platform/core/SmallFile.h"

namespace tidewell::design {

namespace {
// Builds root/folder/name.extension, or root/name.extension when folder is empty, and returns it
// only when it names a regular file; otherwise it returns an empty string, which the callers take
// as not found.
QString candidate(const QString& root, const QString& folder, const QString& name, const QString& extension) {
  const QString path = folder.isEmpty() ? QStringLiteral("%1/%2.%3").arg(root, name, extension)
                                        : QStringLiteral("%1/%2/%3.%4").arg(root, folder, name, extension);
  return QFileInfo(path).isFile() ? path : QString();
}
}  // namespace

QString rawValue(BrandAsset asset) {
  return asset == BrandAsset::Wordmark ? QStringLiteral("logo-wordmark") : QStringLiteral("logo-mark");
}

std::optional<BrandAsset> brandAssetFromRawValue(const QString& text) {
  for (BrandAsset asset : {BrandAsset::Wordmark, BrandAsset::Mark}) {
    if (rawValue(asset) == text) return asset;
  }
  return std::nullopt;
}

QString brandSvgFile(BrandAsset asset, const QString& root) {
  if (root.isEmpty()) return {};
  const QString name = rawValue(asset);
  for (const QString& folder : {QStringLiteral("Logos"), QString()}) {
    if (QString found = candidate(root, folder, name, QStringLiteral("svg")); !found.isEmpty()) return found;
  }
  return {};
}

QString brandAssetFile(BrandAsset asset, const QString& root) {
  if (root.isEmpty()) return {};
  const QString name = rawValue(asset);
  // Extension is the outer loop, so any svg, in either folder, beats any png.
  for (const QString& extension : {QStringLiteral("svg"), QStringLiteral("png")}) {
    for (const QString& folder : {QStringLiteral("Logos"), QString()}) {
      if (QString found = candidate(root, folder, name, extension); !found.isEmpty()) return found;
    }
  }
  return {};
}

std::optional<BrandArtwork> BrandArtwork::loadFile(const QString& file) {
  if (file.isEmpty()) return std::nullopt;
  // Decoded from bytes read within the bound, never from the path itself.
  const std::optional<std::string> bytes =
      platform::readSmallFile(QFile::encodeName(file).toStdString(), kMaxBrandArtworkBytes);
  if (!bytes) return std::nullopt;
  const QByteArray data = QByteArray::fromStdString(*bytes);
  BrandArtwork artwork;
  artwork.file_ = file;
  // The kind is chosen by the path's suffix, matched case-sensitively; any other file is handed to
  // QImage, which works out the format from the bytes.
  if (file.endsWith(QLatin1String(".svg"))) {
    // Held in a shared pointer, so copies of the artwork use one renderer.
    auto renderer = std::make_shared<QSvgRenderer>(data);
    if (!renderer->isValid()) return std::nullopt;
    artwork.svg_ = std::move(renderer);
  } else {
    artwork.image_ = QImage::fromData(data);
    if (artwork.image_.isNull()) return std::nullopt;
  }
  return artwork;
}

std::optional<BrandArtwork> BrandArtwork::load(BrandAsset asset, const QString& root) {
  return loadFile(brandAssetFile(asset, root));
}

QSizeF BrandArtwork::naturalSize() const { return svg_ ? svg_->viewBoxF().size() : QSizeF(image_.size()); }

double BrandArtwork::widthOverHeight() const {
  const QSizeF size = naturalSize();
  // A zero or negative side, as for a null image, gives 1; for example a 200 x 50 view box gives
  // 4.
  if (size.width() <= 0 || size.height() <= 0) return 1.0;
  return size.width() / size.height();
}

void BrandArtwork::paint(QPainter& painter, const QRectF& rect) const {
  if (svg_) {
    svg_->render(&painter, rect);
  } else {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, image_);
    painter.restore();
  }
}

std::optional<BrandArtwork> brandImage(BrandAsset asset) { return BrandArtwork::load(asset, resourceRoot()); }

}  // namespace tidewell::design
