// The reset is complete by construction: a scan of the program's sources
// finds every variable that outlives a call (at namespace scope, static in a
// function or a class) and fails on each one that is not kept in a state the
// reset puts back (platform/program_state.h), a seam (shared/seam.h) or
// marked with why it is kept across the reset. Every state is back at its
// start after ResetProgramState.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/program_state.h"
#include "shared/state_reset.h"

namespace {

// The marker of a variable kept across the reset on purpose, in the comment
// right above it (or on its line), with the reason after it.
const QString kKeptMarker = QStringLiteral("Kept across the reset:");
// The marker of the one instance of each state (vb::ProgramState).
const QString kStateMarker = QStringLiteral("The registered state itself:");

// Whether the quote at `i` separates digits (1'000), rather than opening a
// character literal ('a', u'a').
bool DigitSeparatorAt(const QString& text, qsizetype i)
{
    qsizetype start = i;
    while (start > 0 && (text[start - 1].isLetterOrNumber() || text[start - 1] == QLatin1Char('\'')))
        --start;
    return start < i && text[start].isDigit();
}

// `text` with comments, string and character literals and preprocessor lines
// blanked out; line breaks stay where they were.
QString Blanked(const QString& text)
{
    QString out = text;
    const qsizetype n = out.size();
    qsizetype i = 0;
    auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (out[k] != QLatin1Char('\n'))
                out[k] = QLatin1Char(' ');
    };
    bool lineStart = true;
    while (i < n) {
        const QChar c = out[i];
        if (lineStart && c == QLatin1Char('#')) {
            qsizetype end = i;
            while (end < n && out[end] != QLatin1Char('\n')) {
                if (out[end] == QLatin1Char('\\') && end + 1 < n && out[end + 1] == QLatin1Char('\n'))
                    ++end;
                ++end;
            }
            blank(i, end);
            i = end;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            lineStart = true;
            ++i;
            continue;
        }
        if (!c.isSpace())
            lineStart = false;
        if (out.mid(i, 2) == QLatin1String("//")) {
            qsizetype end = out.indexOf(QLatin1Char('\n'), i);
            if (end < 0) end = n;
            blank(i, end);
            i = end;
        } else if (out.mid(i, 2) == QLatin1String("/*")) {
            qsizetype end = out.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('R') && out.mid(i + 1, 1) == QLatin1String("\"")) {
            const qsizetype open = out.indexOf(QLatin1Char('('), i);
            const QString delimiter = QLatin1Char(')') + out.mid(i + 2, open - i - 2) + QLatin1Char('"');
            qsizetype end = out.indexOf(delimiter, open);
            end = end < 0 ? n : end + delimiter.size();
            blank(i + 2, end - 1);
            i = end;
        } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !DigitSeparatorAt(out, i))) {
            qsizetype end = i + 1;
            while (end < n && out[end] != c) {
                if (out[end] == QLatin1Char('\\')) ++end;
                ++end;
            }
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// `s` without what stands between template angle brackets.
QString WithoutTemplateArguments(const QString& s)
{
    QString out;
    int depth = 0;
    for (QChar c : s) {
        if (c == QLatin1Char('<')) {
            ++depth;
            continue;
        }
        if (c == QLatin1Char('>')) {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth == 0) out.append(c);
    }
    return out;
}

enum class Scope { Namespace, Class, Block, Initializer };

// What a statement at namespace scope (or a static one in a block or a
// class) declares: empty when it is no variable, else the declarator part
// before the initializer and the initializer.
struct Variable {
    QString head;
    QString initializer;
};

std::optional<Variable> AsVariable(QString s)
{
    s = s.simplified();
    if (s.endsWith(QLatin1Char(';'))) s.chop(1);
    static const QRegularExpression notAVariable(QStringLiteral(
        R"(^(using|typedef|template|friend|static_assert|extern|namespace|class|struct|enum|union|return|public|private|protected|case|default|goto|break|continue|throw|delete|co_return)\b)"));
    if (s.isEmpty() || notAVariable.match(s).hasMatch())
        return std::nullopt;
    // The declarator ends at the first '=', '{' or '(' outside template arguments.
    int depth = 0;
    qsizetype cut = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('<')) ++depth;
        else if (c == QLatin1Char('>')) depth = std::max(0, depth - 1);
        else if (depth == 0 && (c == QLatin1Char('=') || c == QLatin1Char('{') || c == QLatin1Char('('))) {
            cut = i;
            break;
        }
    }
    QString head = cut < 0 ? s : s.left(cut);
    QString rest = cut < 0 ? QString() : s.mid(cut);
    head = head.trimmed();
    if (head.contains(QLatin1String("operator")) || !head.contains(QLatin1Char(' ')))
        return std::nullopt;  // an operator, or a call or expression statement
    if (rest.startsWith(QLatin1Char('('))) {
        // A function's parameters name types ("int page", "const QString&",
        // "Form*") or nothing; a constructor's arguments are values.
        const qsizetype close = rest.lastIndexOf(QLatin1Char(')'));
        const QString inside = WithoutTemplateArguments(rest.mid(1, close - 1)).trimmed();
        static const QRegularExpression parameter(QStringLiteral(R"((^|,)\s*(const\s+)?[\w:]+\s*[\w\s\*&:]*[\s\*&]\s*\w*\s*(=|,|$)|[\*&]|\.\.\.|^void$)"));
        if (inside.isEmpty() || parameter.match(inside).hasMatch())
            return std::nullopt;
    }
    return Variable{head, rest.startsWith(QLatin1Char('=')) ? rest.mid(1).trimmed() : rest};
}

