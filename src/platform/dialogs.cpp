#include "platform/dialogs.h"
#include "platform/control.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/keys_owner.h"
#include "platform/program_state.h"
#include "platform/units.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>


namespace vb {
namespace {

struct ScriptedAnswer {
    AskedDialog::Kind kind;
    int button = 0;
    QString text;
    bool operator==(const ScriptedAnswer&) const = default;
};

// The responder as the test program installs it, once, before any case runs.
struct ResponderInstallation {
    bool installed = false;
    std::function<void(const AskedDialog&)> unexpected;
};

ResponderInstallation& Installation()
{
    // Kept across the reset: the test program installs the responder and
    // its unexpected-dialog hook once, before its first case.
    static ResponderInstallation installation;
    return installation;
}

// The answers a case scripted and the dialogs asked since, put back by the
// reset: answers one case left unused cannot reach the next.
struct ScriptedAnswers {
    std::deque<ScriptedAnswer> answers;
    std::vector<AskedDialog> asked;
    bool operator==(const ScriptedAnswers&) const = default;
};
ScriptedAnswers& Script() { return ProgramState<ScriptedAnswers>(); }

// The hook a test gives to hear of each dialog as it is asked, put back by
// the reset.
struct AskedTestHook {
    TestHook<void(const AskedDialog&)> asking;
    bool operator==(const AskedTestHook&) const = default;
};
TestHook<void(const AskedDialog&)>& Asking() { return ProgramState<AskedTestHook>().asking; }

// The program's title (App.Title), put back by the reset.
struct AppTitleState {
    QString title = QStringLiteral("Ambrovel");
    bool operator==(const AppTitleState&) const = default;
};
QString& TitleStore() { return ProgramState<AppTitleState>().title; }

int FallbackAnswer(int buttons)
{
    switch (buttons & 7) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel:
        return vbCancel;
    case vbYesNo:
        return vbNo;
    case vbAbortRetryIgnore:
        return vbAbort;
    default:
        return vbOK;
    }
}

}  // namespace

int TitleBarWidthFor(const QString& title)
{
    // The title's text in the title bar's font, and room for the window
    // system's icon and buttons beside it.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    return fm.horizontalAdvance(title) + 160;
}

void FitTitle(QMessageBox& box, const QString& title)
{
    // A message box sizes itself to its text; a wider title would be cut.
    // A spacer row as wide as the title keeps the box at least that wide.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarWidthFor(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

namespace {
// An input box is as wide as the classic one (5,400 twips) on every prompt,
// or as the screen where that is narrower: its prompt wraps, its buttons
// stay on the screen and the user cannot stretch it.
constexpr double kInputBoxWidthTwips = 5400;

void GiveInputBoxItsFixedSize(QDialog& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        label->setWordWrap(true);
        // The input dialog fixes its prompt's height at the label's size
        // hint, which a wrapped label works out for a width of its own
        // choosing, wider than the box: at the box's width the prompt takes
        // more lines than that height holds, and is cut at the top and the
        // bottom. Free to grow, the label takes the height its text needs
        // at its width, as the layout works it out below.
        QSizePolicy policy = label->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Preferred);
        label->setSizePolicy(policy);
    }
    QLayout* layout = dialog.layout();
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Room for the window manager's frame beside and above it.
    constexpr int kFrameRoom = 32;
    const int width = std::min(TwipsToPixelsX(kInputBoxWidthTwips), room.width() - kFrameRoom);
    int height = dialog.sizeHint().height();
    if (layout) {
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->activate();
        if (layout->hasHeightForWidth())
            height = layout->totalHeightForWidth(width);
    }
    dialog.setFixedSize(width, std::min(height, room.height() - kFrameRoom));
}

// The input dialog lays itself out as it is shown: its size is fixed then,
// before the window system sees the window.
class FixedInputBox : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

protected:
    void showEvent(QShowEvent* e) override
    {
        GiveInputBoxItsFixedSize(*this);
        QInputDialog::showEvent(e);
    }
};
}  // namespace

