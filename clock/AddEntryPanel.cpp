/*
 * Runs the dialog that asks which kind of entry is meant and passes the answer on by signal; the
 * seating is only read here. The list of players is rebuilt at each presentation, so a change in
 * the seating while the panel is open shows at the next one. Accepting leads to choose(), which
 * closes the panel before it emits, so a receiver finds it already gone.
 */
#include "AddEntryPanel.h"

#include <QPushButton>

#include "Seating.h"
#include "ui_AddEntryPanel.h"

AddEntryPanel::AddEntryPanel(const Seating& seating, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AddEntryPanel>())
    , m_seating(seating)
{
    m_ui->setupUi(this);
    QPushButton* add = m_ui->buttons->addButton(tr("&Add Entry"), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("addEntryButton"));
    add->setDefault(true);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, [this] { choose(); });
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Typing a name or picking a player says which kind of entry is meant.
    connect(m_ui->newName, &QLineEdit::textEdited, this, [this] { m_ui->newEntryChoice->setChecked(true); });
    // activated comes from the user's choice only, so the refill in fill() and setCurrentIndex()
    // in presentReEntry() do not tick the re-entry by themselves.
    connect(m_ui->outEntries, &QComboBox::activated, this, [this] { m_ui->reEntryChoice->setChecked(true); });
}

AddEntryPanel::~AddEntryPanel() = default;

QList<int> AddEntryPanel::mayReEnter(const Seating& seating)
{
    QList<int> entries;
    const QList<Knockout>& knockouts = seating.knockouts();
    // Knock-outs of 7, 3 and 9 in that order, with 3 bought back in, give 9, 7.
    for (auto it = knockouts.rbegin(); it != knockouts.rend(); ++it)
        if (!it->reEnteredAs)
            entries.append(it->entry);
    return entries;
}

void AddEntryPanel::fill()
{
    m_ui->outEntries->clear();
    for (int entry : mayReEnter(m_seating)) {
        QString place;
        for (const Knockout& knockout : m_seating.knockouts())
            if (knockout.entry == entry)
                place = QString::number(knockout.place);
        // The three-argument arg() replaces in one pass, so a "%3" inside a player's name stays as
        // typed. The entry number goes along as item data, which choose() and findData() read
        // back.
        m_ui->outEntries->addItem(tr("%1 · %2 · out in place %3")
                                      .arg(QString::number(entry), m_seating.displayName(entry), place),
                                  entry);
    }
    const bool any = m_ui->outEntries->count() > 0;
    m_ui->reEntryChoice->setEnabled(any);
    m_ui->outEntries->setEnabled(any);
    m_ui->reEntryHint->setText(any ? QString()
                                   : tr("Nobody is knocked out yet, so nobody can re-enter."));
    m_ui->reEntryHint->setVisible(!any);
}

void AddEntryPanel::present()
{
    fill();
    m_ui->newEntryChoice->setChecked(true);
    m_ui->newName->clear();
    show();
    raise();
    activateWindow();
    m_ui->newName->setFocus();
}

void AddEntryPanel::presentReEntry(int outEntry)
{
    // Must come first: it refills the list and ticks the new entry, which would undo a choice made
    // before it.
    present();
    const int index = m_ui->outEntries->findData(outEntry);
    // A player no longer in the list leaves the panel open for a new entry.
    if (index < 0)
        return;
    m_ui->outEntries->setCurrentIndex(index);
    m_ui->reEntryChoice->setChecked(true);
    m_ui->outEntries->setFocus();
}

void AddEntryPanel::choose()
{
    if (m_ui->reEntryChoice->isChecked()) {
        const int entry = m_ui->outEntries->currentData().toInt();
        // An empty list has no current data, which reads as 0; the panel then stays open.
        if (!entry)
            return;
        accept();
        emit reEntryChosen(entry);
        return;
    }
    const QString name = m_ui->newName->text().trimmed();
    accept();
    // An empty name is passed on as it is.
    emit newEntryChosen(name);
}
