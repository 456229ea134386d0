#include "platform/form.h"

#include <QTimer>
#include <QWindow>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "platform/background_writes.h"
#include "platform/control.h"
#include "platform/errors.h"
#include "platform/keys_owner.h"
#include "platform/menu.h"
#include "platform/program_state.h"

namespace vb {
// The pixels a caption needs in its control, drawn in the control's font:
// the text, and the room the control's frame, margins or check mark take
// beside it; 0 for a control without a caption of one line.
int CaptionRoomPixels(QWidget* w)
{
    QString text;
    int beside = 0;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        text = b->text();
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            beside = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                     w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) + 2;
        else
            beside = 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) + 4;
    } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->textFormat() != Qt::RichText) {
        text = l->text();
        beside = 2 * (l->margin() + l->frameWidth());
    }
    if (text.isEmpty() || text.contains(QLatin1Char('\n')))
        return 0;
    // On a button "&&" stands for one "&"; a single "&" marks the mnemonic
    // and is not drawn (a label's text is already as shown).
    if (qobject_cast<QAbstractButton*>(w)) {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    }
    return w->fontMetrics().horizontalAdvance(text) + beside;
}

// A word-wrapped label whose text needs more lines than its height holds
// (the installed font is wider than the one the window was designed for)
// takes a smaller font, half a point at a time, down to 6 points.
void FitWrappedText(QWidget* w)
{
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || !l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText)
        return;
    QFont font = l->font();
    while (l->heightForWidth(l->width()) > l->height() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        l->setFont(font);
    }
}

namespace {
QRect DesignedPixels(const Control* c)
{
    return QRect(TwipsToPixelsX(c->Left()), TwipsToPixelsY(c->Top()), std::max(0, TwipsToPixelsX(c->Width())),
                 std::max(0, TwipsToPixelsY(c->Height())));
}
}  // namespace

// Widens `w`, a control of `form`, to `room` pixels for its caption without
// covering a control beside it (one the design places apart from it, shown
// already or still to come): it takes the free room up to its neighbour on
// the right (all of it where none stands there: its window or panel grows
// instead), then up to its neighbour on the left; where that is still too
// narrow, the caption takes a smaller font, half a point at a time, down to
// 6 points.
void WidenForCaption(QWidget* w, int room, Form* form)
{
    const QRect at = w->geometry();
    QWidget* holder = w->parentWidget();
    const auto& controls = form->Controls();
    const auto self = std::find_if(controls.begin(), controls.end(),
                                   [w](const Control* c) { return c->ExistingWidget() == w; });
    const QRect designed = self != controls.end() ? DesignedPixels(*self) : at;
    int leftEdge = 0;
    int rightEdge = std::numeric_limits<int>::max();
    for (Control* c : controls) {
        QWidget* other = c->ExistingWidget();
        if (other == w || !c->Visible())
            continue;
        // A control not yet made stands where its design puts it, in the
        // widget of its container.
        const QWidget* otherHolder =
            other ? other->parentWidget()
                  : (c->Container() ? (c->Container()->ExistingWidget() ? c->Container()->ChildHost() : nullptr)
                                    : form->ClientWidget());
        if (otherHolder != holder)
            continue;
        const QRect r = other ? other->geometry() : DesignedPixels(c);
        // A control the design lays over this one (a frame behind it) is no
        // neighbour; nor is one above or below it.
        if (DesignedPixels(c).intersects(designed) || r.bottom() < at.top() || r.top() > at.bottom())
            continue;
        if (r.left() > at.right())
            rightEdge = std::min(rightEdge, r.left());
        else if (r.right() < at.left())
            leftEdge = std::max(leftEdge, r.right() + 1);
    }
    const int need = room - at.width();
    const int toRight = std::max(0, std::min(need, rightEdge - (at.right() + 1)));
    const int toLeft = std::max(0, std::min(need - toRight, at.left() - leftEdge));
    w->setGeometry(at.left() - toLeft, at.top(), at.width() + toRight + toLeft, at.height());
    QFont font = w->font();
    while (CaptionRoomPixels(w) > w->width() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        w->setFont(font);
    }
}

