/*
 * Turns a plain line edit into a number field without subclassing it: the validator is a child of
 * the field, and what the mark needs later is kept in dynamic properties. install sets this up and
 * connects the signals; from then on a text change runs updateMark, which asks value whether the
 * text is usable. The mark and the rewriting on leaving both go through value, so they agree on
 * what counts as a number.
 */
#include "WholeNumberField.h"

#include <QLineEdit>

#include "WholeNumbers.h"

namespace {
const char* const HintProperty = "wholeNumberHint";
const char* const ToolTipProperty = "wholeNumberToolTip";
const char* const StyleProperty = "wholeNumberStyle";
const char* const UnusableProperty = "unusableInput";

const WholeNumberValidator* validatorOf(const QLineEdit* field)
{
    return field->findChild<const WholeNumberValidator*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

WholeNumberValidator::WholeNumberValidator(int minimum, int maximum, QObject* parent)
    : QValidator(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
}

QValidator::State WholeNumberValidator::validate(QString& input, int&) const
{
    return value(input) ? Acceptable : Intermediate;
}

// With a minimum of 1, "0" parses but still gives nothing.
std::optional<int> WholeNumberValidator::value(const QString& text) const
{
    const std::optional<int> number = platform::parseWholeNumber(text, locale());
    if (!number || *number < m_minimum || *number > m_maximum)
        return std::nullopt;
    return number;
}

namespace numberField {

void install(QLineEdit* field, int minimum, const QString& hint, int maximum)
{
    // Not set as the field's validator: the field still reports every finished edit, so its owner can
    // answer one that cannot be used (a cell editor sets it, to stay open instead).
    new WholeNumberValidator(minimum, maximum, field);
    field->setProperty(HintProperty, hint);
    // Saved before the first updateMark, which restores the field's own tooltip and style from
    // these properties.
    field->setProperty(ToolTipProperty, field->toolTip());
    field->setProperty(StyleProperty, field->styleSheet());
    QObject::connect(field, &QLineEdit::textChanged, field, [field] { updateMark(field); });
    // Where the locale groups with commas, "1,500" becomes "1500"; unusable text stays as typed.
    QObject::connect(field, &QLineEdit::editingFinished, field, [field] {
        if (const std::optional<int> number = value(field); number && field->text() != QString::number(*number))
            field->setText(QString::number(*number));
    });
    updateMark(field);
}

WholeNumberValidator* validator(QLineEdit* field)
{
    return field->findChild<WholeNumberValidator*>(QString(), Qt::FindDirectChildrenOnly);
}

std::optional<int> value(const QLineEdit* field)
{
    const WholeNumberValidator* validator = validatorOf(field);
    // Without a validator, no minimum or maximum of the field applies.
    return validator ? validator->value(field->text()) : platform::parseWholeNumber(field->text());
}

void updateMark(QLineEdit* field)
{
    const bool unusable = !value(field);
    // The isValid test lets the first call through, when the unset property would read as false.
    // Later calls go on only when the state flips, so typing does not reset the style at every
    // key.
    if (field->property(UnusableProperty).toBool() == unusable && field->property(UnusableProperty).isValid())
        return;
    field->setProperty(UnusableProperty, unusable);
    const QString style = field->property(StyleProperty).toString();
    if (unusable) {
        field->setStyleSheet(style + QStringLiteral("QLineEdit { background-color: #ffe4e1; color: #8b0000; "
                                                    "border: 2px solid #c62828; }"));
        field->setToolTip(field->property(HintProperty).toString());
    } else {
        field->setStyleSheet(style);
        field->setToolTip(field->property(ToolTipProperty).toString());
    }
}

} // namespace numberField
