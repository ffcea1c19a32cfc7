/*
 * Derives what the Smart Scan screens show from one snapshot. This covers the running tool, each
 * tool's finished flag and progress, the overall fraction, the ring segments, the card statuses,
 * the headlines, the found total, the insights and the review action. Every function reads only
 * its arguments and builds on the others. currentTool and isFinished feed overallProgress,
 * scanSegments and toolStatus, and foundTotal feeds foundSummary and doneNews. toolProgress gives
 * the advisor 0, so the advisor's share counts only once it is finished.
 */
#include "screens/smartscan/SmartScanRules.h"

#include <limits>

#include "screens/common/Formatting.h"

namespace tidewell::screens {

using namespace design::literals;
using Phase = SmartScanPhase;

// Only the four running phases name a tool; idle and done give none.
std::optional<ScanTool> currentTool(SmartScanPhase phase) {
  switch (phase) {
    case Phase::clean:
      return ScanTool::clean;
    case Phase::apps:
      return ScanTool::apps;
    case Phase::deepScan:
      return ScanTool::deepScan;
    case Phase::advisor:
      return ScanTool::advisor;
    case Phase::idle:
    case Phase::done:
      break;
  }
  return std::nullopt;
}

bool isRunning(SmartScanPhase phase) { return phase != Phase::idle && phase != Phase::done; }

bool isFinished(const SmartScanSnapshot& scan, ScanTool tool) {
  switch (tool) {
    case ScanTool::clean:
      return scan.cleanFinished;
    case ScanTool::apps:
      return scan.appsFinished;
    case ScanTool::deepScan:
      return scan.deepScanFinished;
    case ScanTool::advisor:
      break;
  }
  return scan.advisorFinished;
}

double toolProgress(const SmartScanSnapshot& scan, ScanTool tool) {
  switch (tool) {
    case ScanTool::clean:
      return scan.cleanProgress;
    case ScanTool::apps:
      return scan.appsProgress;
    case ScanTool::deepScan:
      return scan.deepScanProgress;
    case ScanTool::advisor:
      break;
  }
  // The advisor gives 0 here, so while it runs its segment has no fill and shows the warming tint
  // instead.
  return 0;
}

double overallProgress(const SmartScanSnapshot& scan) {
  const std::optional<ScanTool> current = currentTool(scan.phase);
  double sum = 0;
  for (ScanTool tool : allScanTools) {
    // Each tool is worth a quarter: a finished tool counts 1, the running one counts its progress,
    // and the rest count 0. For example, clean and apps finished with the deep scan at 0.5 give (1
    // + 1 + 0.5) × 0.25 = 0.625.
    if (isFinished(scan, tool))
      sum += 1;
    else if (current == tool)
      sum += toolProgress(scan, tool);
  }
  return sum * 0.25;
}

design::GaugeReading overallProgressReading(const SmartScanSnapshot& scan) {
  return design::percentReading(overallProgress(scan));
}

QString overallProgressText(const SmartScanSnapshot& scan) { return overallProgressReading(scan).text; }

std::vector<ScanRingSegment> scanSegments(const SmartScanSnapshot& scan) {
  const std::optional<ScanTool> current = currentTool(scan.phase);
  std::vector<ScanRingSegment> segments;
  for (ScanTool tool : allScanTools) {
    ScanRingSegment segment;
    segment.color = scanToolPalette(tool).primary;
    // The finished flag beats progress, so a segment is full once its flag is set. A tool that is
    // neither finished nor running stays empty.
    segment.fill = isFinished(scan, tool) ? 1.0 : current == tool ? toolProgress(scan, tool) : 0.0;
    // Only the advisor warms, and only during the advisor phase.
    segment.warming = tool == ScanTool::advisor && scan.phase == Phase::advisor;
    segments.push_back(segment);
  }
  return segments;
}

ToolCardStatus toolStatus(const SmartScanSnapshot& scan, ScanTool tool) {
  // The checks run in this order. The running tool is active even if it is flagged finished. A
  // finished tool shows its result. A tool still unfinished once the run is done counts as
  // skipped, and any other tool is waiting.
  if (currentTool(scan.phase) == tool) return ToolCardStatus::active();
  if (isFinished(scan, tool)) return ToolCardStatus::done(doneText(scan, tool));
  if (scan.phase == Phase::done) return ToolCardStatus::skipped();
  return ToolCardStatus::waiting();
}

QString doneText(const SmartScanSnapshot& scan, ScanTool tool) {
  switch (tool) {
    case ScanTool::clean:
      // Below one byte, the card shows a word instead of a size.
      return scan.cleanTotalBytes < 1 ? QStringLiteral("Spotless") : bytesText(scan.cleanTotalBytes);
    case ScanTool::apps:
      return QString::number(scan.appsLastUsed.size()) + QStringLiteral(" apps");
    case ScanTool::deepScan:
      return scan.deepScanTotalBytes < 1 ? QStringLiteral("Tidy") : bytesText(scan.deepScanTotalBytes);
    case ScanTool::advisor:
      break;
  }
  // Advisor runtime bytes come first. Without them, the card says whether there are findings.
  if (scan.advisorRuntimeBytes >= 1) return bytesText(scan.advisorRuntimeBytes);
  return scan.advisorHasFindings ? QStringLiteral("Wins found") : QStringLiteral("All clear");
}

bool opensTool(const SmartScanSnapshot& scan, ScanTool tool) {
  // A tool opens only when it finished in a done run, so every tap during a run is refused.
  return scan.phase == Phase::done && isFinished(scan, tool);
}

int64_t foundTotal(const SmartScanSnapshot& scan) {
  int64_t total = 0;
  for (int64_t bytes : {scan.cleanTotalBytes, scan.deepScanTotalBytes, scan.advisorRuntimeBytes})
    if (__builtin_add_overflow(total, bytes, &total))
      total = bytes > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return total;
}

QString runningHeadline(SmartScanPhase phase) {
  switch (phase) {
    case Phase::clean:
      return QStringLiteral("Looking for junk\u2026");
    case Phase::apps:
      return QStringLiteral("Reading your apps\u2026");
    case Phase::deepScan:
      return QStringLiteral("Sizing up big items\u2026");
    case Phase::advisor:
      return QStringLiteral("Checking expert wins\u2026");
    case Phase::idle:
    case Phase::done:
      break;
  }
  return {};
}

QString doneHeadline(bool stopped) {
  return stopped ? QStringLiteral("Scan stopped") : QStringLiteral("All scanned.");
}

QString doneSubline() { return QStringLiteral("Nothing deleted yet. Tap a tool to dig in."); }

QString scanHeadline(const SmartScanSnapshot& scan) {
  return scan.phase == SmartScanPhase::done ? doneHeadline(scan.stopped) : runningHeadline(scan.phase);
}

QString foundSummary(const SmartScanSnapshot& scan) {
  const int64_t found = foundTotal(scan);
  // A total of zero or below reads as "all clear".
  return found >= 1 ? bytesText(found) + QStringLiteral(" found") : QStringLiteral("all clear");
}

QString doneNews(const SmartScanSnapshot& scan) {
  QString news = scanHeadline(scan);
  // A headline already ending in a period gets no second one: "All scanned." stays as it is, while
  // "Scan stopped" gains one. The summary then follows after a space.
  if (!news.endsWith(QLatin1Char('.'))) news += QLatin1Char('.');
  return news + QLatin1Char(' ') + foundSummary(scan);
}

int untouchedAppCount(const std::vector<std::optional<base::TimePoint>>& lastUsed, base::TimePoint now) {
  int count = 0;
  for (const std::optional<base::TimePoint>& date : lastUsed)
    if (date && base::elapsedLocalDays(*date, now) >= 90) ++count;
  return count;
}

std::vector<ScanInsight> scanInsights(const SmartScanSnapshot& scan) {
  std::vector<ScanInsight> insights;
  if (scan.largestCleanItem)
    insights.push_back({"sparkles"_symbol,
                        QStringLiteral("Biggest win: ") + scan.largestCleanItem->name + QStringLiteral(", ") +
                            bytesText(scan.largestCleanItem->bytes) + QStringLiteral(". Ready to clean."),
                        design::SectionPalette::clean()});
  const int untouched = untouchedAppCount(scan.appsLastUsed, scan.now);
  if (untouched > 0)
    insights.push_back({"square.grid.2x2.fill"_symbol,
                        QString::number(untouched) + QStringLiteral(" app") +
                            (untouched != 1 ? QStringLiteral("s") : QString()) +
                            QStringLiteral(" untouched for 3+ months. Worth a look."),
                        design::SectionPalette::apps()});
  // The deep-scan insight appears only when the advisor has nothing to free. Otherwise the
  // advisor's insight takes its place, so the list holds at most three entries.
  if (scan.advisorRuntimeBytes < 1) {
    if (scan.largestBigItem)
      insights.push_back({"scope"_symbol,
                          QStringLiteral("Largest item on disk: ") + scan.largestBigItem->name +
                              QStringLiteral(" (") + bytesText(scan.largestBigItem->bytes) +
                              QStringLiteral(")."),
                          design::SectionPalette::deepScan()});
  } else {
    insights.push_back({"wand.and.stars"_symbol,
                        QStringLiteral("Advisor can free ") + bytesText(scan.advisorRuntimeBytes) +
                            QStringLiteral(" for you."),
                        design::SectionPalette::advisor()});
  }
  if (insights.size() > 3) insights.resize(3);
  return insights;
}

std::optional<ReviewAction> reviewAction(const SmartScanSnapshot& scan) {
  // The options are tried in a fixed order: junk to clean, then big items, then advisor findings.
  // The first one that has something is returned.
  if (scan.cleanTotalBytes >= 1)
    return ReviewAction{
        QStringLiteral("Review ") + bytesText(scan.cleanTotalBytes) + QStringLiteral(" of junk"),
        ScanTool::clean};
  if (scan.deepScanTotalBytes >= 1) return ReviewAction{QStringLiteral("See big items"), ScanTool::deepScan};
  if (scan.advisorHasFindings) return ReviewAction{QStringLiteral("See Advisor wins"), ScanTool::advisor};
  return std::nullopt;
}

}  // namespace tidewell::screens