namespace {

// The window registries live until the process is gone: destroyed with the
// other static objects at exit, in an order no one controls, a window's
// destructor would take itself out of a list that no longer exists. Windows
// are torn down before that (End, or the application object's clean-up).
std::vector<Form*>& LoadedForms()
{
    // Kept across the reset: the windows that are loaded.
    static auto* forms = new std::vector<Form*>;
    return *forms;
}

std::map<std::type_index, std::unique_ptr<Form>>& InstanceMap()
{
    // Kept across the reset: the windows that are made.
    static auto* map = new std::map<std::type_index, std::unique_ptr<Form>>;
    return *map;
}

// An unloaded window is not deleted at once: the handler that unloaded it,
// often the window's own, may go on using it until it returns. It waits in
// the graveyard with a ticket, a QObject whose deferred delete frees it:
// Qt delivers that only once control is back in the event loop that was
// running when the window was unloaded, so the handler has returned by then
// (a message box or a DoEvents inside the handler does not deliver it).
std::vector<std::unique_ptr<Form>>& Graveyard()
{
    // Kept across the reset: the windows waiting to be deleted.
    static auto* graves = new std::vector<std::unique_ptr<Form>>;
    return *graves;
}

void FreeRetiredForm(Form* form);

class FreeTicket : public QObject {
public:
    explicit FreeTicket(Form* form) : form_(form) { Tickets().push_back(this); }
    ~FreeTicket() override
    {
        auto& tickets = Tickets();
        tickets.erase(std::remove(tickets.begin(), tickets.end(), this), tickets.end());
        if (form_)
            FreeRetiredForm(form_);
    }
    // The windows go without their tickets (the reset, the program's end).
    void Void() { form_ = nullptr; }
    static std::vector<FreeTicket*>& Tickets()
    {
        // Kept across the reset: the tickets not yet delivered.
        static auto* tickets = new std::vector<FreeTicket*>;
        return *tickets;
    }

private:
    Form* form_;
};

void SendFreeTicket(Form* form) { (new FreeTicket(form))->deleteLater(); }

// Kept across the reset: it follows the stack. The layer's own turns of the
// event loop under way (DoEvents, a modal window, a message box, a drag).
int g_nestedTurns = 0;
std::vector<Form*>& WaitingForTheTurnsToEnd()
{
    // Kept across the reset: the windows whose ticket came during such a turn.
    static auto* forms = new std::vector<Form*>;
    return *forms;
}

void FreeRetiredForm(Form* form)
{
    // Code that turned the event loop itself may still hold the window:
    // it goes once that code has returned to its own loop.
    if (g_nestedTurns > 0) {
        WaitingForTheTurnsToEnd().push_back(form);
        return;
    }
    auto& graves = Graveyard();
    const auto it = std::find_if(graves.begin(), graves.end(), [form](const auto& g) { return g.get() == form; });
    if (it == graves.end())
        return;
    std::unique_ptr<Form> freed = std::move(*it);
    graves.erase(it);
    freed->TearDownWindow();
}

// Set once at start-up by the event layer.
void (*g_insideMade)(QWidget* inside, Form* form) = nullptr;
// Kept across the reset: set and cleared with the scripted dialogs'
// installation, which the reset keeps too.
void (*g_unhookedModal)(Form& form) = nullptr;

// Kept across the reset: the loaded main window, which the other windows live in.
Form* g_mdiParent = nullptr;

// The modal hook of the dialog responder and the tests' End that throws
// instead of ending the process, put back by the reset.
struct FormTestHooks {
    TestHook<void(Form&)> modalHook;
    bool endThrows = false;
    bool endCalled = false;
    bool operator==(const FormTestHooks&) const = default;
};
TestHook<void(Form&)>& g_modalHook = ProgramState<FormTestHooks>().modalHook;
bool& g_endThrows = ProgramState<FormTestHooks>().endThrows;
bool& g_endCalled = ProgramState<FormTestHooks>().endCalled;

class ClientArea : public QWidget {
public:
    ClientArea(Form* f, QWidget* parent) : QWidget(parent), form_(f) { setAutoFillBackground(false); }
    Form* Owner() const { return form_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(form_->BackColor()));
        if (!form_->Canvas().isNull())
            p.drawImage(0, 0, form_->Canvas());
    }

private:
    Form* form_;
};

}  // namespace

// Gives `w` and the controls inside it the room their captions need (see
// FitCaptions); for controls shown after their window was. A panel or frame
// that would then cut a widened control grows with it.
void FitCaptionsWithin(QWidget* w, Form* form)
{
    QList<QWidget*> widgets = w->findChildren<QWidget*>();
    widgets.prepend(w);
    for (QWidget* child : widgets) {
        if (!child->isVisible())
            continue;
        FitWrappedText(child);
        const int room = CaptionRoomPixels(child);
        if (room <= child->width())
            continue;
        WidenForCaption(child, room, form);
        QWidget* holder = child->parentWidget();
        if (!holder || holder->isWindow() || dynamic_cast<ClientArea*>(holder))
            continue;
        const int inner = holder->contentsRect().right();
        if (child->geometry().right() > inner)
            holder->resize(holder->width() + child->geometry().right() - inner, holder->height());
    }
}

namespace {

class WindowFilter : public QObject {
public:
    WindowFilter(Form* f, QObject* parent) : QObject(parent), form_(f) {}
    bool eventFilter(QObject*, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::Close: {
            bool closeIt = true;
            GuardEvent(form_->Name() + QStringLiteral("_QueryUnload"), [&] { closeIt = form_->RequestClose(); });
            if (!closeIt) {
                ev->ignore();
                return true;
            }
            return false;
        }
        case QEvent::Resize:
            GuardEvent(form_->Name() + QStringLiteral("_Resize"), [&] { form_->NotifyResized(); });
            return false;
        case QEvent::WindowStateChange:
            form_->NotifyStateChanged();
            return false;
        case QEvent::Move:
            // Only a move the window system made (the user's drag, the
            // window manager's placing): the program's own moves are in
            // Left and Top already.
            if (ev->spontaneous())
                form_->NotifyMoved();
            return false;
        case QEvent::WindowActivate: {
            if (!TakesActivation(form_->WindowWidget()))
                return false;
            GuardEvent(form_->Name() + QStringLiteral("_Activate"), [&] { form_->NotifyActivated(); });
            return false;
        }
        default:
            return false;
        }
    }

private:
    Form* form_;
};

