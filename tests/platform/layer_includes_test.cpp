// Above the platform layer only Qt's plain value types may be included; every
// window, drawing, file system or application class stays inside the layer.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace {

// The value types the program's own floors may include (docs/architecture.md).
const QSet<QString> kAllowed = {
    QStringLiteral("QString"), QStringLiteral("QStringList"), QStringLiteral("QStringView"),
    QStringLiteral("QChar"),   QStringLiteral("QByteArray"),  QStringLiteral("QList"),
    QStringLiteral("QSet"),    QStringLiteral("QHash"),       QStringLiteral("QMap"),
    QStringLiteral("QDate"),   QStringLiteral("QTime"),       QStringLiteral("QDateTime"),
};

struct Include {
    int line;        // 1-based
    QString header;  // as written between the brackets or quotes
};

// The includes of a source text.
QList<Include> IncludesOf(const QString& text)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"));
    QList<Include> found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = include.match(lines[i]);
        if (m.hasMatch())
            found.append({i + 1, m.captured(1)});
    }
    return found;
}

// The header's own name: "QtCore/QString", "QString" and "qstring.h" name it.
QString HeaderName(const QString& header) { return header.section(QLatin1Char('/'), -1); }

bool IsQtHeader(const QString& header)
{
    const QString name = HeaderName(header);
    return header.startsWith(QLatin1Char('Q')) || header.startsWith(QLatin1String("qt"))
           || (name.startsWith(QLatin1Char('q')) && name.endsWith(QLatin1String(".h"))
               && !header.contains(QLatin1Char('/')));
}

// The Qt includes of a source text that are not on the allowed list, as
// "line: header".
QStringList ForbiddenQtIncludes(const QString& text)
{
    QStringList found;
    for (const Include& inc : IncludesOf(text))
        if (IsQtHeader(inc.header) && !kAllowed.contains(HeaderName(inc.header)))
            found.append(QStringLiteral("%1: %2").arg(inc.line).arg(inc.header));
    return found;
}

TEST(LayerIncludesTest, TheCheckFindsEveryKindOfQtInclude)
{
    struct Case {
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        {"#include <QString>\n#include <QStringList>\n#include <QDate>\n", {}},
        {"#include \"platform/form.h\"\n#include <vector>\n", {}},
        {"#include <QPainter>\n", {"1: QPainter"}},
        {"#include <QString>\n  #  include <QDir>\n", {"2: QDir"}},
        {"#include <QtGui/QImage>\n#include <QtCore/QString>\n", {"1: QtGui/QImage"}},
        {"#include \"QApplication\"\n", {"1: QApplication"}},
        {"#include <qpainter.h>\n", {"1: qpainter.h"}},
        {"// #include <QDir> was here\nint x;\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForbiddenQtIncludes(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(LayerIncludesTest, OnlyTheLayerIncludesMoreOfQtThanItsValueTypes)
{
    const QString src = QStringLiteral(AMBROVEL_SOURCE_DIR "/src");
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    QStringList offences;
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(src + QStringLiteral("/platform/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        for (const QString& found : ForbiddenQtIncludes(QString::fromUtf8(file.readAll())))
            offences.append(path.mid(src.size() + 1) + QStringLiteral(":") + found);
    }
    // The scan really read the program's sources.
    EXPECT_GT(files, 100);
    EXPECT_TRUE(offences.isEmpty()) << offences.join(QLatin1Char('\n')).toStdString();
}

// The libraries on Qt Core alone (the layer's platform_core, shared, storage:
// their files as CMakeLists.txt gives them) include of Qt only what Qt Core
// holds, and of the program only their own files: a box, a window or a
// printer reached from below the windows is a fault of the split.
const QString kQtCoreHeaders = QStringLiteral(AMBROVEL_QT_CORE_HEADERS);
const QString kSources = QStringLiteral(AMBROVEL_SOURCE_DIR "/src/");

// The includes of a core library's file that leave the core libraries, as
// "line: header". `coreFiles` are paths under src/ ("platform/files.h").
QStringList IncludesOutsideTheCore(const QString& text, const QSet<QString>& coreFiles)
{
    QStringList found;
    for (const Include& inc : IncludesOf(text)) {
        const bool outside = IsQtHeader(inc.header)
                                 ? !QFileInfo::exists(kQtCoreHeaders + u'/' + HeaderName(inc.header))
                                 : QFileInfo::exists(kSources + inc.header) && !coreFiles.contains(inc.header);
        if (outside)
            found.append(QStringLiteral("%1: %2").arg(inc.line).arg(inc.header));
    }
    return found;
}

TEST(CoreLibrariesTest, TheCheckFindsWhatLeavesTheCore)
{
    const QSet<QString> core = {QStringLiteral("platform/files.h"), QStringLiteral("shared/core_state.h")};
    struct Case {
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        {"#include <QString>\n#include <QCoreApplication>\n#include <QtCore/QSaveFile>\n#include <sys/stat.h>\n", {}},
        {"#include \"platform/files.h\"\n#include \"shared/core_state.h\"\n", {}},
        {"#include <QColor>\n", {"1: QColor"}},
        {"#include <QString>\n#include <QtWidgets/QWidget>\n", {"2: QtWidgets/QWidget"}},
        {"#include <QPrinterInfo>\n", {"1: QPrinterInfo"}},
        {"#include \"platform/files.h\"\n#include \"platform/dialogs.h\"\n", {"2: platform/dialogs.h"}},
        {"#include \"shared/main_window_face.h\"\n", {"1: shared/main_window_face.h"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludesOutsideTheCore(QString::fromUtf8(c.text), core), c.expected) << c.text;
}

TEST(CoreLibrariesTest, TheCoreLibrariesIncludeOnlyQtCoreAndEachOther)
{
    QSet<QString> core;
    for (const QString& file : QStringLiteral(AMBROVEL_CORE_LIBRARY_FILES).split(u',', Qt::SkipEmptyParts))
        core.insert(file);
    // The lists really name the layer's files, the shared state and the reset.
    for (const char* file : {"platform/files.cpp", "platform/program_state.h", "shared/state_reset.cpp"})
        EXPECT_TRUE(core.contains(QString::fromUtf8(file))) << file;
    EXPECT_FALSE(core.contains(QStringLiteral("platform/form.h")));
    QStringList offences;
    for (const QString& file : core) {
        QFile f(kSources + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        for (const QString& found : IncludesOutsideTheCore(QString::fromUtf8(f.readAll()), core))
            offences.append(file + QStringLiteral(":") + found);
    }
    offences.sort();
    EXPECT_TRUE(offences.isEmpty()) << offences.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
