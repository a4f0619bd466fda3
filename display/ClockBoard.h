#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "RoomTexts.h"
#include "RoundData.h"
#include "Urgency.h"

class FitLabel;
class QLabel;
class RoomNotice;

namespace Ui {
class ClockBoard;
}

// The clock as the room reads it: the time left, the level, the blinds and the other figures, the
// table moves, the money and, at a colour-up break, the chips to colour up. The clock page and every display window show one. Its fonts follow its
// own height: each figure's size in the font table is for a board BaseHeight pixels high.
class ClockBoard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int BaseHeight = 575;

    explicit ClockBoard(QWidget* parent = nullptr);
    ~ClockBoard() override;

    // The figures, the moves, the money, the break and the urgency of a round data. Before the first
    // tournament the figures keep what the form shows.
    void showRoundData(const RoundData& data);
    // A tournament as it would begin: its figures in the calm look.
    void showPreview(const RoundData& data);
    // One figure's text as given, for a view that has texts rather than a round data.
    void showText(RoomField field, const QString& text);
    // Colours the time left and shows "BREAK" or "PAUSED" beside it.
    void showUrgency(Urgency urgency);
    Urgency shownUrgency() const { return m_urgency; }
    // The counts of rebuys and add-ons are the director's: a room's display can leave them out.
    void setMoneyCountsShown(bool shown);

    // The font table: the clock's font keys ("Ante", "Round", "CurBlinds", "Time", "Players", "Stack",
    // "NextBlinds", "NextBreak", then "Caption" for every caption and "Moves"), each with its point size
    // at the base height.
    static const QStringList& fontKeys();
    static double baseFontSize(const QString& key);
    // The labels a font key sizes.
    QList<QLabel*> fontFields(const QString& key) const;
    // The point size of a font key now: its base size times the board's height over the base height.
    double scaledFontSize(const QString& key) const;

    // The seat changes waiting as the board shows them: the table that breaks, then every place of the
    // moves; empty while none wait.
    QStringList tableMoveTexts() const;

    // The background every view of the clock shares, "#rrggbb".
    static QString backgroundColor();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTexts(const RoundData& data);
    void showTableMoves();
    void scaleFonts();

    std::unique_ptr<Ui::ClockBoard> m_ui;
    RoomNotice* m_notice = nullptr; // child of this
    Urgency m_urgency = Urgency::Calm;
    // The figures of the board, by the room's field each shows.
    QList<QPair<RoomField, QLabel*>> m_fields;
    QHash<QString, QList<QLabel*>> m_fontFields;
    // The captions, and the figures under and above them.
    QList<FitLabel*> m_captions;
    QList<FitLabel*> m_captioned;
    static constexpr qreal MinimumCaptionAir = 6;
    static constexpr qreal FigureAir = 3;
    // The room's texts of the moves the board shows, and the share of its height the form gives the moves'
    // first row and the time; each further row of moves takes MovesRowStretch from the time.
    QString m_movesBreaking;
    QString m_moves;
    int m_movesStretch = 0;
    int m_timeStretch = 0;
    static constexpr int MovesRowStretch = 40;
};
