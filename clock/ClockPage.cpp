#include "ClockPage.h"

#include "ui_ClockPage.h"

ClockPage::ClockPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ClockPage>())
{
    m_ui->setupUi(this);
}

ClockPage::~ClockPage() = default;
