#pragma once

#include <QDialog>

#include <chrono>
#include <memory>

class LevelDataContainer;

namespace Ui {
class StartAtLevelPanel;
}

// The small panel that asks where to put the clock: a level and the time left in it (Start at
// Level), or only the time left of the running level or break (Set Time Left).
class StartAtLevelPanel final : public QDialog {
    Q_OBJECT
public:
    enum class Mode { StartAtLevel, SetTimeLeft };

    explicit StartAtLevelPanel(QWidget* parent = nullptr);
    ~StartAtLevelPanel() override;

    Mode mode() const { return m_mode; }

    // Fills the level list from the structure and shows the panel in front, window-modal.
    void openStartAtLevel(const LevelDataContainer& levels, int level, std::chrono::milliseconds timeLeft,
                          bool tournamentRunning);
    void openSetTimeLeft(const QString& element, std::chrono::milliseconds timeLeft);

    int level() const;
    std::chrono::milliseconds timeLeft() const;

signals:
    void accepted(StartAtLevelPanel::Mode mode);

private:
    void setTime(std::chrono::milliseconds timeLeft);
    void present();

    std::unique_ptr<Ui::StartAtLevelPanel> m_ui;
    Mode m_mode = Mode::StartAtLevel;
    QList<int> m_levelMinutes;
};