// The windows here were designed for a narrower system font than the one
// installed: a caption that does not fit its control widens the control
// (its place stays), and the window widens to hold a control so widened.
// Where the text fits, nothing moves. A title never widens its window: the
// window manager shortens a title that does not fit, as on any desktop.
// Returns the pixels the window must grow by (0 when all fits).
int FitCaptions(QWidget* window, QWidget* client, Form* form)
{
    if (!window || !client)
        return 0;
    int right = 0;
    for (QWidget* child : client->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(client))
            continue;
        FitWrappedText(child);
        const int room = CaptionRoomPixels(child);
        if (room <= child->width())
            continue;
        const bool inside = child->geometry().right() < window->width();
        WidenForCaption(child, room, form);
        // Only a control the widening pushed past the edge makes the window
        // grow; a design that lets the edge cut a control keeps it so, as
        // far as its caption shows whole.
        if (child->parentWidget() == client)
            right = std::max(right, inside ? child->geometry().right() + 1 : child->x() + child->width());
    }
    // The client area spans the window's width (it is laid out only when
    // shown, so the window's own width is the measure here).
    return std::max(0, right - window->width());
}

}  // namespace

Form::Form(const QString& name, FormKind kind) : name_(name), kind_(kind)
{
    if (kind_ == kMdiChild)
        borderStyle_ = 0;
}

Form::~Form()
{
    auto& forms = LoadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (g_mdiParent == this)
        g_mdiParent = nullptr;
    ForgetKeysOf(*this);
    for (Control* c : controls_)
        c->DestroyWidget();
    if (window_)
        delete window_.data();
}

void Form::RegisterControl(Control* c) { controls_.push_back(c); }

void Form::ForgetControl(Control* c)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

void Form::CreateWindow()
{
    if (window_)
        return;
    switch (kind_) {
    case kMdiParent: {
        auto* mw = new QMainWindow;
        auto* client = new ClientArea(this, mw);
        mw->setCentralWidget(client);
        mdiArea_ = new QMdiArea(client);
        mdiArea_->setGeometry(client->rect());
        window_ = mw;
        client_ = client;
        menuBar_ = nullptr;
        g_mdiParent = this;
        break;
    }
    case kMdiChild: {
        client_ = new ClientArea(this, nullptr);
        if (g_mdiParent && g_mdiParent->MdiArea()) {
            auto* sub = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
            sub->setWidget(client_);
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            g_mdiParent->MdiArea()->addSubWindow(sub, Qt::FramelessWindowHint);
            window_ = sub;
        } else {
            window_ = client_;  // no parent yet: a plain window (tests)
        }
        break;
    }
    case kTopLevel: {
        auto* w = new QWidget;
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        client_ = new ClientArea(this, w);
        layout->addWidget(client_);
        window_ = w;
        break;
    }
    }
    window_->installEventFilter(new WindowFilter(this, window_));
    if (g_insideMade)
        g_insideMade(client_, this);
    client_->setFocusPolicy(Qt::ClickFocus);
    client_->setMouseTracking(false);
    window_->setWindowTitle(caption_);
    ApplyFlags();
    ApplyGeometry();
}

QWidget* Form::ClientWidget()
{
    CreateWindow();
    return client_.data();
}

QWidget* Form::WindowWidget()
{
    CreateWindow();
    return window_.data();
}

QMenuBar* Form::MenuBar()
{
    CreateWindow();
    if (!menuBar_) {
        if (auto* mw = qobject_cast<QMainWindow*>(window_.data())) {
            menuBar_ = mw->menuBar();
        } else if (auto* layout = qobject_cast<QVBoxLayout*>(window_->layout())) {
            menuBar_ = new QMenuBar(window_);
            layout->setMenuBar(menuBar_);
        }
    }
    return menuBar_;
}

void Form::SetMdiAreaGeometry(double left, double top, double width, double height)
{
    if (mdiArea_)
        mdiArea_->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), std::max(0, TwipsToPixelsX(width)),
                              std::max(0, TwipsToPixelsY(height)));
}

bool Form::FixedBorder() const
{
    return kind_ == kTopLevel && (borderStyle_ == 1 || borderStyle_ == 3 || borderStyle_ == 4);
}

// The windows were designed on a system whose frame had borders of 3 pixels
// (fixed) or 4 pixels (sizable) on each side, a title bar of 19 pixels (16 on
// a tool window) and a menu bar of 19: the design's outer size less that
// frame is the inside its controls were placed in.
double Form::DesignFrameWidthTwips() const
{
    if (kind_ != kTopLevel || borderStyle_ == 0)
        return 0;
    return PixelsToTwipsX(FixedBorder() ? 6 : 8);
}

double Form::DesignFrameHeightTwips() const
{
    if (kind_ != kTopLevel || borderStyle_ == 0)
        return 0;
    const int title = borderStyle_ >= 4 ? 16 : 19;
    return PixelsToTwipsY(title + (FixedBorder() ? 6 : 8) + (menuBar_ ? 19 : 0));
}

namespace {
// The frame the window manager put around `window` (none before it framed
// it, or on a platform without a window manager, whose margins are made up).
QMargins RealFrame(const QWidget* window)
{
    static const bool managed = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                QGuiApplication::platformName() != QLatin1String("minimal");
    const QWindow* handle = managed && window && window->isVisible() ? window->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}
}  // namespace

