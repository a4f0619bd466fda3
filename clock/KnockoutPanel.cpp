/*
 * Searches the entries that are not out and reports the one chosen through knockOutChosen(); the
 * seating itself is only read here. A change of the search text rebuilds the list in filter(), and
 * Return, a double click and the button all end in chooseCurrent(). The list is a snapshot of the
 * seating, so present() fills it again each time the panel opens. The seating is held by reference
 * and must outlive the panel.
 */
#include "KnockoutPanel.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>

#include "Seating.h"
#include "ui_KnockoutPanel.h"

KnockoutPanel::KnockoutPanel(const Seating& seating, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::KnockoutPanel>())
    , m_seating(seating)
{
    m_ui->setupUi(this);
    // The accept role makes the button box emit accepted(), which leads to chooseCurrent() and not
    // straight to accept().
    m_ui->buttons->addButton(tr("&Knock Out"), QDialogButtonBox::AcceptRole)
        ->setObjectName("knockOutButton");
    connect(m_ui->searchField, &QLineEdit::textChanged, this, [this] { filter(); });
    connect(m_ui->searchField, &QLineEdit::returnPressed, this, [this] { chooseCurrent(); });
    connect(m_ui->candidates, &QListWidget::itemActivated, this, [this] { chooseCurrent(); });
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, [this] { chooseCurrent(); });
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_ui->searchField->installEventFilter(this);
}

KnockoutPanel::~KnockoutPanel() = default;

void KnockoutPanel::present()
{
    m_ui->searchField->clear();
    // Needed although clear() can trigger it: an already empty field emits no textChanged, and the
    // list would keep players knocked out since.
    filter();
    show();
    raise();
    activateWindow();
    m_ui->searchField->setFocus();
}

void KnockoutPanel::filter()
{
    const QString query = m_ui->searchField->text().trimmed();
    // "12-3", "12/3", "12.3" and "12 3" all mean table 12, seat 3; "123" has no separator and can
    // only be an entry number or part of a name.
    static const QRegularExpression tableSeat(QStringLiteral("^(\\d+)\\s*[-/. ]\\s*(\\d+)$"));
    const QRegularExpressionMatch seatMatch = tableSeat.match(query);
    bool isNumber = false;
    const int number = query.toInt(&isNumber);

    QList<QPair<int, int>> ranked; // (rank, entry): lower rank first
    for (const SeatEntry& entry : m_seating.entries()) {
        if (entry.out)
            continue;
        const Seat seat = m_seating.seatOf(entry.number);
        // -1 leaves the entry out. The query "1" gives entry 1 rank 0, but finds entry 12 only if
        // its name contains a 1.
        int rank = -1;
        if (query.isEmpty())
            rank = 3;
        else if (seatMatch.hasMatch() && seat == Seat{seatMatch.captured(1).toInt(), seatMatch.captured(2).toInt()})
            rank = 0;
        else if (isNumber && entry.number == number)
            rank = 0;
        else if (entry.name.startsWith(query, Qt::CaseInsensitive))
            rank = 1;
        else if (entry.name.contains(query, Qt::CaseInsensitive))
            rank = 2;
        if (rank >= 0)
            ranked.append({rank, entry.number});
    }
    // Stable, so entries of equal rank keep the order of the seating.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_ui->candidates->clear();
    for (const auto& [rank, entry] : ranked) {
        const Seat seat = m_seating.seatOf(entry);
        const QString where = seat.isValid() ? tr("table %1, seat %2").arg(seat.table).arg(seat.seat)
                                             : tr("no seat");
        auto* row = new QListWidgetItem(
            QStringLiteral("%1 · %2 · %3").arg(QString::number(entry), m_seating.displayName(entry), where),
            m_ui->candidates);
        // matches() and chooseCurrent() read the number from here, not from the translated text.
        row->setData(Qt::UserRole, entry);
    }
    // With the best match current, Return takes it at once.
    if (m_ui->candidates->count() > 0)
        m_ui->candidates->setCurrentRow(0);
}

QList<int> KnockoutPanel::matches() const
{
    QList<int> entries;
    for (int i = 0; i < m_ui->candidates->count(); ++i)
        entries.append(m_ui->candidates->item(i)->data(Qt::UserRole).toInt());
    return entries;
}

void KnockoutPanel::chooseCurrent()
{
    // Nothing is current when the search finds nobody; the panel then stays open.
    const QListWidgetItem* current = m_ui->candidates->currentItem();
    if (!current)
        return;
    const int entry = current->data(Qt::UserRole).toInt();
    // The panel closes before the signal, so whoever receives it can open a dialog of his own.
    accept();
    emit knockOutChosen(entry);
}

// Up and down in the search field walk the list, so the hands stay on the keys.
bool KnockoutPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->searchField && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_ui->candidates->currentRow();
        // At either end of the list the key is not consumed and goes on to the field.
        if (key->key() == Qt::Key_Down && row + 1 < m_ui->candidates->count()) {
            m_ui->candidates->setCurrentRow(row + 1);
            return true;
        }
        if (key->key() == Qt::Key_Up && row > 0) {
            m_ui->candidates->setCurrentRow(row - 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