// Whether the variable is constant: constexpr, or const on the object
// itself (after its last '*': "const char* p" is a pointer that changes).
bool IsConstant(const QString& head)
{
    const QString h = WithoutTemplateArguments(head);
    static const QRegularExpression word(QStringLiteral(R"(\bconst(expr|init|eval)?\b)"));
    if (h.contains(QRegularExpression(QStringLiteral(R"(\bconstexpr\b)"))))
        return true;
    const qsizetype star = h.lastIndexOf(QLatin1Char('*'));
    return word.match(star < 0 ? h : h.mid(star)).hasMatch();
}

// A problem with one variable: "line: text".
struct Finding {
    int line;
    QString text;
};

// An '=' outside parentheses (not "==", "<=", ">=", "!="): "T x = ...".
bool HasTopLevelAssignment(const QString& s)
{
    int depth = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[')) ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']')) depth = std::max(0, depth - 1);
        else if (depth == 0 && c == QLatin1Char('=')) {
            const QChar before = i > 0 ? s[i - 1] : QChar();
            const QChar after = i + 1 < s.size() ? s[i + 1] : QChar();
            if (after != QLatin1Char('=') && before != QLatin1Char('=') && before != QLatin1Char('<') &&
                before != QLatin1Char('>') && before != QLatin1Char('!'))
                return true;
        }
    }
    return false;
}

class GlobalScan {
public:
    // `seamTypes`: the structs whose members are seams.
    GlobalScan(const QString& text, const QSet<QString>& seamTypes) : raw_(text), seamTypes_(seamTypes)
    {
        blanked_ = Blanked(text);
        rawLines_ = text.split(QLatin1Char('\n'));
    }

