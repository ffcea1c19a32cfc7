/*
 * Checks the order in which AppBridge announces requests and what it keeps pending. Each of its
 * four signals is recorded as a line in a BridgeLog.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "app/AppBridge.h"

namespace tidewell::app {
namespace {

// Each signal appends one word (open adds its title), so a test can compare the whole order at
// once.
struct BridgeLog {
  QStringList events;
  explicit BridgeLog(AppBridge& bridge) {
    QObject::connect(&bridge, &AppBridge::activationRequested, &bridge, [this] { events << "activate"; });
    QObject::connect(&bridge, &AppBridge::runScanRequested, &bridge, [this] { events << "run scan"; });
    QObject::connect(&bridge, &AppBridge::openSectionRequested, &bridge,
                     [this](const QString& title) { events << "open " + title; });
    QObject::connect(&bridge, &AppBridge::showAboutRequested, &bridge, [this] { events << "about"; });
  }
};

TEST(AppBridge, RequestsBeforeAnyWindowStayPendingAndAreStillAnnounced) {
  AppBridge bridge;
  BridgeLog log(bridge);
  bridge.runScan();
  bridge.openSection("Deep Scan");
  EXPECT_TRUE(bridge.autoStartScan);
  EXPECT_EQ(bridge.pendingSection, QString("Deep Scan"));
  // With no openWindow set, each request still emits activation before its own signal. The scan
  // flag and the section stay set for a window made later.
  EXPECT_EQ(log.events, (QStringList{"activate", "run scan", "activate", "open Deep Scan"}));
}

TEST(AppBridge, OpensTheWindowShownLastThenActivatesThenAnnounces) {
  AppBridge bridge;
  BridgeLog log(bridge);
  bridge.openWindow = [&] { log.events << "first window"; };
  // Assigning openWindow replaces the earlier function, so only the second one runs, once per
  // request and before activation. showAbout neither opens the window nor activates.
  bridge.openWindow = [&] { log.events << "second window"; };
  bridge.openSection("Apps");
  bridge.openSection("Clean");
  bridge.showAbout();
  EXPECT_EQ(bridge.pendingSection, QString("Clean"));
  EXPECT_FALSE(bridge.autoStartScan);
  EXPECT_EQ(log.events, (QStringList{"second window", "activate", "open Apps", "second window", "activate",
                                     "open Clean", "about"}));
}

}  // namespace
}  // namespace tidewell::app
