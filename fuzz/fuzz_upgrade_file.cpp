// Fuzz target: an upgrade file as Kestrove checks it before it installs it,
// its ELF headers pointing anywhere, with this program as the model.
#include <cstddef>
#include <cstdint>

#include <QFile>

#include "fuzz_support.h"
#include "platform/elf_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray model = [] {
        QFile self(QStringLiteral("/proc/self/exe"));
        return self.open(QIODevice::ReadOnly) ? self.read(20) : QByteArray();
    }();
    // Without a model of this program's kind every file is refused unread.
    fuzz::Require(model.startsWith("\x7F" "ELF"), QStringLiteral("this program's own header cannot be read"));
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    int reads = 0;
    const auto read = [&](qint64 offset, qint64 count) {
        ++reads;
        return offset < 0 || offset > file.size() ? QByteArray() : file.mid(offset, count);
    };
    vb::IsRunnableProgram(file.size(), read, model);
    fuzz::Require(file.isEmpty() || reads > 0, QStringLiteral("the check read nothing of the input"));
    return 0;
}
