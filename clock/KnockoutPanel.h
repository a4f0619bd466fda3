#pragma once

#include <QDialog>

#include <memory>

class Seating;

namespace Ui {
class KnockoutPanel;
}

// Knock Out by entry: a quick search over the players still in, by name, entry number or table and
// seat ("12-3"); Return or a double click knocks out the one chosen.
class KnockoutPanel final : public QDialog {
    Q_OBJECT
public:
    explicit KnockoutPanel(const Seating& seating, QWidget* parent = nullptr);
    ~KnockoutPanel() override;

    // Fills the list afresh and shows the panel with the search field empty and focused.
    void present();
    // The entries the search shows, best match first.
    QList<int> matches() const;
    void chooseCurrent();

signals:
    void knockOutChosen(int entry);

private:
    void filter();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Ui::KnockoutPanel> m_ui;
    const Seating& m_seating;
};
