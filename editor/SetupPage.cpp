#include "SetupPage.h"

#include "ui_SetupPage.h"

SetupPage::SetupPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SetupPage>())
{
    m_ui->setupUi(this);
}

SetupPage::~SetupPage() = default;
