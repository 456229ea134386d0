// The base of every control: a model of the properties the program reads
// and writes (twips, colour numbers, Tag, the stored Visible), backed by a Qt
// widget that is created only when the control is first shown or focused.
#pragma once

#include <QPointer>
#include <QString>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/units.h"

namespace vb {

class Form;
class Control;

// Mouse buttons and shift states as the handlers receive them.
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftState { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
enum DragAction { vbCancelDrag = 0, vbBeginDrag = 1, vbEndDrag = 2 };

// The shift state of a key or mouse event as the handlers receive it.
int ShiftFromModifiers(Qt::KeyboardModifiers m);

// The control whose widget `w` is, or one of the parts its widget was made
// with (a box's scroll bar); none: nullptr. A widget put into a control's
// widget later (a control inside a frame) is that control's, not the frame's.
Control* ControlOfWidget(const QWidget* w);
// `w` is a part of the control `self` names (its SelfToken) until it is
// forgotten by the same name.
void NameControlOfWidget(const QObject* w, const std::shared_ptr<Control*>& self);
void ForgetControlOfWidget(const QObject* w, const std::shared_ptr<Control*>& self);

// Event handlers of a control. Each receives the control's index in its
// array (-1 for a control that is not in an array).
struct ControlEvents {
    std::function<void(int)> Click;
    std::function<void(int)> DblClick;
    std::function<void(int)> Change;
    std::function<void(int)> GotFocus;
    std::function<void(int)> LostFocus;
    std::function<void(int, int& keyCode, int shift)> KeyDown;
    std::function<void(int, int& keyAscii)> KeyPress;
    std::function<void(int, int& keyCode, int shift)> KeyUp;
    std::function<void(int, int button, int shift, double x, double y)> MouseDown;
    std::function<void(int, int button, int shift, double x, double y)> MouseMove;
    std::function<void(int, int button, int shift, double x, double y)> MouseUp;
    std::function<void(int, Control* source, double x, double y)> DragDrop;
    std::function<void(int)> Scroll;
};

struct CommonProps {
    double Left = 0, Top = 0, Width = 1215, Height = 495;
    bool Visible = true;
    bool Enabled = true;
    QString Tag;
    long BackColor = vbButtonFace;
    long ForeColor = vbButtonText;
    FontSpec Font;
    int MousePointer = 0;
    bool TabStop = true;
    QString ToolTipText;
};

class Control {
public:
    Control(Form* form, const QString& name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form* Parent() const { return form_; }
    const QString& Name() const { return name_; }
    int Index() const { return index_; }

    // Geometry in twips, relative to the container.
    double Left() const { return props_.Left; }
    double Top() const { return props_.Top; }
    double Width() const { return props_.Width; }
    double Height() const { return props_.Height; }
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    bool Visible() const { return props_.Visible; }
    void SetVisible(bool v);
    bool Enabled() const { return props_.Enabled; }
    void SetEnabled(bool v);
    const QString& Tag() const { return props_.Tag; }
    void SetTag(const QString& tag) { props_.Tag = tag; }
    long BackColor() const { return props_.BackColor; }
    void SetBackColor(long c);
    long ForeColor() const { return props_.ForeColor; }
    void SetForeColor(long c);
    // Both colours at once: the widget is restyled once.
    void SetColors(long back, long fore);

    const FontSpec& Font() const { return props_.Font; }
    void SetFont(const FontSpec& f);
    QString FontName() const { return props_.Font.Name; }
    double FontSize() const { return props_.Font.Size; }
    bool FontBold() const { return props_.Font.Bold; }
    bool FontItalic() const { return props_.Font.Italic; }
    bool FontUnderline() const { return props_.Font.Underline; }
    void SetFontName(const QString& v);
    void SetFontSize(double v);
    void SetFontBold(bool v);
    void SetFontItalic(bool v);
    void SetFontUnderline(bool v);

    int MousePointer() const { return props_.MousePointer; }
    void SetMousePointer(int p);
    bool TabStop() const { return props_.TabStop; }
    void SetTabStop(bool v);
    const QString& ToolTipText() const { return props_.ToolTipText; }
    void SetToolTipText(const QString& t);

    // The control that holds this one (a frame or picture box); none = the form.
    Control* Container() const { return container_; }
    void SetContainer(Control* c);

    virtual void SetFocus();
    bool HasFocus() const;
    void ZOrder(int position = 0);
    void Refresh();
    void Drag(int action = vbBeginDrag);

    ControlEvents Events;

    // Copies the design of `source` (element 0 of an array) into this new
    // element; the element starts hidden.
    virtual void CopyDesignFrom(const Control& source);

    // The widget, created on demand (it exists while the form is loaded) and
    // brought up to date with the model before it is handed out.
    QWidget* Widget();
    QWidget* ExistingWidget() const { return widget_.data(); }
    // The widget that holds child controls placed in this one.
    virtual QWidget* ChildHost() { return Widget(); }

    // Raised by the layer; public so the form and widgets can dispatch.
    void RaiseGotFocus();
    void RaiseLostFocus();
    void DispatchMouse(int kind, QMouseEvent* e);
    void DispatchDrop(Control* source, const QPoint& pixelPos);
    std::shared_ptr<Control*> SelfToken() const { return self_; }
    virtual void DestroyWidget();

    // Key handling after the program's handlers let a key through.
    virtual void TypeReplacedChar(int keyAscii) {}
    virtual bool SwallowsKey(const QKeyEvent* e) const { return false; }
    // Puts the caret where text dropped at `pixelPos` goes in; false when the
    // control takes no typed text.
    virtual bool PlaceDropCaret(const QPoint& pixelPos) { return false; }
    virtual bool ClickOnRelease() const { return false; }
    // A press, move or release that this kind of control handles (it has a
    // mouse, click or double-click handler) stays with it and does not reach
    // the window beneath (labels, images, picture boxes).
    virtual bool KeepsMouseEvents() const { return false; }
    bool HandlesMouse() const;
    // A right-button press leaves the caret and the selected text as they
    // are (text boxes: the pop-up menu works on the selection).
    virtual bool KeepsSelectionOnRightPress() const { return false; }
    virtual bool SwallowsDoubleClick() const { return false; }
    // The text, caret and selection as one value (empty for a control
    // without them): a double-click handler that changed it has set the
    // selection itself, and the toolkit's own word selection must not follow.
    virtual QString EditState() const { return {}; }
    // Whether a click may give the control the focus (a label never has it).
    virtual bool TakesFocus() const { return true; }

protected:
    virtual QWidget* CreateWidget(QWidget* parent) = 0;
    // Brings an existing widget up to date with changes the control holds
    // back (a list fills its widget once after many items were added).
    virtual void UpdateWidget() {}
    // Pushes every model property into a freshly created widget.
    virtual void ApplyAll();
    void ApplyGeometry();
    virtual void ApplyColours();
    void ApplyFont();
    // Runs after the font changed (a label that sizes itself resizes).
    virtual void FontChanged() {}
    void ApplyVisible();
    void ApplyFocusPolicy();
    QWidget* HostWidget();

    Form* form_;
    QString name_;
    int index_;
    CommonProps props_;
    // Cleared when the control dies, so late events of its widget find nobody.
    std::shared_ptr<Control*> self_ = std::make_shared<Control*>(this);
    Control* container_ = nullptr;
    QPointer<QWidget> widget_;
    bool creating_ = false;
};

}  // namespace vb
