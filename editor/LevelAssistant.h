#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class LevelDataContainer;
class QComboBox;
class QLineEdit;
class SuggestTableModel;

namespace Ui {
class SuggestPanel;
}

// The blind level assistant: suggests a whole structure from the smallest chip, the level length,
// the tournament length and, in one mode, the initial stack, and puts it into the current structure
// when the user accepts it. Its panel is not modal.
class LevelAssistant final : public QObject {
    Q_OBJECT
public:
    enum Mode { FromStack = 1, SuggestStack = 2 };

    // levelsReplaced runs after an accepted suggestion has replaced the levels, so the editor can
    // recompute its derived columns and reload its table.
    LevelAssistant(LevelDataContainer& levels, QComboBox* presetSelector, QLineEdit* playersField,
                   QLineEdit* stackField, QWidget* parent, std::function<void()> levelsReplaced);
    ~LevelAssistant() override;

    void suggestBlindLevels();
    void updateSuggestLevels();
    void levelsAssistantBaseClick();
    void acceptSuggestLevels();

    // Asked before an accepted suggestion replaces the levels; false keeps them (a tournament plays them).
    void setReplaceLevelsGuard(std::function<bool()> mayReplace) { m_mayReplace = std::move(mayReplace); }

    // The panel is built when first asked for; null once its window has gone.
    QDialog* panel();
    const SuggestTableModel& suggestTableModel();

private:
    void buildPanel();
    enum class StackAlert { Show, Quiet };
    void recompute(StackAlert alert);
    void applyModeEditability();
    // Why the suggestion holds no level, shown in the panel under the fields.
    static QString emptySuggestionReason(qint32 duration, qint32 hours);
    void showProblem(const QString& problem);

    LevelDataContainer& m_levels;
    QComboBox* m_presetSelector;
    QLineEdit* m_playersField;
    QLineEdit* m_stackField;
    std::function<void()> m_levelsReplaced;
    std::function<bool()> m_mayReplace;
    QWidget* m_window;
    QPointer<QDialog> m_suggestPanel; // a child window of the editor's window; deleted with whichever goes first
    std::unique_ptr<Ui::SuggestPanel> m_ui; // null until the panel is built
    SuggestTableModel* m_model = nullptr; // owned by the panel
    bool m_alertShowing = false;
};
