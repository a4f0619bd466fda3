#include "ClockPage.h"

#include "ui_ClockPage.h"

ClockPage::ClockPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ClockPage>())
{
    m_ui->setupUi(this);
    // The page paints its own dark background from the style sheet.
    setAttribute(Qt::WA_StyledBackground, true);
}

ClockPage::~ClockPage() = default;
