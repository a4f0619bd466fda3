/*
 * Shows whether the room view is being served, the addresses it can be opened at and a QR code of
 * the selected one. showState() redraws everything from its arguments, while the switch only emits
 * a request, so the owner has to call showState() again with the outcome. The QR code follows the
 * address list through its selection signal.
 */
#include "RoomViewWindow.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

#include "ui_RoomViewWindow.h"

RoomViewWindow::RoomViewWindow(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::RoomViewWindow>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->addressList, &QListWidget::currentTextChanged, this,
            [this](const QString& address) { m_ui->qrCode->setText(address); });
    // clicked is not emitted by the setChecked() in showState(), so showing a state does not
    // request one.
    connect(m_ui->liveViewSwitch, &QCheckBox::clicked, this, &RoomViewWindow::servingRequested);
}

RoomViewWindow::~RoomViewWindow() = default;

void RoomViewWindow::showState(bool serving, const QStringList& addresses, int viewers, const QString& problem)
{
    const QString chosen = m_ui->addressList->currentItem() ? m_ui->addressList->currentItem()->text() : QString();
    QStringList shown;
    for (int i = 0; i < m_ui->addressList->count(); ++i)
        shown.append(m_ui->addressList->item(i)->text());
    // Rebuilt only when the addresses differ, so a call that just updates the viewer count leaves
    // the selection alone. After a rebuild the earlier choice is selected again if still present,
    // else the first row, and that selection sets the QR code.
    if (shown != addresses) {
        m_ui->addressList->clear();
        m_ui->addressList->addItems(addresses);
        const qsizetype keep = addresses.indexOf(chosen);
        m_ui->addressList->setCurrentRow(keep >= 0 ? int(keep) : 0);
    }
    if (addresses.isEmpty())
        m_ui->qrCode->setText({});
    m_ui->qrCode->setVisible(serving && !addresses.isEmpty());
    m_ui->addressList->setVisible(serving && !addresses.isEmpty());
    m_ui->instructionsLabel->setVisible(serving && !addresses.isEmpty());
    m_ui->liveViewSwitch->setChecked(serving);

    // The problem text is shown only while not serving; once the view runs, a problem passed along
    // is ignored.
    if (!serving && !problem.isEmpty())
        m_ui->stateLabel->setText(
            tr("The room view could not start: %1. Choose another port in the preferences (File > "
                           "Preferences\u2026) and close them to try again.")
                .arg(problem));
    else if (!serving)
        m_ui->stateLabel->setText(
            tr("The room view is off. Turn it on below to show the clock in a browser on any phone, "
                           "tablet or TV on this network."));
    else if (addresses.isEmpty())
        m_ui->stateLabel->setText(tr("This computer has no network address that other devices can "
                                                 "reach. Connect it to the room's network; the addresses appear "
                                                 "here when this window is opened again."));
    else
        m_ui->stateLabel->setText(tr("%n device(s) watching now.", nullptr, viewers));
    // Off, the window holds a sentence and the switch: no room kept for a code it does not show.
    if (!serving || addresses.isEmpty())
        adjustSize();
    else if (height() < sizeHint().height())
        resize(width(), std::max(height(), 640));
}
