// Above the platform layer only Qt's plain value types may be included; every
// window, drawing, file system or application class stays inside the layer.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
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

// The Qt includes of a source text that are not on the allowed list, as
// "line: header".
QStringList ForbiddenQtIncludes(const QString& text)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"));
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = include.match(lines[i]);
        if (!m.hasMatch())
            continue;
        const QString header = m.captured(1);
        // "QtCore/QString" and "QString" are the same header; "qstring.h" too.
        const QString name = header.section(QLatin1Char('/'), -1);
        const bool qt = header.startsWith(QLatin1Char('Q')) || header.startsWith(QLatin1String("qt"))
                        || (name.startsWith(QLatin1Char('q')) && name.endsWith(QLatin1String(".h"))
                            && !header.contains(QLatin1Char('/')));
        if (!qt)
            continue;
        if (!kAllowed.contains(name))
            found.append(QStringLiteral("%1: %2").arg(i + 1).arg(header));
    }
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

}  // namespace
