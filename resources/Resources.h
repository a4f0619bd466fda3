#pragma once

#include <QIcon>
#include <QString>

namespace resources {
// A named image of the app's own resources: "play", "pause" or "varnello".
QIcon imageNamed(const QString& name);
} // namespace resources
