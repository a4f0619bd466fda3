#include "ClockBoard.h"

#include <QLabel>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

#include "FitLabel.h"
#include "MoneyPanel.h"
#include "RoomNotice.h"
#include "TableMovesPanel.h"
#include "ui_ClockBoard.h"

namespace {
// The form's style sheet paints the board with it; the badge's letters and the clock page use it too.
const QString Background = QStringLiteral("#0a0d12");

struct FontRow {
    const char* key;
    double baseSize; // points, at ClockBoard::BaseHeight
};

// The time left is the largest text; the blinds next; then the ante, the level and the other figures.
// Each fills its row of a board without money; a text wider or taller than its place (the money panel
// takes a share of the height) is drawn smaller by its label.
const FontRow Fonts[] = {
    {"Ante", 56},    {"Round", 40},      {"CurBlinds", 64}, {"Time", 220},    {"Players", 44},
    {"Stack", 44},   {"NextBlinds", 44}, {"NextBreak", 44}, {"Caption", 18}, {"Moves", 28},
};

// Marks a figure for the style sheet (on a break), so the state shows across the room.
void setLook(QWidget* field, const char* state, bool on)
{
    if (field->property(state).toBool() == on)
        return;
    field->setProperty(state, on);
    field->style()->unpolish(field);
    field->style()->polish(field);
}

// The field's name stays fixed for a screen reader ("Time left"); the changing text is its description.
void showValue(QLabel* field, const QString& text)
{
    field->setText(text);
    field->setAccessibleDescription(text);
}

void setPointSize(QLabel* label, double size)
{
    if (size <= 0 || label->font().pointSizeF() == size)
        return;
    QFont font = label->font();
    font.setPointSizeF(size);
    label->setFont(font);
}
} // namespace

ClockBoard::ClockBoard(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ClockBoard>())
{
    m_ui->setupUi(this);
    // The board paints its own dark background from the form's style sheet.
    setAttribute(Qt::WA_StyledBackground, true);
    // Hidden, and so taking no room, while there is nothing to colour up.
    m_notice = new RoomNotice(RoomTexts::Reader::Room, this);
    m_ui->boardLayout->addWidget(m_notice, 70);
    m_fields = {{RoomField::Level, m_ui->tabRoundInfo},          {RoomField::TimeLeft, m_ui->tabTimeTextField},
                {RoomField::Blinds, m_ui->tabCurBlindsLevel},     {RoomField::Ante, m_ui->tabAnteLevel},
                {RoomField::NextBlinds, m_ui->tabNextBlinds},     {RoomField::NextBreak, m_ui->tabNextBreak},
                {RoomField::Players, m_ui->tabPlayersRemaining}, {RoomField::AverageStack, m_ui->tabAverageStack}};
    const QList<QPair<RoomField, FitLabel*>> captions = {
        {RoomField::Blinds, m_ui->blindsCaption},         {RoomField::Ante, m_ui->anteCaption},
        {RoomField::NextBlinds, m_ui->nextBlindsCaption}, {RoomField::NextBreak, m_ui->nextBreakCaption},
        {RoomField::Players, m_ui->playersCaption},       {RoomField::AverageStack, m_ui->averageStackCaption}};
    m_captioned = {m_ui->tabCurBlindsLevel,   m_ui->tabAnteLevel,   m_ui->tabNextBlinds, m_ui->tabNextBreak,
                   m_ui->tabPlayersRemaining, m_ui->tabAverageStack};
    for (const auto& [field, caption] : captions) {
        caption->setText(roomtexts::caption(field));
        m_captions.append(caption);
        m_fontFields[QStringLiteral("Caption")].append(caption);
    }
    m_fontFields = {
        {QStringLiteral("Ante"), {m_ui->tabAnteLevel}},
        // The badge beside the level's title reads as part of it.
        {QStringLiteral("Round"), {m_ui->tabRoundInfo, m_ui->tabStateBadge}},
        {QStringLiteral("CurBlinds"), {m_ui->tabCurBlindsLevel}},
        {QStringLiteral("Time"), {m_ui->tabTimeTextField}},
        {QStringLiteral("Players"), {m_ui->tabPlayersRemaining}},
        {QStringLiteral("Stack"), {m_ui->tabAverageStack}},
        {QStringLiteral("NextBlinds"), {m_ui->tabNextBlinds}},
        {QStringLiteral("NextBreak"), {m_ui->tabNextBreak}},
        {QStringLiteral("Caption"), m_fontFields.value(QStringLiteral("Caption"))},
        {QStringLiteral("Moves"), {}},
    };
    m_fontFields[QStringLiteral("Moves")] = m_ui->seatMoves->labels();
    m_movesStretch = m_ui->boardLayout->stretch(m_ui->boardLayout->indexOf(m_ui->seatMoves));
    m_timeStretch = m_ui->boardLayout->stretch(m_ui->boardLayout->indexOf(m_ui->tabTimeTextField));
    for (const auto& [field, label] : std::as_const(m_fields))
        label->setAccessibleDescription(label->text());
    m_urgency = Urgency::Paused; // anything else, so the first call paints
    showUrgency(Urgency::Calm);
    scaleFonts();
}

