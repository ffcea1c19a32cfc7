#include "app/ApplicationSetup.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QThreadPool>

#include "design/ResourceRoot.h"
#include "design/accessibility/AccessibleTraits.h"
#include "design/brand/BrandAsset.h"
#include "design/theme/Color.h"
#include "design/theme/SectionPalette.h"

namespace tidewell::app {

QPalette darkPalette() {
  using namespace design;
  QPalette palette;
  const QColor text = Color::white();
  const QColor quiet = Color::tertiaryText();
  palette.setColor(QPalette::Window, Color::appBackground());
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, Color::cardSurface());
  palette.setColor(QPalette::AlternateBase, Color::raisedSurface());
  palette.setColor(QPalette::ToolTipBase, Color::raisedSurface());
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, Color::secondaryText());
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, Color::raisedSurface());
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, Color::systemRed());
  palette.setColor(QPalette::Light, Color::raisedSurface().lighter(140));
  palette.setColor(QPalette::Midlight, Color::raisedSurface().lighter(120));
  palette.setColor(QPalette::Mid, Color::cardSurface());
  palette.setColor(QPalette::Dark, Color::appBackground().darker(150));
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Highlight, SectionPalette::clean().primary);
  palette.setColor(QPalette::HighlightedText, Color::pillText());
  palette.setColor(QPalette::Link, SectionPalette::clean().primary);
  palette.setColor(QPalette::LinkVisited, SectionPalette::clean().deep);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, quiet);
  }
  return palette;
}

namespace {

// The mark drawn at the sizes desktops ask for, in proportion and centred:
// handed over as pictures, as a path would have Qt read the file itself.
QIcon iconOf(const design::BrandArtwork& mark) {
  QIcon icon;
  for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size(mark.widthOverHeight(), 1.0);
    size.scale(side, side, Qt::KeepAspectRatio);
    mark.paint(painter, QRectF(QPointF((side - size.width()) / 2, (side - size.height()) / 2), size));
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace

void configureApplication(QApplication& application) {
  QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  QApplication::setPalette(darkPalette());
  if (const auto mark = design::brandImage(design::BrandAsset::Mark))
    QApplication::setWindowIcon(iconOf(*mark));
  application.setQuitOnLastWindowClosed(false);
  // Qt's raster painting cuts every large image draw into strips for the
  // global thread pool and waits for them. For the backdrop's ten frames a
  // second, waking a thread per core costs more processor time than it
  // saves (a third of what the window costs sitting on Home), so one
  // helper thread draws the strips. Engine work has pools of its own.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // Our painted widgets read to assistive technology through interfaces of
  // our own, from the first widget made.
  design::installAccessibility();
}

}  // namespace tidewell::app
