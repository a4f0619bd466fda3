#include "Varnello.h"

#include <QKeySequence>
#include <QVBoxLayout>

#include <algorithm>

#include "AboutBox.h"
#include "ClockPage.h"
#include "LevelAssistant.h"
#include "MainWindow.h"
#include "PreferencesController.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TimeSource.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "ui_MainWindow.h"
#include "ui_SetupPage.h"

Varnello::Varnello(QObject* parent)
    : Varnello(platform::systemTimeSource(), parent)
{
}

Varnello::Varnello(platform::TimeSource& time, QObject* parent)
    : QObject(parent)
    , m_mainWindow(std::make_unique<MainWindow>())
{
    Ui::MainWindow* ui = m_mainWindow->ui();
    m_setupPage = new SetupPage(ui->editorTab);
    ui->editorTabLayout->addWidget(m_setupPage);
    m_clockPage = new ClockPage(ui->clockTab);
    ui->clockTabLayout->addWidget(m_clockPage);

    m_setupController = std::make_unique<SetupController>(*m_setupPage, m_mainWindow.get());
    // The engine is the one source of the round data; the clock page, the display windows and every
    // later view subscribe to it.
    m_tournamentClock = std::make_unique<TournamentClock>(time);
    m_tourneyController =
        std::make_unique<TourneyController>(*m_mainWindow, *m_clockPage, *m_setupController, *m_tournamentClock);
    m_mainWindow->setDelegate(m_tourneyController.get());

    connect(ui->actionAbout, &QAction::triggered, this, [this] { showAboutBox(m_mainWindow.get()); });
    // The platform's own shortcut for preferences where it has one.
    const QKeySequence preferencesKey(QKeySequence::Preferences);
    ui->actionPreferences->setShortcut(preferencesKey.isEmpty() ? QKeySequence(QStringLiteral("Ctrl+,"))
                                                                : preferencesKey);
    ui->actionPreferences->setMenuRole(QAction::PreferencesRole);
    connect(ui->actionPreferences, &QAction::triggered, m_setupController.get(),
            [this] { m_setupController->preferences().editPrefs(); });

    // The level table's commands, for the keyboard as well as the buttons below the table.
    connect(ui->actionAddLevel, &QAction::triggered, m_setupController.get(), [this] { m_setupController->addLevel(); });
    connect(ui->actionDeleteLevels, &QAction::triggered, m_setupController.get(),
            [this] { m_setupController->deleteLevel(); });
    connect(ui->actionSuggestLevels, &QAction::triggered, m_setupController.get(),
            [this] { m_setupController->levelAssistant().suggestBlindLevels(); });

    // The tournament can be begun (and ended) from where players and stack are entered.
    m_setupPage->ui()->beginFromSetupButton->setDefaultAction(ui->beginTournamentMenuItem);

    m_setupController->awakeFromNib();
    m_tourneyController->awakeFromNib();
    // The form's minimum keeps the clock readable; with wider fonts the window may not become narrower
    // than the controls' labels need, or their text is cut off.
    m_mainWindow->setMinimumWidth(std::max(m_mainWindow->minimumWidth(), m_mainWindow->minimumSizeHint().width()));
}

Varnello::~Varnello()
{
    m_mainWindow->setDelegate(nullptr);
}