int Form::MenuBarPixels() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

double Form::FrameWidthTwips() const
{
    // The main window holds its menu bar inside; around it is only the
    // window manager's frame.
    if (kind_ == kMdiParent) {
        const QMargins frame = RealFrame(window_);
        return PixelsToTwipsX(frame.left() + frame.right());
    }
    if (kind_ != kTopLevel || borderStyle_ == 0)
        return 0;
    const QMargins frame = RealFrame(window_);
    if (frame.isNull())
        return DesignFrameWidthTwips();
    return PixelsToTwipsX(frame.left() + frame.right());
}

double Form::FrameHeightTwips() const
{
    if (kind_ == kMdiParent) {
        const QMargins frame = RealFrame(window_);
        return PixelsToTwipsY(frame.top() + frame.bottom());
    }
    if (kind_ != kTopLevel || borderStyle_ == 0)
        return 0;
    const QMargins frame = RealFrame(window_);
    if (frame.isNull())
        return DesignFrameHeightTwips();
    return PixelsToTwipsY(frame.top() + frame.bottom() + MenuBarPixels());
}

// An outer size given reads back as given, whatever frame the window
// manager put around the window since: a place stored and given again
// comes back with the same numbers, round after round.
double Form::Width() const
{
    return givenFrameWidth_ ? width_ + *givenFrameWidth_ : width_ - DesignFrameWidthTwips() + FrameWidthTwips();
}
double Form::Height() const
{
    return givenFrameHeight_ ? height_ + *givenFrameHeight_
                             : height_ - DesignFrameHeightTwips() + FrameHeightTwips();
}

double Form::ScaleWidth() const
{
    if (kind_ == kMdiParent && client_)
        return PixelsToTwipsX(client_->width());
    return std::max(0.0, width_ - DesignFrameWidthTwips());
}

double Form::ScaleHeight() const
{
    if (kind_ == kMdiParent && client_)
        return PixelsToTwipsY(client_->height());
    return std::max(0.0, height_ - DesignFrameHeightTwips());
}

void Form::ApplyFlags()
{
    if (!window_ || kind_ != kTopLevel)
        return;
    Qt::WindowFlags f = Qt::Window;
    switch (borderStyle_) {
    case 0: f |= Qt::FramelessWindowHint; break;
    case 1:
    case 3: f |= Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case 4:
    case 5: f = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    default:
        f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
             (maxButton_ ? Qt::WindowMinMaxButtonsHint : Qt::WindowMinimizeButtonHint);
        break;
    }
    // A top-most window floats above the others and comes up without taking
    // the focus; a click into it takes the focus, so the user can type there.
    if (topMost_)
        f |= Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    window_->setAttribute(Qt::WA_ShowWithoutActivating, topMost_);
    const bool wasVisible = window_->isVisible();
    window_->setWindowFlags(f);
    if (wasVisible)
        window_->show();
}

void Form::ApplyGeometry()
{
    if (!window_)
        return;
    const int cw = std::max(1, TwipsToPixelsX(width_ - DesignFrameWidthTwips()));
    const int ch = std::max(1, TwipsToPixelsY(height_ - DesignFrameHeightTwips()));
    if (kind_ == kMdiChild) {
        window_->setGeometry(TwipsToPixelsX(left_), TwipsToPixelsY(top_), std::max(1, TwipsToPixelsX(width_)),
                             std::max(1, TwipsToPixelsY(height_)));
    } else if (kind_ == kMdiParent) {
        // Left and Top place the window's frame, as for any window.
        if (windowState_ != vbMaximized) {
            window_->move(TwipsToPixelsX(left_), TwipsToPixelsY(top_));
            window_->resize(std::max(1, TwipsToPixelsX(width_)), std::max(1, TwipsToPixelsY(height_)));
        }
    } else {
        window_->move(TwipsToPixelsX(left_), TwipsToPixelsY(top_));
        const QSize size(cw, ch + MenuBarPixels());
        if (FixedBorder()) {
            // The window manager is told the window has this size and no
            // other: it offers no resizing and no maximising.
            window_->setFixedSize(size);
        } else {
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window_->resize(size);
        }
    }
}

void Form::Load()
{
    if (loaded_ || inLoad_)
        return;
    if (unloaded_)
        Raise(errObjectVariableNotSet);
    inLoad_ = true;
    CreateWindow();
    // Kept across the reset: a number is never given twice in the run, so a
    // window's mark from before a reset never matches a later load.
    static long long loadsSoFar = 0;
    loadNumber_ = ++loadsSoFar;
    loaded_ = true;
    LoadedForms().push_back(this);
    GuardEvent(name_ + QStringLiteral("_Load"), [this] { Form_Load(); });
    inLoad_ = false;
}

