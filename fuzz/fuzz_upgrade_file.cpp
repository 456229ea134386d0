// Fuzz target: an upgrade file as Kestrove checks it before it installs it,
// its ELF headers pointing anywhere, with this program as the model.
#include <cstddef>
#include <cstdint>

#include <QFile>

#include "platform/elf_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray model = [] {
        QFile self(QStringLiteral("/proc/self/exe"));
        return self.open(QIODevice::ReadOnly) ? self.read(20) : QByteArray();
    }();
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = [&](qint64 offset, qint64 count) {
        return offset < 0 || offset > file.size() ? QByteArray() : file.mid(offset, count);
    };
    vb::IsRunnableProgram(file.size(), read, model);
    return 0;
}