ClockBoard::~ClockBoard() = default;

const QStringList& ClockBoard::fontKeys()
{
    static const QStringList keys = [] {
        QStringList all;
        for (const FontRow& row : Fonts)
            all << QString::fromLatin1(row.key);
        return all;
    }();
    return keys;
}

double ClockBoard::baseFontSize(const QString& key)
{
    for (const FontRow& row : Fonts)
        if (key == QLatin1String(row.key))
            return row.baseSize;
    return 0;
}

QList<QLabel*> ClockBoard::fontFields(const QString& key) const
{
    return m_fontFields.value(key);
}

double ClockBoard::scaledFontSize(const QString& key) const
{
    return baseFontSize(key) * height() / BaseHeight;
}

QString ClockBoard::backgroundColor()
{
    return Background;
}

void ClockBoard::showRoundData(const RoundData& data)
{
    if (data.phase == RoundData::Phase::NotBegun)
        return;
    showTexts(data);
    showUrgency(urgency(data));
}

void ClockBoard::showPreview(const RoundData& data)
{
    showTexts(data);
    showUrgency(Urgency::Calm);
}

void ClockBoard::showTexts(const RoundData& data)
{
    const RoomTexts texts(data);
    if (!texts.isEmpty())
        for (const auto& [field, label] : std::as_const(m_fields))
            showValue(label, texts.text(field));
    m_movesBreaking = texts.text(RoomField::TableBreaking);
    m_moves = texts.text(RoomField::TableMoves);
    showTableMoves();
    m_ui->moneyPanel->showRoundData(data);
    m_notice->showRoundData(data);
    setLook(m_ui->tabRoundInfo, "onBreak", data.onBreak());
}

// The moves take the room they need from the time, the largest figure by far, so the figures around them
// keep their places and sizes: the first row as much as the form gives it, each further row a little less.
void ClockBoard::showTableMoves()
{
    TableMovesPanel* panel = m_ui->seatMoves;
    panel->showMoves(m_movesBreaking, m_moves);
    QBoxLayout* board = m_ui->boardLayout;
    const int moves = panel->rows() > 0 ? m_movesStretch + (panel->rows() - 1) * MovesRowStretch : 0;
    board->setStretch(board->indexOf(panel), std::max(1, moves));
    board->setStretch(board->indexOf(m_ui->tabTimeTextField), m_timeStretch - moves);
}

QStringList ClockBoard::tableMoveTexts() const
{
    return m_ui->seatMoves->shownTexts();
}

void ClockBoard::showText(RoomField field, const QString& text)
{
    if (field == RoomField::TableBreaking || field == RoomField::TableMoves) {
        (field == RoomField::TableBreaking ? m_movesBreaking : m_moves) = text;
        showTableMoves();
    }
    for (const auto& [shown, label] : std::as_const(m_fields))
        if (shown == field)
            showValue(label, text);
}

void ClockBoard::showUrgency(Urgency urgency)
{
    if (urgency == m_urgency)
        return;
    m_urgency = urgency;
    const QString color = urgencyColor(urgency);
    m_ui->tabTimeTextField->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    // Dark letters on the urgency's colour: the one solid block seen from the back of the room.
    const QString badge = urgencyBadge(urgency);
    m_ui->tabStateBadge->setText(badge);
    m_ui->tabStateBadge->setAccessibleDescription(badge);
    m_ui->tabStateBadge->setStyleSheet(
        badge.isEmpty()
            ? QString()
            : QStringLiteral("color: %1; background-color: %2; border-radius: 8px; margin: 6px; padding: 0 12px;")
                  .arg(Background, color));
}

void ClockBoard::setMoneyCountsShown(bool shown)
{
    m_ui->moneyPanel->setCountsShown(shown);
}

void ClockBoard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scaleFonts();
    // A caption stands clear of the figures above and under it by a share of the board's height that reads
    // across a room, and by a few pixels at least on a small window, where the figures fill their rows: the
    // caption keeps most of that room, each figure FigureAir pixels of it or its own share of its row.
    const qreal air = std::max(MinimumCaptionAir, height() / 100.0) - FigureAir;
    for (FitLabel* label : std::as_const(m_captions))
        label->setLeastVerticalAir(air);
    for (FitLabel* label : std::as_const(m_captioned))
        label->setLeastVerticalAir(FigureAir);
    m_ui->moneyPanel->setAir(air, FigureAir);
    // A board hardly wider than high has no room for three moves side by side.
    m_ui->seatMoves->setColumns(width() * 4 >= height() * 5 ? TableMovesPanel::MaxColumns : 2);
    showTableMoves();
}

// Always from the base sizes, so any sequence of resizes back to a height restores its sizes exactly.
void ClockBoard::scaleFonts()
{
    for (auto it = m_fontFields.cbegin(); it != m_fontFields.cend(); ++it) {
        const double size = scaledFontSize(it.key());
        for (QLabel* label : it.value())
            setPointSize(label, size);
    }
}
