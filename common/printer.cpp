#include "printer.h"

#include <QCoreApplication>
#include <QLibrary>

namespace printer {

const Functions* functions()
{
    static const Functions* loaded = []() -> const Functions* {
        // Beside the program in the build tree (the tests one folder below it), in the program's
        // own library folder once installed.
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString& folder : {dir, dir + QStringLiteral("/" VELSARINO_PRINTER_FROM_PROGRAM), dir + QStringLiteral("/..")}) {
            QLibrary module(folder + QStringLiteral("/velsarino-printer"));
            if (auto entry = reinterpret_cast<decltype(&velsarinoPrinter)>(module.resolve("velsarinoPrinter")))
                return entry();
        }
        return nullptr;
    }();
    return loaded;
}

} // namespace printer