void Form::Show(int modal)
{
    Load();
    if (unloaded_)
        return;
    CreateWindow();
    if (!positioned_ && kind_ == kTopLevel && left_ == 0 && top_ == 0) {
        // The system places a window that was given no place: centred.
        left_ = std::max(0.0, (Screen::Width() - Width()) / 2);
        top_ = std::max(0.0, (Screen::Height() - Height()) / 2);
        ApplyGeometry();
    }
    positioned_ = true;
    const bool comingUp = !window_->isVisible();
    if (kind_ == kTopLevel && comingUp)
        WindowComesUp(*this, window_, topMost_);
    if (kind_ == kMdiParent) {
        FitCaptions(window_, client_, this);  // the bars: the window keeps its size
    } else if (kind_ == kTopLevel) {
        if (const int grow = FitCaptions(window_, client_, this); grow > 0) {
            // A centred window stays centred; another keeps its left edge.
            const bool centred = std::abs(left_ + Width() / 2 - Screen::Width() / 2) <= PixelsToTwipsX(1);
            width_ += PixelsToTwipsX(grow);
            if (centred)
                left_ = std::max(0.0, (Screen::Width() - Width()) / 2);
            ApplyGeometry();
        }
        if (comingUp && windowState_ == vbNormal)
            KeepOnScreen();
    }
    visible_ = true;
    if (kind_ == kTopLevel && modal == vbModal) {
        window_->setWindowModality(Qt::ApplicationModal);
        // A modal window waits for an answer: while it is shown it comes up
        // above the floating tool windows, which would otherwise cover it.
        if (!topMost_ && comingUp) {
            window_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            modalAbove_ = true;
        }
    }
    if (topMost_)
        RefuseFocusWhenShown();
    stateByProgram_ = true;
    if (!comingUp && window_->isMinimized() && (windowState_ != vbMinimized || !HasMinimiseButton())) {
        // A command that shows a minimised window brings it back, in the
        // state it had before; a window with a minimise button that the
        // program itself minimised (a preference) stays so.
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        windowState_ = window_->isMaximized() ? vbMaximized : vbNormal;
        window_->show();
    } else if (windowState_ == vbMaximized)
        window_->showMaximized();
    else if (windowState_ == vbMinimized)
        window_->showMinimized();
    else
        window_->show();
    stateByProgram_ = false;
    if (kind_ == kTopLevel && comingUp)
        WindowShown(*this, window_);
    if (!topMost_) {
        window_->raise();
        window_->activateWindow();
    } else {
        RefuseFocusWhenShown();
        if (comingUp)
            TakeKeysOnceUp(window_);
    }
    NotifyActivated();
    if (modal == vbModal) {
        if (g_modalHook) {
            g_modalHook(*this);
            return;
        }
        if (g_unhookedModal) {
            g_unhookedModal(*this);
            return;
        }
        QEventLoop loop;
        QPointer<QWidget> w = window_;
        NestedEventTurns turning;
        while (w && visible_ && !unloaded_) {
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (window_)
            window_->setWindowModality(Qt::NonModal);
        if (window_ && !window_->isVisible())
            EndModalStanding();
    }
}

void Form::RefuseFocusWhenShown()
{
    // Each showing and each restoring comes up without the focus (a click
    // into the window lifts this: see the mouse handling of the event
    // filters), so the keys stay where the user was typing.
    ComeUpWithoutKeys(window_);
}

void Form::KeepOnScreen()
{
    // A window that would stand partly off the screen is moved onto it,
    // keeping its size.
    const double left = std::max(0.0, std::min(left_, Screen::Width() - Width()));
    const double top = std::max(0.0, std::min(top_, Screen::Height() - Height()));
    if (left != left_ || top != top_) {
        left_ = left;
        top_ = top;
        ApplyGeometry();
    }
}

void Form::EndModalStanding()
{
    if (!modalAbove_)
        return;
    modalAbove_ = false;
    if (window_) {
        window_->setWindowModality(Qt::NonModal);
        window_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    }
}

void Form::Hide()
{
    // A page (a child window) that hides is not closing: the program shows
    // another one and puts the keys there itself.
    const bool holdsKeys = kind_ == kTopLevel && WindowHoldsTheKeys(*this, window_);
    visible_ = false;
    if (kind_ == kMdiChild)
        ChildWindowHides(window_);
    if (window_)
        window_->hide();
    EndModalStanding();
    if (holdsKeys)
        HandKeysBackFrom(*this);
}

void Form::SetVisible(bool v)
{
    if (v)
        Show();
    else {
        Load();
        Hide();
    }
}

bool Form::RequestClose()
{
    return Unload(vbFormControlMenu);
}

bool Form::Unload(int unloadMode)
{
    if (!loaded_) {
        // Unloading a window that was never loaded only forgets the object.
        if (!unloaded_) {
            unloaded_ = true;
            detail::RetireInstance(this);
        }
        return true;
    }
    // An unload asked for while this window is already unloading (its own
    // Unload handler ending the program, say) is the same unload.
    if (inUnload_)
        return true;
    inUnload_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (!cancel)
        Form_Unload(cancel);
    inUnload_ = false;
    if (cancel)
        return false;
    // While the main window unloads every window goes: no keys to hand on.
    const bool holdsKeys =
        g_mdiParent != this && !(g_mdiParent && g_mdiParent->inUnload_) && WindowHoldsTheKeys(*this, window_);
    loaded_ = false;
    unloaded_ = true;
    visible_ = false;
    auto& forms = LoadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    WindowCloses(*this);
    if (window_) {
        window_->hide();
        EndModalStanding();
        window_->deleteLater();
    }
    if (g_mdiParent == this)
        g_mdiParent = nullptr;
    else if (holdsKeys)
        HandKeysBackFrom(*this);
    detail::RetireInstance(this);
    return true;
}

void Form::SetCaption(const QString& c)
{
    caption_ = c;
    if (window_)
        window_->setWindowTitle(c);
}

void Form::SetLeft(double v) { left_ = v; positioned_ = true; placedInResize_ |= inResize_; ApplyGeometry(); }
void Form::SetTop(double v) { top_ = v; positioned_ = true; placedInResize_ |= inResize_; ApplyGeometry(); }
// An outer size given takes the frame the window has off: the rest is its
// inside. A fixed window's inside is the design's: its size is read with the
// frame it was designed with, whatever frame the window manager draws.

void Form::SetWidth(double v)
{
    givenFrameWidth_ = (FixedBorder() ? 0.0 : FrameWidthTwips() - DesignFrameWidthTwips());
    width_ = v - *givenFrameWidth_;
    ApplyGeometry();
}
void Form::SetHeight(double v)
{
    givenFrameHeight_ = (FixedBorder() ? 0.0 : FrameHeightTwips() - DesignFrameHeightTwips());
    height_ = v - *givenFrameHeight_;
    ApplyGeometry();
}
void Form::Move(double left, double top)
{
    left_ = left;
    top_ = top;
    positioned_ = true;
    ApplyGeometry();
}
void Form::Move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    givenFrameWidth_ = (FixedBorder() ? 0.0 : FrameWidthTwips() - DesignFrameWidthTwips());
    givenFrameHeight_ = (FixedBorder() ? 0.0 : FrameHeightTwips() - DesignFrameHeightTwips());
    width_ = width - *givenFrameWidth_;
    height_ = height - *givenFrameHeight_;
    positioned_ = true;
    ApplyGeometry();
}

