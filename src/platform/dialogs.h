// Message boxes and input boxes, with a scripted responder for tests that
// answers them in order and records what was asked.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QMessageBox;
class QWidget;

namespace vb {

enum MsgBoxStyle {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};

enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The program's title, shown by a box given no title of its own.
QString AppTitle();
void SetAppTitle(const QString& title);

// Shows a modal message box; returns the button pressed.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});
// The width in pixels a window needs for `title` to show whole in its title
// bar; a message box is never narrower than that for its title.
int TitleBarWidthFor(const QString& title);
void FitTitle(QMessageBox& box, const QString& title);
// A modal box or dialog comes up above the floating tool windows.
void KeepAboveFloatingWindows(QWidget& dialog);

// Shows a one-line input box; returns the typed text, or "" on Cancel.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// One dialog as it was asked.
struct AskedDialog {
    enum Kind { Message, Input } kind = Message;
    QString prompt;
    QString title;      // the title shown (the program's title when none was given)
    int buttons = 0;    // the style for a message box
    QString defaultText;
    int answer = 0;     // the button returned (message box)
    QString text;       // the text returned (input box)
    bool operator==(const AskedDialog&) const = default;
};

// The scripted responder. While installed, no dialog is shown: each one takes
// the next scripted answer. A dialog with no answer left is recorded and
// reported to the unexpected-dialog hook, then answered with Cancel (or OK/No
// where Cancel is not offered) so nothing hangs. The reset forgets the answers
// and the record (ResetProgramState); the installation stays.
class DialogResponder {
public:
    static void Install();
    static void Uninstall();
    static bool Installed();

    static void Answer(int button);                // next message box
    static void AnswerInput(const QString& text);  // next input box ("" = Cancel)
    static void Clear();                           // forgets answers and the record
    static const std::vector<AskedDialog>& Asked();
    static size_t Pending();                       // answers not used yet

    // Called with the dialog that had no scripted answer (tests fail there).
    static void SetUnexpectedHook(std::function<void(const AskedDialog&)> hook);
    // Called with every dialog as it is asked, before it is answered: a test
    // looks at what the program holds at that moment (a file's lock).
    static void SetAskedHook(std::function<void(const AskedDialog&)> hook);
};

}  // namespace vb
