#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

#include <chrono>

class LevelDataContainer;

// The big blind in starting stacks against the hours played, a step a level, on a scale of tenfold
// steps; breaks as gaps, colour-ups as marks, the expected end as a dashed line.
class PlanChart final : public QWidget {
    Q_OBJECT
public:
    explicit PlanChart(QWidget* parent = nullptr);

    void showPlan(const LevelDataContainer& levels, qint64 startingStack, std::chrono::minutes breakLength,
                  std::chrono::minutes expected);
    // The steps drawn: (minutes from the start, big blind over the stack) at each level's start and end.
    const QList<QPointF>& steps() const { return m_steps; }

    QSize sizeHint() const override { return {520, 200}; }
    QSize minimumSizeHint() const override { return {320, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QPointF> m_steps;
    QList<double> m_colourUps; // minutes
    double m_expected = 0;     // minutes
};
