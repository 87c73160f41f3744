#pragma once

// The analysed game's evaluation from White's view: area and line of the plotted value per
// position, the judged moves as coloured points, a zero line, y fixed to -10 ... 10.

#include "search/GameAnalysisReport.h"

#include <QtCharts/QChartView>

namespace sendrovi::panels {

class EvaluationChartView final : public QChartView {
    Q_OBJECT
public:
    EvaluationChartView(const GameAnalysisReport& report, QWidget* parent = nullptr);
};

} // namespace sendrovi::panels
