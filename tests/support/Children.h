#pragma once

#include <QObject>
#include <QString>

// A widget of a form found by its object name, as a test reaches it. A missing one ends the run with its
// name: the form and the test disagree, and every later step would only crash.
template <typename T> T* child(const QObject* parent, const QString& name)
{
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found)
        qFatal("No child %s named \"%s\"", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

template <typename T> T* child(const QObject& parent, const QString& name)
{
    return child<T>(&parent, name);
}