void Form::SetBackColor(long c)
{
    backColor_ = c;
    if (client_)
        client_->update();
}

void Form::SetFont(const FontSpec& f) { SetSurfaceFont(f); }
void Form::SetFontName(const QString& n) { FontSpec f = SurfaceFont(); f.Name = n; SetSurfaceFont(f); }
void Form::SetFontSize(double s) { FontSpec f = SurfaceFont(); f.Size = s; SetSurfaceFont(f); }
void Form::SetFontItalic(bool v) { FontSpec f = SurfaceFont(); f.Italic = v; SetSurfaceFont(f); }
void Form::SetFontBold(bool v) { FontSpec f = SurfaceFont(); f.Bold = v; SetSurfaceFont(f); }

void Form::SetMousePointer(int p)
{
    mousePointer_ = p;
    if (client_) {
        if (p)
            client_->setCursor(CursorFor(p));
        else
            client_->unsetCursor();
    }
}

void Form::SetWindowState(int s)
{
    windowState_ = s;
    if (!window_ || !visible_)
        return;
    const bool changed = (s == vbMaximized) != window_->isMaximized() || (s == vbMinimized) != window_->isMinimized();
    if (topMost_ && s != vbMinimized)
        RefuseFocusWhenShown();
    // A minimise of the program's is carried out once the window manager has
    // taken the window off the screen; a restore asked for before then has
    // to outlast it.
    const QWindow* handle = window_->windowHandle();
    if (s == vbMinimized)
        minimiseUnconfirmed_ = !window_->isMinimized();
    else if (!handle || !handle->isExposed())
        minimiseUnconfirmed_ = false;
    stateByProgram_ = true;
    if (s == vbMaximized)
        window_->showMaximized();
    else if (s == vbMinimized)
        window_->showMinimized();
    else
        window_->showNormal();
    stateByProgram_ = false;
    // A change of state is a Resize of the window, also where the window
    // system keeps the size (a minimised window off the screen).
    if (changed)
        NotifyResized();
}

void Form::SetBorderStyle(int s)
{
    borderStyle_ = s;
    ApplyFlags();
    ApplyGeometry();
}

void Form::SetEnabled(bool v)
{
    enabled_ = v;
    if (window_)
        window_->setEnabled(v);
}

void Form::SetMaxButton(bool v)
{
    maxButton_ = v;
    ApplyFlags();
}

void Form::SetTopMost(bool v)
{
    topMost_ = v;
    ApplyFlags();
}

void Form::SetFocus()
{
    if (!visible_)
        Raise(errInvalidProcedureCall);
    // The control that had the focus last takes it again, as a click into
    // the window would give it back; in a window that never had it, the
    // first control Tab would reach.
    Control* c = LastControlWithKeys(*this);
    if (!c || !c->Visible() || !c->Enabled())
        c = FirstTabStop(*this);
    if (c) {
        c->SetFocus();
        return;
    }
    if (window_) {
        window_->activateWindow();
        FocusGuard guard;
        client_->setFocus();
    }
    MoveFocusTo(nullptr);
}

void Form::ZOrder(int position)
{
    if (!window_)
        return;
    if (position == 0)
        window_->raise();
    else
        window_->lower();
}

void Form::Refresh()
{
    if (client_)
        client_->update();
}

void Form::SurfaceChanged()
{
    if (client_)
        client_->update();
}

void Form::PopupMenu(Menu& menu) { menu.Popup(); }

QImage Form::Grab()
{
    CreateWindow();
    return client_->grab().toImage();
}

