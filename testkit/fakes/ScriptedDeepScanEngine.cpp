/*
 * Builds the scripted engine's big items and plays its scan and trashing. A scan counts itself and
 * keeps its progress callback, then reports each scripted step. When held, it also reports the
 * hold fraction and blocks at the gate before returning the scripted items. Trashing a refused id
 * reports nothing freed; any other item is recorded in order.
 */
#include "testkit/fakes/ScriptedDeepScanEngine.h"

namespace tidewell::testing {

engine::BigItem scriptedBigItem(const std::string& path, int64_t size, engine::BigItem::Kind kind) {
  engine::BigItem made;
  made.id = made.url = "/fixture/home/" + path;
  // With no slash, rfind gives npos and npos + 1 wraps to 0, so the name is the whole path; the
  // location then takes the whole path too.
  made.name = path.substr(path.rfind('/') + 1);
  made.location = "~/" + path.substr(0, path.rfind('/'));
  made.sizeBytes = size;
  made.kind = kind;
  return made;
}

void ScriptedDeepScanEngine::holdScanAt(double fraction) {
  holdAt_ = fraction;
  gate_ = std::make_shared<ScanGate>();
}

std::vector<engine::BigItem> ScriptedDeepScanEngine::bigItems(const Progress& progress) const {
  ++scans;
  lastProgress = progress;
  for (double step : reports) progress(step);
  if (holdAt_) {
    progress(*holdAt_);
    gate_->pass();
  }
  return big;
}

engine::TrashOutcome ScriptedDeepScanEngine::trash(const engine::BigItem& item) const {
  if (refused.count(item.id)) return {item.name, 0, false, refusedReason};
  trashed.push_back(item.id);
  trashedUrls.push_back(item.url);
  return {item.name, item.sizeBytes, true, std::nullopt};
}

}  // namespace tidewell::testing
