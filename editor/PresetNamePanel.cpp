/*
 * Fills the generated form and turns its buttons into the signals okClicked and cancelClicked. The
 * panel does not close itself: whoever receives a signal reads the mode and the name field, then
 * hides it.
 */
#include "PresetNamePanel.h"

#include <QPushButton>

#include "ui_PresetNamePanel.h"

PresetNamePanel::PresetNamePanel(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::PresetNamePanel>())
{
    m_ui->setupUi(this);
    setModal(false);
    connect(m_ui->presetNameOkButton, &QPushButton::clicked, this, [this] { emit okClicked(); });
    connect(m_ui->presetNameCancelButton, &QPushButton::clicked, this, [this] { emit cancelClicked(); });
    setHiddenRenameOrAdd(New);
}

PresetNamePanel::~PresetNamePanel() = default;

QLineEdit* PresetNamePanel::PresetNameTitle() const
{
    return m_ui->PresetNameTitle;
}

// Sets the title and prompt to suit the mode. A value other than SaveAs or Rename shows the texts
// for New, though the number is kept as given.
void PresetNamePanel::setHiddenRenameOrAdd(int mode)
{
    m_mode = mode;
    switch (mode) {
    case SaveAs:
        setWindowTitle(tr("Save Preset As"));
        m_ui->presetNamePrompt->setText(tr("Save the current levels as a new preset named:"));
        break;
    case Rename:
        setWindowTitle(tr("Rename Preset"));
        m_ui->presetNamePrompt->setText(tr("New name for the selected preset:"));
        break;
    default:
        setWindowTitle(tr("New Preset"));
        m_ui->presetNamePrompt->setText(tr("Name of the new preset:"));
        break;
    }
}

void PresetNamePanel::bringToFront()
{
    show();
    raise();
    activateWindow();
    m_ui->PresetNameTitle->setFocus();
}

void PresetNamePanel::reject()
{
    // The base class is not called, so the panel stays open.
    emit cancelClicked();
}