    // The variables that outlive a call and are in no state the reset puts
    // back, no seam and not marked as kept across it.
    QList<Finding> OutsideTheReset()
    {
        QList<Finding> found;
        std::vector<Scope> scopes;
        QString statement;
        int line = 1;
        int statementLine = 1;
        const auto scope = [&] { return scopes.empty() ? Scope::Namespace : scopes.back(); };
        for (QChar c : blanked_) {
            if (c == QLatin1Char('\n')) ++line;
            if (statement.trimmed().isEmpty() && !c.isSpace()) statementLine = line;
            if (c == QLatin1Char('{')) {
                const Scope kind = OpeningOf(statement, scope());
                scopes.push_back(kind);
                if (kind == Scope::Initializer) {
                    statement.append(c);
                } else {
                    statement.clear();
                }
                continue;
            }
            if (c == QLatin1Char('}')) {
                const Scope closed = scopes.empty() ? Scope::Namespace : scopes.back();
                if (!scopes.empty()) scopes.pop_back();
                if (closed == Scope::Initializer) statement.append(c);
                else statement.clear();
                continue;
            }
            statement.append(c);
            if (c != QLatin1Char(';') || scope() == Scope::Initializer)
                continue;
            Check(statement, scope(), statementLine, found);
            statement.clear();
        }
        return found;
    }

private:
    static Scope OpeningOf(const QString& statement, Scope outer)
    {
        const QString s = statement.simplified();
        if (outer == Scope::Initializer) return Scope::Initializer;
        if (QRegularExpression(QStringLiteral(R"((^|\s)namespace(\s+[\w:]+)?$|extern\s*"\s*"$)")).match(s).hasMatch())
            return Scope::Namespace;
        const QString bare = WithoutTemplateArguments(s);
        // A variable's value being written (a lambda, a braced list): its
        // statement goes on after the braces.
        if (outer != Scope::Block && HasTopLevelAssignment(bare))
            return Scope::Initializer;
        if (s.endsWith(QLatin1Char('=')) || s.endsWith(QLatin1Char('(')) || s.endsWith(QLatin1Char(',')) ||
            s.endsWith(QLatin1String("return")))
            return Scope::Initializer;
        if (QRegularExpression(QStringLiteral(R"(\b(class|struct|union|enum)\b)")).match(bare).hasMatch() &&
            !bare.endsWith(QLatin1Char(')')))
            return Scope::Class;
        // "Type name{...}": a variable's braces, where a declaration may stand.
        static const QRegularExpression braced(QStringLiteral(R"(^[\w:\s\*&]+[\w\]]$)"));
        static const QRegularExpression keyword(QStringLiteral(R"(^(else|do|try|default|case\b.*|public|private|protected)$|:$)"));
        if (outer != Scope::Block && !s.isEmpty() && braced.match(bare).hasMatch() && !keyword.match(s).hasMatch() &&
            bare.contains(QLatin1Char(' ')))
            return Scope::Initializer;
        return Scope::Block;
    }

    void Check(const QString& statement, Scope scope, int line, QList<Finding>& found) const
    {
        QString s = statement.simplified();
        static const QRegularExpression attributes(QStringLiteral(R"(^(\[\[[^\]]*\]\]\s*)+)"));
        s.remove(attributes);
        static const QRegularExpression staticWord(QStringLiteral(R"(^(inline\s+)?(static|thread_local)\s+(inline\s+)?)"));
        const bool isStatic = staticWord.match(s).hasMatch();
        if (scope != Scope::Namespace && !isStatic)
            return;  // a local or a member of an object
        s.remove(staticWord);
        s.remove(QRegularExpression(QStringLiteral(R"(^inline\s+)")));
        const std::optional<Variable> v = AsVariable(s);
        if (!v || IsConstant(v->head) || Kept(line) || IsSeam(v->head))
            return;
        const QString head = WithoutTemplateArguments(v->head);
        if (head.contains(QLatin1Char('&')) && IntoARegisteredState(v->initializer))
            return;
        found.append({line, s});
    }

    // The comment right above `line` (or on it) says why it is kept.
    bool Kept(int line) const
    {
        const auto marked = [](const QString& l) { return l.contains(kKeptMarker) || l.contains(kStateMarker); };
        if (marked(rawLines_.value(line - 1))) return true;
        for (int i = line - 2; i >= 0; --i) {
            const QString l = rawLines_[i].trimmed();
            if (!l.startsWith(QLatin1String("//"))) return false;
            if (marked(l)) return true;
        }
        return false;
    }

    bool IsSeam(const QString& head) const
    {
        if (head.contains(QRegularExpression(QStringLiteral(R"(\b(StartUp|MainWindow|Window)?Seam(Hook)?<)"))))
            return true;
        const QStringList words = WithoutTemplateArguments(head).split(QRegularExpression(QStringLiteral(R"([^\w:]+)")),
                                                                       Qt::SkipEmptyParts);
        return !words.isEmpty() && seamTypes_.contains(words.first());
    }