void Form::DispatchMouse(int kind, QMouseEvent* e)
{
    const int button = e->button() == Qt::LeftButton    ? 1
                       : e->button() == Qt::RightButton ? 2
                       : e->button() == Qt::MiddleButton ? 4
                                                         : 0;
    int buttons = 0;
    if (e->buttons() & Qt::LeftButton) buttons |= 1;
    if (e->buttons() & Qt::RightButton) buttons |= 2;
    const int shift = ShiftFromModifiers(e->modifiers());
    const double x = PixelsToTwipsX(e->position().x());
    const double y = PixelsToTwipsY(e->position().y());
    GuardEvent(name_ + QStringLiteral("_Mouse"), [&] {
        if (kind == 0) Form_MouseDown(button, shift, x, y);
        else if (kind == 1) Form_MouseMove(buttons, shift, x, y);
        else Form_MouseUp(button, shift, x, y);
    });
}

namespace {
// A window manager that is resizing a window under the user's drag keeps it
// where the drag has it and ignores the place the program gives it meanwhile:
// the place is given again, a little later, until the window stands there
// (or the tries run out).
constexpr int kSettleTries = 40;
void SettlePlace(Form* form, int tries)
{
    QWidget* window = form->WindowWidget();
    // A later resize starts the settling anew.
    const int round = window->property("vbSettleRound").toInt() + (tries == kSettleTries ? 1 : 0);
    window->setProperty("vbSettleRound", round);
    QTimer::singleShot(250, window, [form, window, tries, round] {
        if (window->property("vbSettleRound").toInt() != round)
            return;
        if (!form->Visible() || window->isMaximized() || window->isMinimized() ||
            form->WindowState() != vbNormal)
            return;
        const QPoint at(TwipsToPixelsX(form->Left()), TwipsToPixelsY(form->Top()));
        if ((window->pos() - at).manhattanLength() <= 1 || tries <= 1)
            return;
        form->Move(form->Left(), form->Top());
        SettlePlace(form, tries - 1);
    });
}
}  // namespace

void Form::NotifyResized()
{
    if (window_ && kind_ != kMdiChild && visible_) {
        // The window system changed the size: take it back into the model.
        if (kind_ == kMdiParent) {
            width_ = PixelsToTwipsX(window_->width());
            height_ = PixelsToTwipsY(window_->height());
            givenFrameWidth_.reset();
            givenFrameHeight_.reset();
        } else if (kind_ == kTopLevel && !window_->isMinimized() && !FixedBorder()) {
            // A window the user (or the window manager, maximising it)
            // resized: only a size the model does not already give is taken.
            // A fixed window has one size: what the window system reports
            // on the way back from minimised is never taken as its own.
            if (window_->width() != std::max(1, TwipsToPixelsX(width_ - DesignFrameWidthTwips()))) {
                width_ = PixelsToTwipsX(window_->width()) + DesignFrameWidthTwips();
                givenFrameWidth_.reset();
            }
            const int menu = MenuBarPixels();
            if (window_->height() != std::max(1, TwipsToPixelsY(height_ - DesignFrameHeightTwips())) + menu) {
                height_ = PixelsToTwipsY(window_->height() - menu) + DesignFrameHeightTwips();
                givenFrameHeight_.reset();
            }
        }
    }
    if (window_) {
        // A maximised window that is minimised keeps its maximised mark.
        if (window_->isMinimized()) windowState_ = vbMinimized;
        else if (window_->isMaximized()) windowState_ = vbMaximized;
        else if (visible_) windowState_ = vbNormal;
    }
    if (loaded_) {
        inResize_ = true;
        Form_Resize();
        inResize_ = false;
    }
    if (placedInResize_) {
        placedInResize_ = false;
        SettlePlace(this, kSettleTries);
    }
}

bool Form::HasMinimiseButton() const { return kind_ == kMdiParent || (kind_ == kTopLevel && borderStyle_ == 2); }
bool Form::HasMaximiseButton() const { return HasMinimiseButton() && (kind_ == kMdiParent || maxButton_); }

void Form::NotifyStateChanged()
{
    if (!window_ || !visible_ || stateByProgram_)
        return;
    // Some window managers offer minimise and maximise on every window,
    // whatever its hints say: a window without the button puts itself back.
    Qt::WindowStates refused;
    if (window_->isMinimized() && !HasMinimiseButton() && windowState_ != vbMinimized)
        refused |= Qt::WindowMinimized;
    // The window manager carries out a minimise of the program's only after
    // the program restored the window again (a page that could not open
    // brings back the windows that stepped aside for it): the restore stands.
    if (std::exchange(minimiseUnconfirmed_, false) && window_->isMinimized() && windowState_ != vbMinimized)
        refused |= Qt::WindowMinimized;
    if (window_->isMaximized() && !HasMaximiseButton())
        refused |= Qt::WindowMaximized;
    if (!refused)
        return;
    QPointer<QWidget> w = window_;
    QTimer::singleShot(0, w, [this, w, refused] {
        if (!w || !w->isVisible())
            return;
        if (topMost_ && (refused & Qt::WindowMinimized))
            RefuseFocusWhenShown();  // restored without the keys, as by SetWindowState
        stateByProgram_ = true;
        w->setWindowState(w->windowState() & ~refused);
        stateByProgram_ = false;
    });
}

