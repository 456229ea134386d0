#include "platform/ansi.h"

namespace vb {

QByteArray ToAnsi(const QString& text) { return text.toLatin1(); }
QString FromAnsi(const QByteArray& bytes) { return QString::fromLatin1(bytes); }
char AnsiByte(QChar c) { return c.toLatin1(); }
QChar AnsiChar(unsigned char byte) { return QChar(byte); }

}  // namespace vb
