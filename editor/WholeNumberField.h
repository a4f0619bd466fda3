#pragma once

#include <QString>
#include <QValidator>

#include <limits>
#include <optional>

class QLineEdit;

// Accepts whole numbers from a minimum to a maximum (group separators of the locale allowed). Text that
// cannot be used is never rejected keystroke by keystroke: it stays as typed and counts as
// Intermediate, so the field can show why.
class WholeNumberValidator final : public QValidator {
    Q_OBJECT
public:
    WholeNumberValidator(int minimum, int maximum, QObject* parent);

    State validate(QString& input, int& pos) const override;
    std::optional<int> value(const QString& text) const;
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

private:
    int m_minimum;
    int m_maximum;
};

// A line edit that takes whole numbers: it shows at once, by its colour and tooltip, when what is
// typed cannot be used, and it writes a usable number back in plain digits when the user leaves it,
// so every reader of its text sees the same number.
namespace numberField {

// hint: what the field wants, shown as its tooltip while its text cannot be used
// ("Type a whole number of players, 1 or more.").
void install(QLineEdit* field, int minimum, const QString& hint, int maximum = std::numeric_limits<int>::max());
// The field's number, or nothing when its text cannot be used.
std::optional<int> value(const QLineEdit* field);
// The validator install() made for the field.
WholeNumberValidator* validator(QLineEdit* field);
// Shows or clears the mark of an unusable text; runs by itself on every change of the text.
void updateMark(QLineEdit* field);

} // namespace numberField
