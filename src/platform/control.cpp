#include "platform/control.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWindow>

#include <unordered_map>

#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/form.h"
#include "platform/keys_owner.h"

namespace vb {
namespace {

// Which control each widget belongs to: one look-up. Never destroyed, as
// widgets deleted at the program's exit still take themselves out.
std::unordered_map<const QObject*, std::shared_ptr<Control*>>& ControlsOfWidgets()
{
    // Kept across the reset: it follows the widgets, which outlive it.
    static auto* controls = new std::unordered_map<const QObject*, std::shared_ptr<Control*>>;
    return *controls;
}

}  // namespace

Control* ControlOfWidget(const QWidget* w)
{
    const auto it = ControlsOfWidgets().find(w);
    return it == ControlsOfWidgets().end() || !it->second ? nullptr : *it->second;
}

void NameControlOfWidget(const QObject* w, const std::shared_ptr<Control*>& self) { ControlsOfWidgets()[w] = self; }

void ForgetControlOfWidget(const QObject* w, const std::shared_ptr<Control*>& self)
{
    const auto it = ControlsOfWidgets().find(w);
    if (it != ControlsOfWidgets().end() && it->second == self)
        ControlsOfWidgets().erase(it);
}

int ShiftFromModifiers(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// Gives the captions within a control shown late their room (form.cpp).
void FitCaptionsWithin(QWidget* w, Form* form);


Control::Control(Form* form, const QString& name, int index) : form_(form), name_(name), index_(index)
{
    if (form_)
        form_->RegisterControl(this);
}

Control::~Control()
{
    *self_ = nullptr;
    if (form_)
        form_->ForgetControl(this);
    ForgetKeysOf(*this);
    DestroyWidget();
}

void Control::DestroyWidget()
{
    if (widget_) {
        FocusGuard guard;  // hiding moves Qt's focus; that is no event of the program's
        widget_->blockSignals(true);
        widget_->hide();
        widget_->deleteLater();
        widget_.clear();
    }
}

QWidget* Control::HostWidget()
{
    if (container_)
        return container_->ChildHost();
    return form_ ? form_->ClientWidget() : nullptr;
}

QWidget* Control::Widget()
{
    if (!widget_ && !creating_) {
        creating_ = true;
        QWidget* host = HostWidget();
        widget_ = CreateWidget(host);
        creating_ = false;
        if (widget_) {
            InstallControlFilter(widget_, this);
            ApplyAll();
        }
    } else if (widget_) {
        UpdateWidget();
    }
    return widget_.data();
}

void Control::ApplyAll()
{
    ApplyGeometry();
    ApplyColours();
    ApplyFont();
    widget_->setEnabled(props_.Enabled);
    widget_->setToolTip(props_.ToolTipText);
    ApplyFocusPolicy();
    if (props_.MousePointer)
        widget_->setCursor(CursorFor(props_.MousePointer));
    ApplyVisible();
}

void Control::ApplyGeometry()
{
    if (!widget_)
        return;
    const int x = TwipsToPixelsX(props_.Left);
    const int y = TwipsToPixelsY(props_.Top);
    const int w = std::max(0, TwipsToPixelsX(props_.Width));
    const int h = std::max(0, TwipsToPixelsY(props_.Height));
    widget_->setGeometry(x, y, w, h);
}

void Control::ApplyColours()
{
    if (!widget_)
        return;
    QPalette pal = widget_->palette();
    const QColor back = ToQColor(props_.BackColor);
    const QColor fore = ToQColor(props_.ForeColor);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Text, fore);
    pal.setColor(QPalette::ButtonText, fore);
    widget_->setPalette(pal);
}

void Control::ApplyFont()
{
    if (widget_)
        widget_->setFont(props_.Font.ToQFont());
    FontChanged();
}

void Control::ApplyVisible()
{
    if (!widget_)
        return;
    widget_->setVisible(props_.Visible && (!container_ || container_->Visible()));
}

void Control::SetLeft(double v) { props_.Left = v; ApplyGeometry(); }
void Control::SetTop(double v) { props_.Top = v; ApplyGeometry(); }
void Control::SetWidth(double v) { props_.Width = v; ApplyGeometry(); }
void Control::SetHeight(double v) { props_.Height = v; ApplyGeometry(); }
void Control::Move(double left, double top) { props_.Left = left; props_.Top = top; ApplyGeometry(); }
void Control::Move(double left, double top, double width, double height)
{
    props_.Left = left;
    props_.Top = top;
    props_.Width = width;
    props_.Height = height;
    ApplyGeometry();
}

void Control::SetVisible(bool v)
{
    props_.Visible = v;
    if (v)
        Widget();
    else
        ControlHides(*this);
    ApplyVisible();
    // Controls that come up on a window already shown (a panel opened over
    // it) get the room for their captions as the window's own did.
    if (v && widget_ && widget_->isVisible() && form_ && form_->Kind() == kTopLevel)
        FitCaptionsWithin(widget_.data(), form_);
}

void Control::SetEnabled(bool v)
{
    props_.Enabled = v;
    if (!widget_)
        return;
    // Disabling the focused control leaves the program's focus where it is
    // (the toolkit would pass it on, with LostFocus and GotFocus events the
    // program never asked for); enabling it again gives it the keys back.
    FocusGuard guard;
    widget_->setEnabled(v);
    if (v && FocusedControl() == this)
        widget_->setFocus();
}

// A colour or font set again to the value it has changes nothing on the
// screen: nothing is applied, measured or repainted.
void Control::SetBackColor(long c)
{
    if (c == props_.BackColor)
        return;
    props_.BackColor = c;
    ApplyColours();
}

void Control::SetForeColor(long c)
{
    if (c == props_.ForeColor)
        return;
    props_.ForeColor = c;
    ApplyColours();
}

void Control::SetColors(long back, long fore)
{
    if (back == props_.BackColor && fore == props_.ForeColor)
        return;
    props_.BackColor = back;
    props_.ForeColor = fore;
    ApplyColours();
}

void Control::SetFont(const FontSpec& f)
{
    if (f == props_.Font)
        return;
    props_.Font = f;
    ApplyFont();
}

void Control::SetFontName(const QString& v)
{
    FontSpec f = props_.Font;
    f.Name = v;
    SetFont(f);
}

void Control::SetFontSize(double v)
{
    FontSpec f = props_.Font;
    f.Size = v;
    SetFont(f);
}

void Control::SetFontBold(bool v)
{
    FontSpec f = props_.Font;
    f.Bold = v;
    SetFont(f);
}

void Control::SetFontItalic(bool v)
{
    FontSpec f = props_.Font;
    f.Italic = v;
    SetFont(f);
}

void Control::SetFontUnderline(bool v)
{
    FontSpec f = props_.Font;
    f.Underline = v;
    SetFont(f);
}

void Control::SetMousePointer(int p)
{
    props_.MousePointer = p;
    if (widget_) {
        if (p)
            widget_->setCursor(CursorFor(p));
        else
            widget_->unsetCursor();
    }
}

void Control::SetTabStop(bool v)
{
    props_.TabStop = v;
    ApplyFocusPolicy();
}

void Control::ApplyFocusPolicy()
{
    if (widget_)
        widget_->setFocusPolicy(!TakesFocus() ? Qt::NoFocus : props_.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::SetToolTipText(const QString& t)
{
    props_.ToolTipText = t;
    if (widget_)
        widget_->setToolTip(t);
}

void Control::SetContainer(Control* c)
{
    container_ = c;
    if (widget_) {
        widget_->setParent(HostWidget());
        ApplyAll();
    }
}

bool Control::HasFocus() const { return FocusedControl() == this; }

void Control::SetFocus()
{
    // A hidden or disabled control, or one on a hidden window, cannot take the focus.
    if (!props_.Visible || !props_.Enabled || !form_ || !form_->Visible())
        Raise(errInvalidProcedureCall);
    QWidget* w = Widget();
    MoveFocusTo(this);
    if (w) {
        // A floating window that came up without the focus takes it when
        // the program puts the focus into one of its controls.
        QWidget* top = w->window();
        AcceptKeys(top);
        // The keys go to the active window: a control of another window
        // (a page, while a tool window had the keys) brings its window
        // forward, or what the user types next lands in the other window.
        if (top->isVisible() && !top->isMinimized() && QApplication::activeWindow() != top) {
            top->activateWindow();
        }
        FocusGuard guard;
        w->setFocus(Qt::OtherFocusReason);
    }
}

void Control::RaiseGotFocus()
{
    if (Events.GotFocus)
        Events.GotFocus(index_);
}

void Control::RaiseLostFocus()
{
    if (Events.LostFocus)
        Events.LostFocus(index_);
}

void Control::ZOrder(int position)
{
    QWidget* w = Widget();
    if (!w)
        return;
    if (position == 0)
        w->raise();
    else
        w->lower();
}

void Control::Refresh()
{
    if (widget_)
        widget_->update();
}

void Control::Drag(int action)
{
    if (action == vbBeginDrag)
        StartControlDrag(this);
}

void Control::CopyDesignFrom(const Control& source)
{
    props_ = source.props_;
    props_.Visible = false;
    Events = source.Events;
    container_ = source.container_;
}

bool Control::HandlesMouse() const
{
    return Events.MouseDown || Events.MouseMove || Events.MouseUp || Events.Click || Events.DblClick;
}

void Control::DispatchMouse(int kind, QMouseEvent* e)
{
    const int button = e->button() == Qt::LeftButton    ? vbLeftButton
                       : e->button() == Qt::RightButton ? vbRightButton
                       : e->button() == Qt::MiddleButton ? vbMiddleButton
                                                         : 0;
    int buttons = 0;
    if (e->buttons() & Qt::LeftButton) buttons |= vbLeftButton;
    if (e->buttons() & Qt::RightButton) buttons |= vbRightButton;
    if (e->buttons() & Qt::MiddleButton) buttons |= vbMiddleButton;
    const int shift = ShiftFromModifiers(e->modifiers());
    const double x = PixelsToTwipsX(e->position().x());
    const double y = PixelsToTwipsY(e->position().y());
    switch (kind) {
    case 0:
        if (Events.MouseDown) Events.MouseDown(index_, button, shift, x, y);
        break;
    case 1:
        if (Events.MouseMove) Events.MouseMove(index_, buttons, shift, x, y);
        break;
    case 2:
        if (Events.MouseUp) Events.MouseUp(index_, button, shift, x, y);
        break;
    }
}

void Control::DispatchDrop(Control* source, const QPoint& pixelPos)
{
    if (Events.DragDrop)
        Events.DragDrop(index_, source, PixelsToTwipsX(pixelPos.x()), PixelsToTwipsY(pixelPos.y()));
}

}  // namespace vb