    // "Accessor().member" where this file's Accessor returns a ProgramState,
    // or "ProgramState<S>().member" itself.
    bool IntoARegisteredState(const QString& initializer) const
    {
        static const QRegularExpression member(QStringLiteral(R"(^((?:vb::)?ProgramState<[^;]*>|\w+)\(\)\.\w+$)"));
        const QRegularExpressionMatch m = member.match(initializer.simplified().remove(QLatin1Char(' ')));
        if (!m.hasMatch()) return false;
        const QString accessor = m.captured(1);
        if (accessor.contains(QLatin1String("ProgramState<"))) return true;
        const QRegularExpression returnsState(QRegularExpression::escape(accessor) +
                                              QStringLiteral(R"(\s*\(\s*\)\s*\{\s*return\s+(vb::)?ProgramState<)"));
        return returnsState.match(blanked_).hasMatch();
    }

    QString raw_;
    QString blanked_;
    QStringList rawLines_;
    QSet<QString> seamTypes_;
};

QList<Finding> Scan(const char* text, const QSet<QString>& seamTypes = {})
{
    return GlobalScan(QString::fromUtf8(text), seamTypes).OutsideTheReset();
}

QStringList Lines(const QList<Finding>& found)
{
    QStringList lines;
    for (const Finding& f : found)
        lines << QStringLiteral("%1: %2").arg(f.line).arg(f.text);
    return lines;
}