void Form::NotifyMoved()
{
    // A tool window the user drags keeps Left and Top in step with where its
    // frame stands, so "Save Window Position" stores where it really is. A
    // place that rounds to the pixel it was given is kept as given, so a place
    // stored and given again stores the same numbers. The main window centres
    // itself on every resize and is left to that rule.
    if (!window_ || kind_ != kTopLevel || !visible_ || window_->isMinimized() || window_->isMaximized())
        return;
    const QPoint at = window_->pos();
    if (at.x() != TwipsToPixelsX(left_))
        left_ = PixelsToTwipsX(at.x());
    if (at.y() != TwipsToPixelsY(top_))
        top_ = PixelsToTwipsY(at.y());
}

void Form::NotifyActivated()
{
    if (loaded_)
        Form_Activate();
}

void Form::TearDownWindow()
{
    FocusGuard guard;
    unloaded_ = true;
    ForgetKeysOf(*this);
    for (Control* c : controls_)
        if (QWidget* w = c->ExistingWidget())
            w->blockSignals(true);
    if (window_)
        delete window_.data();
    if (client_)
        delete client_.data();
}

const std::vector<Form*>& Forms() { return LoadedForms(); }
Form* MdiParent() { return g_mdiParent; }
void SetInsideMadeHook(void (*hook)(QWidget* inside, Form* form)) { g_insideMade = hook; }
void SetUnhookedModalStandIn(void (*standIn)(Form& form)) { g_unhookedModal = standIn; }

Form* FormOfWidget(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (const auto* inside = dynamic_cast<const ClientArea*>(w))
            return inside->Owner();
        if (w->isWindow())
            break;
    }
    return nullptr;
}

std::vector<Control*> TabOrder(const Form& form)
{
    std::vector<Control*> order;
    for (Control* c : form.Controls()) {
        if (std::find(order.begin(), order.end(), c) != order.end())
            continue;
        std::vector<Control*> group{c};
        if (c->Index() >= 0)
            for (Control* other : form.Controls())
                if (other != c && other->Index() >= 0 && other->Name() == c->Name())
                    group.push_back(other);
        std::stable_sort(group.begin(), group.end(), [](Control* a, Control* b) { return a->Index() < b->Index(); });
        order.insert(order.end(), group.begin(), group.end());
    }
    return order;
}

bool TakesTabStop(Control* c)
{
    QWidget* w = c->Widget();
    return c->Visible() && c->Enabled() && c->TabStop() && c->TakesFocus() && w && w->isVisible() && w->isEnabled();
}

Control* FirstTabStop(const Form& form)
{
    for (Control* c : TabOrder(form))
        if (TakesTabStop(c))
            return c;
    return nullptr;
}
void SetModalHook(std::function<void(Form&)> hook) { g_modalHook = std::move(hook); }


namespace detail {

Form* FindInstance(std::type_index type)
{
    auto it = InstanceMap().find(type);
    return it == InstanceMap().end() ? nullptr : it->second.get();
}

// Windows must go before the application object that owns the window system.
void DestroyAllFormsAtExit()
{
    LoadedForms().clear();
    SetFocusedControlNoEvents(nullptr);
    g_mdiParent = nullptr;
    for (auto& [type, form] : InstanceMap())
        Graveyard().push_back(std::move(form));
    InstanceMap().clear();
    for (FreeTicket* ticket : FreeTicket::Tickets())
        ticket->Void();
    WaitingForTheTurnsToEnd().clear();
    for (auto& f : Graveyard())
        f->TearDownWindow();
    Graveyard().clear();
}

void StoreInstance(std::type_index type, std::unique_ptr<Form> form)
{
    // Kept across the reset: the clean-up at exit is registered once.
    static bool cleanupRegistered = false;
    if (!cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(DestroyAllFormsAtExit);
        cleanupRegistered = true;
    }
    InstanceMap()[type] = std::move(form);
}

void RetireInstance(Form* form)
{
    for (auto it = InstanceMap().begin(); it != InstanceMap().end(); ++it) {
        if (it->second.get() == form) {
            Graveyard().push_back(std::move(it->second));
            InstanceMap().erase(it);
            SendFreeTicket(form);
            return;
        }
    }
}

}  // namespace detail

NestedEventTurns::NestedEventTurns() { ++g_nestedTurns; }

NestedEventTurns::~NestedEventTurns()
{
    if (--g_nestedTurns > 0)
        return;
    // Their tickets again, from here: delivered once the code that turned
    // the loop has returned to its own.
    std::vector<Form*> waiting;
    waiting.swap(WaitingForTheTurnsToEnd());
    for (Form* form : waiting)
        SendFreeTicket(form);
}

void ResetAllForms()
{
    // Windows of retired forms are deleted with them, outside any handler.
    detail::DestroyAllFormsAtExit();
    QApplication::processEvents();
}

void End()
{
    g_endCalled = true;
    if (g_endThrows)
        throw ProgramEnded{};
    // A backup copy on its way lands first; exit() would leave it half done.
    FinishBackgroundWrites();
    // The windows go while the application object still stands: exit() runs
    // the static destructors, and a window deleted there meets a window
    // system that is half gone.
    detail::DestroyAllFormsAtExit();
    std::fflush(nullptr);
    std::exit(0);
}

void SetEndThrowsForTesting(bool v)
{
    g_endThrows = v;
    g_endCalled = false;
}


bool EndCalled() { return g_endCalled; }

}  // namespace vb
