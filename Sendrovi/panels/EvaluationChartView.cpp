/*
 * Builds a fixed 150 px chart from the report's plotted data in the constructor. It draws an
 * accent area between the curve and a zero baseline, then the curve itself as a separate line. One
 * scatter series is added per judged kind of move, followed by a faint rule at zero. The axes are
 * created last and attached to every series the chart holds.
 */
#include "panels/EvaluationChartView.h"

#include "models/AppLanguage.h"
#include "panels/PanelFormatting.h"
#include "panels/PanelKit.h"

#include <QGraphicsLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

namespace sendrovi::panels {

using app::localized;

EvaluationChartView::EvaluationChartView(const GameAnalysisReport& report, QWidget* parent)
    : QChartView(parent) {
    setObjectName(QStringLiteral("evaluationChart"));
    setRenderHint(QPainter::Antialiasing);
    setFixedHeight(150);
    setAccessibleName(localized("Bewertungsverlauf der Partie aus Sicht von Weiß"));

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(colours::controlBackground());

    // chartData supplies both the curve points and the judged points used below.
    const ChartData plotted = chartData(report);
    auto* line = new QLineSeries(chart);
    line->setName(localized("Bewertung"));
    auto* zero = new QLineSeries(chart);
    for (const QPointF& point : plotted.curve)
        line->append(point);
    // At least 1, so the x range never collapses: an empty curve, or one ending at x = 0, gives an
    // axis of 0...1.
    const double lastX = plotted.curve.empty() ? 1.0 : std::max(1.0, plotted.curve.back().x());
    zero->append(0, 0);
    zero->append(lastX, 0);

    // zero only bounds the area from below and is never added to the chart itself.
    auto* area = new QAreaSeries(line, zero);
    QColor fill = colours::accent();
    fill.setAlphaF(0.25);
    area->setBrush(fill);
    area->setPen(Qt::NoPen);
    chart->addSeries(area);

    // The area has no pen, so a copy of the line's points draws the outline in accent colour at 2
    // px.
    auto* curve = new QLineSeries(chart);
    curve->append(line->points());
    curve->setPen(QPen(colours::accent(), 2));
    chart->addSeries(curve);

    // One series per judgement, named by the judgement's raw value, so tests can find it. Points
    // with any other judgement are skipped.
    const auto pointSeries = [&](MoveJudgement judgement, const QColor& colour) {
        auto* points = new QScatterSeries(chart);
        points->setMarkerSize(9);
        points->setColor(colour);
        points->setBorderColor(colour);
        points->setObjectName(QString::fromUtf8(rawValue(judgement).data()));
        for (const ChartPoint& point : plotted.points)
            if (point.judgement == judgement) points->append(point.at);
        chart->addSeries(points);
    };
    pointSeries(MoveJudgement::inaccuracy, colours::yellow());
    pointSeries(MoveJudgement::mistake, colours::orange());
    pointSeries(MoveJudgement::blunder, colours::red());

    // A visible zero line in the secondary colour at half opacity, spanning the same 0...lastX as
    // the x axis.
    auto* equality = new QLineSeries(chart);
    equality->append(0, 0);
    equality->append(lastX, 0);
    QColor rule = colours::secondary();
    rule.setAlphaF(0.5);
    equality->setPen(QPen(rule, 1));
    chart->addSeries(equality);

    auto* x = new QValueAxis(chart);
    x->setRange(0, lastX);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setGridLineVisible(false);
    auto* y = new QValueAxis(chart);
    y->setRange(-10, 10);
    // Five ticks over -10...10 put labels at -10, -5, 0, 5 and 10.
    y->setTickCount(5);
    y->setLabelFormat(QStringLiteral("%d"));
    QFont labelFont = y->labelsFont();
    labelFont.setPixelSize(9);
    y->setLabelsFont(labelFont);
    x->setLabelsFont(labelFont);
    y->setTitleText(localized("Bauerneinheiten (Weiß)"));
    // Small enough that the rotated title fits the 150 px height.
    QFont axisFont = y->titleFont();
    axisFont.setPixelSize(8);
    y->setTitleFont(axisFont);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Runs after every addSeries call, so each series on the chart gets both axes. The zero series
    // was never added, so it is not included.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    setChart(chart);
}

} // namespace sendrovi::panels
