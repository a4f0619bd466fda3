/*
 * Fills the About dialog from its form and reuses the box already open under the same parent;
 * without a parent, each call makes a new one.
 */
#include "AboutBox.h"

#include "Resources.h"
#include "ui_AboutBox.h"

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AboutBox>())
{
    m_ui->setupUi(this);
    m_ui->iconLabel->setPixmap(resources::imageNamed(QStringLiteral("varnello")).pixmap(128, 128));
    QFont nameFont = m_ui->nameLabel->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.0);
    nameFont.setBold(true);
    m_ui->nameLabel->setFont(nameFont);
    m_ui->versionLabel->setText(tr("Version %1").arg(QStringLiteral(VARNELLO_VERSION)));
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defined here because the unique_ptr needs the complete Ui::AboutBox, which the header only
// declares.
AboutBox::~AboutBox() = default;

AboutBox* showAboutBox(QWidget* parent)
{
    auto* box = parent ? parent->findChild<AboutBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!box) {
        box = new AboutBox(parent);
        // A closed box deletes itself, so a caller must not keep the pointer beyond that.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
    }
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}
