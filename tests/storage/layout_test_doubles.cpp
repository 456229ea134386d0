// Stand-ins for procedures of other parts of the program that the layout
// files call, for as long as those parts are not in the build. They are weak
// definitions: once the real ones are linked they take over, and the tests
// keep passing against them.
#include <QString>

#include "platform/dialogs.h"

__attribute__((weak)) bool IllegalFileName(const QString& name)
{
    for (const QChar c : QStringLiteral("/\\:*?<>|")) {
        if (name.contains(c)) {
            vb::MsgBox(QStringLiteral("Action Cancelled. File Name cannot include any of \r\n"
                                      "the following characters: / \\ : * ? < > |"));
            return true;
        }
    }
    return false;
}