void KeepAboveFloatingWindows(QWidget& dialog)
{
    // The floating tool windows stay above the other windows; a modal box
    // that waits for an answer must not be hidden under them.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

namespace {

int ShowRealMessageBox(const QString& prompt, int buttons, const QString& title)
{
    KeysOfABox keys;
    QMessageBox box(keys.Owner());
    KeepAboveFloatingWindows(box);
    box.setWindowTitle(title);
    box.setText(prompt);
    switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::vector<std::pair<QMessageBox::StandardButton, int>> map;
    switch (buttons & 7) {
    case vbOKCancel: map = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        map = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        map = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: map = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: map = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: map = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (auto& [b, _] : map)
        set |= b;
    box.setStandardButtons(set);
    size_t defIndex = (buttons & vbDefaultButton3) ? 2 : (buttons & vbDefaultButton2) ? 1 : 0;
    if (defIndex < map.size())
        box.setDefaultButton(map[defIndex].first);
    FitTitle(box, title);
    NestedEventTurns turning;
    const int pressed = box.exec();
    for (auto& [b, result] : map)
        if (pressed == b)
            return result;
    return FallbackAnswer(buttons);
}

}  // namespace

QString AppTitle() { return TitleStore(); }
void SetAppTitle(const QString& title) { TitleStore() = title; }

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    AskedDialog asked;
    asked.kind = AskedDialog::Message;
    asked.prompt = prompt;
    asked.title = title.isEmpty() ? AppTitle() : title;
    asked.buttons = buttons;
    if (!Installation().installed)
        return ShowRealMessageBox(prompt, buttons, asked.title);
    ScriptedAnswers& s = Script();
    if (Asking())
        Asking()(asked);
    if (!s.answers.empty() && s.answers.front().kind == AskedDialog::Message) {
        asked.answer = s.answers.front().button;
        s.answers.pop_front();
        s.asked.push_back(asked);
        return asked.answer;
    }
    asked.answer = FallbackAnswer(buttons);
    s.asked.push_back(asked);
    if (Installation().unexpected)
        Installation().unexpected(asked);
    return asked.answer;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    AskedDialog asked;
    asked.kind = AskedDialog::Input;
    asked.prompt = prompt;
    asked.title = title.isEmpty() ? AppTitle() : title;
    asked.defaultText = defaultText;
    if (!Installation().installed) {
        KeysOfABox keys;
        FixedInputBox dialog(keys.Owner());
        KeepAboveFloatingWindows(dialog);
        dialog.setWindowTitle(asked.title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(defaultText);
        NestedEventTurns turning;
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
    }
    if (Asking())
        Asking()(asked);
    ScriptedAnswers& s = Script();
    if (!s.answers.empty() && s.answers.front().kind == AskedDialog::Input) {
        asked.text = s.answers.front().text;
        s.answers.pop_front();
        s.asked.push_back(asked);
        return asked.text;
    }
    s.asked.push_back(asked);
    if (Installation().unexpected)
        Installation().unexpected(asked);
    return {};
}

namespace {
// Tests that show modal windows must set a modal hook: one that forgot is
// told so by a box nobody scripted, which fails the case.
void ReportUnhookedModal(Form& form)
{
    MsgBox(QStringLiteral("Modal window shown without a test hook: ") + form.Name(), vbOKOnly, form.Caption());
}
}  // namespace

void DialogResponder::Install()
{
    Installation().installed = true;
    SetUnhookedModalStandIn(ReportUnhookedModal);
}
void DialogResponder::Uninstall()
{
    Installation().installed = false;
    SetUnhookedModalStandIn(nullptr);
}
bool DialogResponder::Installed() { return Installation().installed; }
void DialogResponder::Answer(int button) { Script().answers.push_back({AskedDialog::Message, button, {}}); }
void DialogResponder::AnswerInput(const QString& text) { Script().answers.push_back({AskedDialog::Input, 0, text}); }
void DialogResponder::Clear() { Script() = {}; }
const std::vector<AskedDialog>& DialogResponder::Asked() { return Script().asked; }
size_t DialogResponder::Pending() { return Script().answers.size(); }
void DialogResponder::SetUnexpectedHook(std::function<void(const AskedDialog&)> hook)
{
    Installation().unexpected = std::move(hook);
}
void DialogResponder::SetAskedHook(std::function<void(const AskedDialog&)> hook) { Asking() = std::move(hook); }

}  // namespace vb
