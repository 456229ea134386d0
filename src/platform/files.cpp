#include "platform/files.h"

#include "platform/errors.h"

namespace vb {

QStringList Dir(const QString&, const QString&, int) { return {}; }
QStringList SubFolders(const QString&) { return {}; }
bool MatchesPattern(const QString&, const QString&) { return false; }
QString ResolveName(const QString&, const QString&) { return {}; }
bool FileIsThere(const QString&, const QString&) { return false; }
bool FolderIsThere(const QString&, const QString&) { return false; }
int GetAttr(const QString&) { return 0; }
void SetAttr(const QString&, int) {}
void ClearAttributes(const QString&) {}
qint64 FileLen(const QString&) { return 0; }
QDateTime FileDateTime(const QString&) { return {}; }
void Kill(const QString&) {}
void Name(const QString&, const QString&) {}
void FileCopy(const QString&, const QString&) {}
void MkDir(const QString&) {}
void RmDir(const QString&) {}
QByteArray ReadAllBytes(const QString&) { return {}; }
QByteArray ReadBytes(const QString&, qint64, qint64) { return {}; }
QStringList ReadLines(const QString&) { return {}; }
QString ReadAllText(const QString&) { return {}; }
void WriteAllBytes(const QString&, const QByteArray&) {}
void WriteAllText(const QString&, const QString&) {}
void WriteLines(const QString&, const QStringList&) {}
void AppendBytes(const QString&, const QByteArray&) {}
void WriteBytesAt(const QString&, qint64, const QByteArray&) {}
void SetWriteFailureForTesting(std::function<bool(const QString&)>) {}
bool IsSafeFileName(const QString&) { return false; }

}  // namespace vb
