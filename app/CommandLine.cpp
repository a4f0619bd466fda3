#include "CommandLine.h"

ServeOption takeServeOption(QStringList& arguments)
{
    ServeOption option;
    const QString name = QStringLiteral("--serve");
    for (qsizetype i = 1; i < arguments.size();) {
        const QString& argument = arguments.at(i);
        if (argument != name && !argument.startsWith(name + QLatin1Char('='))) {
            ++i;
            continue;
        }
        option.given = true;
        option.error.clear();
        option.port = 8765;
        if (argument != name) {
            const QString value = argument.mid(name.size() + 1);
            bool ok = false;
            const uint port = value.toUInt(&ok);
            if (ok && port >= 1 && port <= 65535)
                option.port = quint16(port);
            else
                option.error = QStringLiteral("--serve takes a port number from 1 to 65535, as in --serve=8765; "
                                              "\"%1\" is not one.")
                                   .arg(value);
        }
        arguments.removeAt(i);
    }
    return option;
}
