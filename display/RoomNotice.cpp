/*
 * Shows the colour-up, its chip race and the expected end in one row, with a drawn chip for each
 * colour. The constructor builds all labels once, and showRoundData refills them from a RoomTexts
 * made for the reader given at construction, which decides whether the expected end may appear.
 * The label texts are the only state kept from a round: they settle what is visible, and the
 * getters read them back.
 */
#include "RoomNotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "FitLabel.h"

namespace {
// Chips past the fourth are still named in the text; they only go without a swatch.
constexpr int MaxSwatches = 4;

FitLabel* fitLabel(QWidget* parent, const QString& name, int pointSize, bool bold, const QString& colour)
{
    auto* label = new FitLabel(parent);
    label->setObjectName(name);
    // With both directions ignored, a long text cannot widen the row or raise its height; the
    // layout's stretches alone share out the room.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// All measures are fractions of the size, so the chip looks alike at any scale. At 50 pixels the
// outer circle starts at 4 and is 42 wide, which leaves room in the pixmap for half of its 5-pixel
// pen.
QPixmap swatch(const QString& colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xf5, 0xf5, 0xf5), size / 10.0));
    painter.setBrush(QColor(colour));
    painter.drawEllipse(QRectF(size * 0.08, size * 0.08, size * 0.84, size * 0.84));
    // The edge spots a chip has, so a dark chip still reads as a chip.
    painter.setPen(QPen(QColor(0xf5, 0xf5, 0xf5), size / 7.0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(size * 0.22, size * 0.22, size * 0.56, size * 0.56));
    return pixmap;
}
} // namespace

RoomNotice::RoomNotice(RoomTexts::Reader reader, QWidget* parent)
    : QWidget(parent)
    , m_reader(reader)
{
    setObjectName(QStringLiteral("roomNotice"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 2, 16, 2);
    row->setSpacing(12);
    for (int i = 0; i < MaxSwatches; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("colourUpSwatch%1").arg(i));
        // The width follows the pixmap, while the ignored height keeps the pixmap from dictating
        // how high the row is.
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        label->hide();
        row->addWidget(label);
        m_swatches.append(label);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    m_colourUp = fitLabel(this, QStringLiteral("colourUpText"), 40, true, QStringLiteral("#ffd54f"));
    m_colourUp->setAccessibleName(tr("Colour-up"));
    m_race = fitLabel(this, QStringLiteral("chipRaceText"), 18, false, QStringLiteral("#cfd8dc"));
    m_race->setAccessibleName(tr("Chip race"));
    texts->addWidget(m_colourUp, 3);
    texts->addWidget(m_race, 2);
    row->addLayout(texts, 3);
    m_end = fitLabel(this, QStringLiteral("expectedEndText"), 28, false, QStringLiteral("#e0e0e0"));
    m_end->setAccessibleName(tr("Expected end"));
    m_end->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_end, 2);
    hide();
}

void RoomNotice::showRoundData(const RoundData& data)
{
    const RoomTexts texts(data, m_reader);
    m_colourUp->setText(texts.text(RoomField::ColourUp));
    m_race->setText(texts.text(RoomField::ChipRace));
    m_end->setText(texts.text(RoomField::ExpectedEnd));
    // The swatches follow the height at the time of this call, so after a resize they are redrawn
    // with the next round data. A height of 60 gives 52 pixels; a very low row still gets 24.
    const int size = std::max(24, height() - 8);
    for (int i = 0; i < m_swatches.size(); ++i) {
        // A colour that QColor cannot read hides the swatch rather than drawing a wrong one.
        const bool shown = i < data.colourUps.size() && QColor(data.colourUps[i].colour).isValid();
        if (shown)
            m_swatches[i]->setPixmap(swatch(data.colourUps[i].colour, size));
        m_swatches[i]->setVisible(shown);
    }
    const bool colourUp = !m_colourUp->text().isEmpty();
    m_colourUp->setVisible(colourUp);
    // The race line goes with the colour-up even if its own text is empty, which happens when
    // there is no value to race into.
    m_race->setVisible(colourUp);
    setVisible(colourUp || !m_end->text().isEmpty());
}

QString RoomNotice::colourUpText() const
{
    return m_colourUp->text();
}

QString RoomNotice::raceText() const
{
    return m_race->text();
}

QString RoomNotice::expectedEndText() const
{
    return m_end->text();
}