TEST(ResetCoverageTest, TheScanFindsEveryKindOfGlobalOutsideTheReset)
{
    struct Case {
        const char* what;
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        {"a new global", "bool gNew = false;\n", {"1: bool gNew = false;"}},
        {"one without a value", "\nQString gName;\n", {"2: QString gName;"}},
        {"one in a namespace", "namespace vb {\nnamespace {\nint g_count = 0;\n}\n}\n", {"3: int g_count = 0;"}},
        {"one made with arguments", "std::vector<bool> gMarks(1);\n", {"1: std::vector<bool> gMarks(1);"}},
        {"one with braces", "std::array<int, 2> gFirst{};\n", {"1: std::array<int, 2> gFirst{};"}},
        {"a hook", "std::function<void(int)> g_wait;\n", {"1: std::function<void(int)> g_wait;"}},
        {"a pointer to constant characters", "const char* gLast = nullptr;\n", {"1: const char* gLast = nullptr;"}},
        {"a static in a function", "int Next()\n{\n    static int n = 0;\n    return ++n;\n}\n",
         {"3: int n = 0;"}},
        {"a static member", "struct S {\n    static inline int count = 0;\n};\n", {"2: int count = 0;"}},
        {"a reference to a plain global", "bool& gAlias = gOther;\n", {"1: bool& gAlias = gOther;"}},
        {"a reference into a state no reset knows",
         "Plain& ThePlain() { static Plain p; return p; }\nbool& gFlag = ThePlain().flag;\n",
         {"1: Plain p;", "2: bool& gFlag = ThePlain().flag;"}},
        // What the reset puts back, what never changes, and what is no variable.
        {"a member of a registered state",
         "struct S { bool f = false; bool operator==(const S&) const = default; };\n"
         "S& TheS() { return vb::ProgramState<S>(); }\nbool& gFlag = TheS().f;\n",
         {}},
        {"a state reached directly", "int& g_n = ProgramState<Counts>().n;\n", {}},
        {"a global made by a lambda", "std::function<void()> gRun = [] {\n    Go();\n};\n",
         {"1: std::function<void()> gRun = [] { Go(); };"}},
        {"a global after a function with a default argument", "void F(int a = 0)\n{\n}\nbool gX = false;\n",
         {"4: bool gX = false;"}},
        {"constants", "const QString kA = QStringLiteral(\"a\");\nconstexpr int kB = 2;\n"
                      "const char* const kC[] = {\"x\"};\nstatic const QRegularExpression re(\"a\");\n",
         {}},
        {"a static constant in a function", "void F()\n{\n    static const QDate zero(1899, 12, 30);\n}\n", {}},
        {"functions and declarations",
         "void F(int page);\nint G();\nQString H(const QString& s, int n = 0);\nextern bool& gX;\n"
         "using Maker = int (*)();\nclass A;\nstruct B { int member = 0; static int Count(); };\n",
         {}},
        {"locals", "void F()\n{\n    int n = 0;\n    QString s(\"a\");\n    for (int i = 0; i < 2; ++i) {\n        bool b{};\n    }\n}\n", {}},
        {"a seam", "StorageServices gStorageServices;\nStartUpSeam<void()> gHook{\"gHook\"};\n", {}},
        {"one kept on purpose", "// Kept across the reset: the windows that exist.\nForm* g_main = nullptr;\n", {}},
        {"commented out", "// bool gOld = false;\n/* int gGone; */\n", {}},
        {"character literals with braces", "void F()\n{\n    Put(u'{');\n    Put('}');\n    int n = 1'000;\n}\nbool gAfter = false;\n",
         {"7: bool gAfter = false;"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(Scan(c.text, {QStringLiteral("StorageServices")})).join(QLatin1Char('\n')).toStdString(),
                  c.expected.join(QLatin1Char('\n')).toStdString())
            << c.what;
}

// The structs whose members are seams, named in the sources.
QSet<QString> SeamTypes(const QStringList& texts)
{
    QSet<QString> types;
    static const QRegularExpression seamStruct(QStringLiteral(R"(struct\s+(\w+)\s*\{[^}]*Seam<)"));
    for (const QString& text : texts) {
        auto it = seamStruct.globalMatch(Blanked(text));
        while (it.hasNext())
            types.insert(it.next().captured(1));
    }
    return types;
}

TEST(ResetCoverageTest, EveryGlobalOfTheSourcesIsPutBackByTheReset)
{
    const QString src = QStringLiteral(AMBROVEL_SOURCE_DIR "/src");
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    QStringList texts;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        paths << path.mid(src.size() + 1);
        texts << QString::fromUtf8(file.readAll());
    }
    // The scan really read the program's sources.
    ASSERT_GT(paths.size(), 300);
    const QSet<QString> seamTypes = SeamTypes(texts);
    EXPECT_GE(seamTypes.size(), 10);
    QStringList outside;
    for (qsizetype i = 0; i < paths.size(); ++i)
        for (const QString& f : Lines(GlobalScan(texts[i], seamTypes).OutsideTheReset()))
            outside << paths[i] + QLatin1Char(':') + f;
    EXPECT_TRUE(outside.isEmpty()) << "kept outside the reset:\n" << outside.join(QLatin1Char('\n')).toStdString();
}

// A state of this test only.
struct ProbeState {
    int count = 0;
    QString text;
    vb::TestHook<void()> hook;
    bool operator==(const ProbeState&) const = default;
};

bool Away(const char* typeName)
{
    for (const std::string& name : vb::StatesAwayFromStart())
        if (name.find(typeName) != std::string::npos)
            return true;
    return false;
}

TEST(ResetCoverageTest, EveryStateIsBackAtItsStartAfterTheReset)
{
    ProbeState& probe = vb::ProgramState<ProbeState>();
    EXPECT_FALSE(Away("ProbeState"));
    for (auto change : std::initializer_list<void (*)(ProbeState&)>{
             [](ProbeState& p) { p.count = 3; },
             [](ProbeState& p) { p.text = QStringLiteral("x"); },
             [](ProbeState& p) { p.hook = [] {}; },
         }) {
        change(probe);
        EXPECT_TRUE(Away("ProbeState"));
        ResetProgramState();
        EXPECT_FALSE(Away("ProbeState"));
    }
    // Every state of the program, whatever the cases before left.
    ResetProgramState();
    const std::vector<std::string> away = vb::StatesAwayFromStart();
    std::string names;
    for (const std::string& name : away)
        names += name + "\n";
    EXPECT_TRUE(away.empty()) << names;
    // Each floor keeps state.
    EXPECT_GE(RegisteredStateResetCount(), 50);
}

}  // namespace
