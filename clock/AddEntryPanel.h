#pragma once

#include <QDialog>

#include <memory>

class Seating;

namespace Ui {
class AddEntryPanel;
}

// Add Entry by entry: a new entry (a name if the director has one), or the re-entry of a player
// knocked out, who buys back in as a new entry and keeps nothing of the place he went out in.
class AddEntryPanel final : public QDialog {
    Q_OBJECT
public:
    explicit AddEntryPanel(const Seating& seating, QWidget* parent = nullptr);
    ~AddEntryPanel() override;

    // Shows the panel for a new entry, the name field empty and focused; the players who may re-enter
    // are listed, the last one knocked out first.
    void present();
    // Shows it with this player chosen to re-enter.
    void presentReEntry(int outEntry);
    // The players knocked out who have not bought back in yet, the last one out first.
    static QList<int> mayReEnter(const Seating& seating);

signals:
    void newEntryChosen(const QString& name);
    void reEntryChosen(int outEntry);

private:
    void fill();
    void choose();

    std::unique_ptr<Ui::AddEntryPanel> m_ui;
    const Seating& m_seating;
};
