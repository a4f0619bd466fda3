#pragma once

#include <QList>
#include <QtGlobal>

// Whether an amount can be put together from chips of the given values, as many of each as needed.
namespace chipamounts {

bool payable(qint64 amount, const QList<int>& denominations);

// The values as the room reads them: "25s, 100s and 500s".
QString listed(const QList<int>& denominations);

} // namespace chipamounts
