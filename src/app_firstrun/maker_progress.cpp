#include "app_firstrun/maker_progress.h"

#include <QStringList>

#include <algorithm>

namespace vokra::app {

int MakerProgress::PerMille() const {
  if (steps <= 0 || step <= 0) return 0;
  double inStep = stepDone ? 1.0 : total > 0 ? std::clamp(double(done) / total, 0.0, 1.0) : 0.0;
  double share = (std::min(step, steps) - 1 + inStep) / steps;
  return static_cast<int>(share * 1000 + 0.5);
}

bool ReadMakerLine(const QString& line, MakerProgress* progress) {
  const QStringList fields = QString(line).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))
                                 .split(QLatin1Char('\t'));
  const QString& kind = fields.front();
  bool ok1 = false, ok2 = false;
  if (kind == QLatin1String("step") && fields.size() >= 3) {
    int step = fields[1].toInt(&ok1), steps = fields[2].toInt(&ok2);
    if (!ok1 || !ok2 || step < 1 || steps < step) return false;
    *progress = MakerProgress{step, steps, 0, 0, false};
    return true;
  }
  if (kind == QLatin1String("progress") && fields.size() == 3) {
    long done = fields[1].toLong(&ok1), total = fields[2].toLong(&ok2);
    if (!ok1 || !ok2 || done < 0 || total < 0) return false;
    progress->done = done;
    progress->total = total;
    return true;
  }
  if (kind == QLatin1String("done") && fields.size() >= 1) {
    progress->stepDone = true;
    return true;
  }
  return false;
}

}  // namespace vokra::app
