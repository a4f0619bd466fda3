/*
 * Turns a bare image name into an icon from the embedded SVGs.
 */
#include "Resources.h"

namespace resources {

QIcon imageNamed(const QString& name)
{
    return QIcon(QStringLiteral(":/images/") + name + QStringLiteral(".svg"));
}

} // namespace resources
