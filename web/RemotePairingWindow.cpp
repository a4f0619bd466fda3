/*
 * Shows the remote's switch, pairing code, addresses and paired phones, and turns what the user
 * does into signals. It changes no device itself: the owner acts on a signal and calls the show
 * methods with the result. Those methods can run at any time without being mistaken for user
 * input, partly through the choice of Qt signals and partly through m_filling.
 */
#include "RemotePairingWindow.h"

#include <QCheckBox>
#include <QLocale>
#include <QPushButton>

#include "RemoteDevices.h"
#include "ui_RemotePairingWindow.h"

RemotePairingWindow::RemotePairingWindow(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::RemotePairingWindow>())
{
    m_ui->setupUi(this);
    m_ui->deviceList->setColumnWidth(0, 220);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // clicked comes only from the user, so setChecked() in showSwitch() does not send
    // switchFlipped back. The same holds for activated on the address chooser below, which a
    // change from code does not emit.
    connect(m_ui->remoteSwitch, &QCheckBox::clicked, this, &RemotePairingWindow::switchFlipped);
    connect(m_ui->newCodeButton, &QPushButton::clicked, this, &RemotePairingWindow::newCodeRequested);
    connect(m_ui->addressChooser, &QComboBox::activated, this, &RemotePairingWindow::newCodeRequested);
    connect(m_ui->unpairAllButton, &QPushButton::clicked, this, &RemotePairingWindow::unpairAllRequested);
    connect(m_ui->unpairButton, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = m_ui->deviceList->currentItem())
            emit unpairRequested(item->data(0, Qt::UserRole).toInt());
    });
    // itemChanged also fires while showDevices() fills the rows, hence m_filling; without it each
    // refresh would ask for renames. Column 0 holds the name, column 1 the last use.
    connect(m_ui->deviceList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!m_filling && column == 0)
            emit renameRequested(item->data(0, Qt::UserRole).toInt(), item->text(0));
    });
    connect(m_ui->deviceList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { m_ui->unpairButton->setEnabled(item != nullptr); });
    m_ui->unpairButton->setEnabled(false);
}

// Defined here, where the Ui class is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
RemotePairingWindow::~RemotePairingWindow() = default;

void RemotePairingWindow::showSwitch(bool on, const QString& state)
{
    m_ui->remoteSwitch->setChecked(on);
    m_ui->stateLabel->setText(state);
    m_ui->newCodeButton->setEnabled(on);
    m_ui->addressChooser->setEnabled(on);
}

void RemotePairingWindow::showCode(const QString& address, const QString& caption)
{
    m_ui->qrCode->setText(address);
    m_ui->qrCode->setVisible(!address.isEmpty());
    m_ui->codeLabel->setText(caption);
    m_ui->codeLabel->setVisible(!caption.isEmpty());
    // Without a code the window holds a few lines: no room kept for one.
    if (address.isEmpty())
        adjustSize();
    else if (height() < 700)
        resize(width(), 760);
}

QString RemotePairingWindow::codeText() const
{
    return m_ui->qrCode->text();
}

void RemotePairingWindow::showAddresses(const QStringList& hosts)
{
    QStringList shown;
    for (int i = 0; i < m_ui->addressChooser->count(); ++i)
        shown.append(m_ui->addressChooser->itemText(i));
    if (shown == hosts)
        return;
    // Read before clear() loses it. If B was chosen and the list becomes B, C, B stays chosen; if
    // it is gone, the first address is taken. No new code is requested from here in either case.
    const QString chosen = m_ui->addressChooser->currentText();
    m_ui->addressChooser->clear();
    m_ui->addressChooser->addItems(hosts);
    const qsizetype keep = hosts.indexOf(chosen);
    m_ui->addressChooser->setCurrentIndex(keep >= 0 ? int(keep) : 0);
    m_ui->addressChooser->setVisible(hosts.size() > 1);
}

QString RemotePairingWindow::chosenAddress() const
{
    return m_ui->addressChooser->currentText();
}

void RemotePairingWindow::showDevices(const QList<RemoteDevice>& devices)
{
    m_filling = true;
    // clear() deletes the items, so the selection is remembered by device number and restored when
    // that device's row is made again. 0 stands for no selection.
    const int current =
        m_ui->deviceList->currentItem() ? m_ui->deviceList->currentItem()->data(0, Qt::UserRole).toInt() : 0;
    m_ui->deviceList->clear();
    const QLocale locale;
    for (const RemoteDevice& device : devices) {
        auto* item = new QTreeWidgetItem(m_ui->deviceList);
        item->setText(0, RemoteDevices::nameOf(device));
        item->setData(0, Qt::UserRole, device.number);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setText(1, device.lastUsed.isValid()
                             ? locale.toString(device.lastUsed.toLocalTime(), QLocale::ShortFormat)
                             : tr("not yet"));
        if (device.number == current)
            m_ui->deviceList->setCurrentItem(item);
    }
    m_ui->devicesLabel->setText(devices.isEmpty() ? tr("No phone is paired.")
                                                  : tr("Paired phones (double-click a name to rename it):"));
    m_ui->deviceList->setVisible(!devices.isEmpty());
    m_ui->unpairAllButton->setEnabled(!devices.isEmpty());
    m_ui->unpairButton->setEnabled(m_ui->deviceList->currentItem() != nullptr);
    m_filling = false;
}
