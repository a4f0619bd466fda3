/*
 * Reads the wishes for a tournament from the fields, has StructurePlan::make turn them into levels
 * and shows these as a table, a chart and a summary. An edit only starts a short timer; when it
 * runs out, recompute() takes a request from the fields, stores the plan and calls showPlan(). The
 * chips and the break length come from openWith(), which has to set them before it plans.
 */
#include "PlanPanel.h"

#include <QLocale>
#include <QPushButton>

#include "ChipSchedule.h"
#include "ui_PlanPanel.h"

using namespace std::chrono;

namespace {
// Minutes are padded to two digits: 125 gives 2:05.
QString hoursAndMinutes(qint64 minutesTotal)
{
    return QStringLiteral("%1:%2").arg(minutesTotal / 60).arg(minutesTotal % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

PlanPanel::PlanPanel(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::PlanPanel>())
{
    m_ui->setupUi(this);
    setModal(false);
    m_ui->planButtons->button(QDialogButtonBox::Ok)->setText(tr("Use This Structure"));
    // The button box makes this button itself, so it gets a name here by which it can be found.
    m_ui->planButtons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("usePlanButton"));
    connect(m_ui->planButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->planButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Each start() begins the 200 ms anew, so a run of quick edits leads to one plan after the
    // last of them.
    m_delay.setSingleShot(true);
    m_delay.setInterval(200);
    connect(&m_delay, &QTimer::timeout, this, [this] { recompute(); });
    const auto later = [this] { m_delay.start(); };
    for (QSpinBox* field : {m_ui->planPlayers, m_ui->planStack, m_ui->planLevelMinutes, m_ui->planBreakEvery,
                            m_ui->planAnteFrom})
        connect(field, &QSpinBox::valueChanged, this, later);
    connect(m_ui->planHours, &QDoubleSpinBox::valueChanged, this, later);
    for (QTimeEdit* field : {m_ui->planStart, m_ui->planFinish})
        connect(field, &QTimeEdit::timeChanged, this, later);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_ui->planByLength),
                                    static_cast<QAbstractButton*>(m_ui->planByFinish),
                                    static_cast<QAbstractButton*>(m_ui->planBigBlindAnte)})
        connect(button, &QAbstractButton::toggled, this, later);
}

PlanPanel::~PlanPanel() = default;

void PlanPanel::openWith(const ChipSet& chips, int players, qint64 stack, int breakMinutes)
{
    m_chips = chips;
    m_breakLength = minutes(breakMinutes);
    // Fewer than two players, or no stack, leave the field as it was.
    if (players >= 2)
        m_ui->planPlayers->setValue(players);
    // Limited to the field's maximum while still 64 bits wide, so the cast to int cannot overflow.
    if (stack > 0)
        m_ui->planStack->setValue(int(std::min<qint64>(stack, m_ui->planStack->maximum())));
    // The setValue calls above may have started the timer. Planning at once stops it and has the
    // result ready before the panel appears.
    recompute();
    show();
    raise();
    activateWindow();
}

PlanRequest PlanPanel::request() const
{
    PlanRequest request;
    request.players = m_ui->planPlayers->value();
    request.startingStack = m_ui->planStack->value();
    request.chips = m_chips;
    if (m_ui->planByFinish->isChecked()) {
        // Past midnight when the finish is earlier in the day than the start.
        int secs = m_ui->planStart->time().secsTo(m_ui->planFinish->time());
        // From 19:00 to 01:30 is -63000 seconds; a day more makes 23400, or 390 minutes. Equal
        // times count as a full day.
        if (secs <= 0)
            secs += 24 * 3600;
        request.length = minutes(secs / 60);
    } else {
        // Rounded, as a decimal fraction times 60 can come out just below the whole minute and
        // would lose one if cut.
        request.length = minutes(qRound(m_ui->planHours->value() * 60));
    }
    request.levelMinutes = m_ui->planLevelMinutes->value();
    request.breakEvery = m_ui->planBreakEvery->value();
    request.breakLength = m_breakLength;
    request.anteFrom = m_ui->planAnteFrom->value();
    request.bigBlindAnte = m_ui->planBigBlindAnte->isChecked();
    return request;
}

void PlanPanel::recompute()
{
    m_delay.stop();
    m_plan = StructurePlan::make(request());
    showPlan();
}

QString PlanPanel::summary() const
{
    return m_ui->planSummary->text();
}

void PlanPanel::showPlan()
{
    const PlanRequest asked = request();
    const LevelDataContainer& levels = m_plan.levels;
    const ChipSchedule schedule(levels);
    const QLocale locale;
    QTableWidget* table = m_ui->planTable;
    table->setRowCount(levels.numberOfLevels());
    qint64 elapsed = 0;
    for (int i = 0; i < levels.numberOfLevels(); ++i) {
        elapsed += levels.getTimeAt(i);
        QStringList after;
        if (levels.getBreakAt(i) != 0)
            after << tr("break");
        for (const ColourUp& up : schedule.colourUpsAfter(i))
            after << tr("colour up the %1").arg(ChipSet::plural(up.chipValue));
        const QString ante = levels.getAnteAt(i) == 0 ? QString()
                             : levels.bigBlindAnte()  ? tr("%1 (big blind)").arg(locale.toString(levels.getAnteAt(i)))
                                                      : locale.toString(levels.getAnteAt(i));
        const QStringList cells = {QString::number(i + 1),
                                   QStringLiteral("%1/%2").arg(locale.toString(levels.getSmallBlindAt(i)),
                                                               locale.toString(levels.getBigBlindAt(i))),
                                   ante, hoursAndMinutes(elapsed), after.join(QStringLiteral(", "))};
        for (int column = 0; column < cells.size(); ++column) {
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            auto* cell = new QTableWidgetItem(cells[column]);
            if (column < 4)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(i, column, cell);
        }
        // Added after the row is written, so a row shows when its level ends, not when the break
        // does. Levels of 20 minutes with a 10-minute break after the second read 0:20, 0:40,
        // 1:10.
        if (levels.getBreakAt(i) != 0)
            elapsed += asked.breakLength.count();
    }
    table->resizeColumnsToContents();
    m_ui->planChart->showPlan(levels, asked.startingStack, asked.breakLength, m_plan.expected);

    QStringList lines;
    // The texts go in with one call of arg(), so a percent sign in one of them is not taken for a
    // place marker.
    if (levels.numberOfLevels() > 0)
        lines << tr("Expected length about %1 (asked: %2), %3 levels; each level's big blind about %4× the last.")
                     .arg(hoursAndMinutes(m_plan.expected.count()), hoursAndMinutes(asked.length.count()),
                          QString::number(levels.numberOfLevels()), locale.toString(m_plan.growth, 'f', 2));
    if (!m_plan.advice.isEmpty())
        lines << m_plan.advice;
    if (m_chips.isEmpty())
        lines << tr("No chips in the structure: blinds are rounded to easy numbers only. Add the case's chips on the "
                    "setup tab to have them rounded to what the chips pay, with colour-ups.");
    m_ui->planSummary->setText(lines.join(QStringLiteral("\n\n")));
    // An empty plan cannot be accepted, as it has no levels to put in place of the old ones.
    m_ui->planButtons->button(QDialogButtonBox::Ok)->setEnabled(levels.numberOfLevels() > 0);
}
