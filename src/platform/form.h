// Windows: the base class of every program window, with the classic life
// cycle (Load, Show, Hide, QueryUnload, Unload), key preview, drawing, the
// loaded-windows list and default instances.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/drawsurface.h"
#include "platform/units.h"

class QMdiArea;
class QMenuBar;
class QMouseEvent;

namespace vb {

class Control;
class Menu;

enum FormShow { vbModeless = 0, vbModal = 1 };
enum WindowStateKind { vbMinimized = 1, vbMaximized = 2 };  // vbNormal = 0 (units.h)
enum UnloadModeKind { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3, vbFormMDIForm = 4 };
enum FormKind { kTopLevel, kMdiParent, kMdiChild };

class Form : public ImageSurface {
public:
    explicit Form(const QString& name, FormKind kind = kTopLevel);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return name_; }
    FormKind Kind() const { return kind_; }

    // Life cycle.
    void Load();                 // runs Form_Load once; the window stays hidden
    bool IsLoaded() const { return loaded_; }
    // The number this window's load got: no other load of any window in the
    // run has it, so it tells one opening of a window from the next even
    // where the new object takes the old one's address (0 before the load).
    long long LoadNumber() const { return loadNumber_; }
    void Show(int modal = vbModeless);
    void Hide();
    bool Unload(int unloadMode = vbFormCode);  // false when QueryUnload or Unload cancelled
    bool Unloaded() const { return unloaded_; }

    // Properties.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    double Left() const { return left_; }
    double Top() const { return top_; }
    // The outer size: the inside and the frame around it (the window
    // manager's own once it has framed the window).
    double Width() const;
    double Height() const;
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    bool Visible() const { return visible_; }
    void SetVisible(bool v);  // true shows (loading first), false hides
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    const QString& Tag() const { return tag_; }
    void SetTag(const QString& t) { tag_ = t; }
    long BackColor() const { return backColor_; }
    void SetBackColor(long c);
    long ForeColor() const { return SurfaceForeColor(); }
    void SetForeColor(long c) { SetSurfaceForeColor(c); }
    const FontSpec& Font() const { return SurfaceFont(); }
    void SetFont(const FontSpec& f);
    QString FontName() const { return SurfaceFont().Name; }
    double FontSize() const { return SurfaceFont().Size; }
    bool FontItalic() const { return SurfaceFont().Italic; }
    bool FontBold() const { return SurfaceFont().Bold; }
    void SetFontName(const QString& n);
    void SetFontSize(double s);
    void SetFontItalic(bool v);
    void SetFontBold(bool v);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int p);
    int WindowState() const { return windowState_; }
    void SetWindowState(int s);
    int BorderStyle() const { return borderStyle_; }
    // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window,
    // 5 sizable tool window. A fixed border keeps the window at its size: the
    // user can neither drag nor maximise it.
    void SetBorderStyle(int s);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    void SetMaxButton(bool v);  // a sizable window without it can still be minimised
    bool TopMost() const { return topMost_; }
    void SetTopMost(bool v);  // stays above the other windows; shown without taking the focus, takes it when clicked into
    bool AutoRedraw = true;

    // Activates the window and gives the focus back to the control of it that
    // had it last; when none had it, to its first control in tab order (the
    // window itself when none can take it).
    void SetFocus();
    // The control of this window that had the focus last (none yet: null).
    void ZOrder(int position = 0);
    void Refresh();
    void PopupMenu(Menu& menu);

    // Controls in the window's own order (design order, then loaded elements).
    const std::vector<Control*>& Controls() const { return controls_; }
    void RegisterControl(Control* c);
    void ForgetControl(Control* c);

    // The menu bar (created on first use).
    QMenuBar* MenuBar();

    // The MDI parent's work area, where child windows live.
    QMdiArea* MdiArea() const { return mdiArea_; }
    // On an MDI parent: the scroll bar that the mouse wheel turns over its
    // child windows (a page scrolls as its scroll bar does); none by default.
    void SetWheelTarget(Control* c) { wheelTarget_ = c; }
    Control* WheelTarget() const { return wheelTarget_; }
    void SetMdiAreaGeometry(double left, double top, double width, double height);

    QWidget* ClientWidget();
    QWidget* WindowWidget();
    // Renders the window as shown into an image (for looking at it in tests).
    QImage Grab();

    // Event handlers the program's windows override.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Paint() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_KeyDown(int& keyCode, int shift) {}
    virtual void Form_KeyPress(int& keyAscii) {}
    virtual void Form_KeyUp(int& keyCode, int shift) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int button, int shift, double x, double y) {}
    virtual void Form_MouseMove(int button, int shift, double x, double y) {}
    virtual void Form_MouseUp(int button, int shift, double x, double y) {}
    virtual void Form_DragDrop(Control* source, double x, double y) {}

    void DispatchMouse(int kind, QMouseEvent* e);
    // Called by the window system (close box): QueryUnload, then Unload.
    bool RequestClose();
    void NotifyResized();
    void NotifyActivated();
    // The window system changed the window's state (minimised, maximised).
    void NotifyStateChanged();
    void NotifyMoved();
    // Deletes the window and its widgets at once, raising no events (before
    // the window object itself is deleted).
    void TearDownWindow();

protected:
    void SurfaceChanged() override;

private:
    void CreateWindow();
    void ApplyGeometry();
    void ApplyFlags();
    bool FixedBorder() const;
    // The buttons the window's design gives it in its title bar.
    bool HasMinimiseButton() const;
    bool HasMaximiseButton() const;
    // The frame the windows were designed with (border, title bar, menu
    // bar): the design's outer size less this is the inside.
    double DesignFrameWidthTwips() const;
    double DesignFrameHeightTwips() const;
    // The frame the window has: the window manager's once it has framed the
    // window, the designed one before (or where there is none).
    double FrameWidthTwips() const;
    double FrameHeightTwips() const;
    int MenuBarPixels() const;

    QString name_;
    FormKind kind_;
    bool loaded_ = false;
    bool unloaded_ = false;
    long long loadNumber_ = 0;
    bool visible_ = false;
    bool inLoad_ = false;
    bool inUnload_ = false;
    QString caption_;
    // The outer size as designed (the inside and the designed frame).
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    // How much the frame an outer size given to the window was measured
    // with (the designed one when it was given before the window manager
    // framed the window) differs from the designed frame: the window reads
    // that size back as given until its inside changes otherwise (the user,
    // a maximise). Empty when no given size is held.
    std::optional<double> givenFrameWidth_, givenFrameHeight_;
    bool keyPreview_ = false;
    QString tag_;
    long backColor_ = vbButtonFace;
    int mousePointer_ = 0;
    int windowState_ = vbNormal;
    int borderStyle_ = 2;
    bool enabled_ = true;
    bool topMost_ = false;
    bool maxButton_ = true;
    std::vector<Control*> controls_;
    QPointer<QWidget> window_;
    QPointer<QWidget> client_;
    QMdiArea* mdiArea_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    Control* wheelTarget_ = nullptr;
    bool positioned_ = false;
    // The program itself is changing the window's state (SetWindowState):
    // not a minimise or maximise for the window to refuse.
    bool stateByProgram_ = false;
    // The program minimised the window and the window manager has not yet
    // said it did: a restore asked for meanwhile can reach the window system
    // before the minimise is carried out, and must then outlast it.
    bool minimiseUnconfirmed_ = false;
    // The program placed the window while it handled a resize (a window
    // manager may keep the window where the user's drag has it).
    bool placedInResize_ = false;
    bool inResize_ = false;
    // A modal window stays above the floating tool windows while it is
    // shown; the mark goes when it is hidden.
    bool modalAbove_ = false;
    void EndModalStanding();
    void RefuseFocusWhenShown();
    void KeepOnScreen();
};

// The loaded windows, in the order they were loaded.
const std::vector<Form*>& Forms();

// The MDI parent window, once one is loaded.
Form* MdiParent();

// Each window's inside, as it is made, is handed to this hook: the event
// layer (eventfilter.cpp) fills it in to turn the inside's events into the
// window's events.
void SetInsideMadeHook(void (*hook)(QWidget* inside, Form* form));

// The window whose inside `w` is or lies in; none: nullptr.
Form* FormOfWidget(const QWidget* w);

// The controls of `form` in the order Tab walks them: as the window declares
// them, each control array's elements together in index order where its
// first element stands.
std::vector<Control*> TabOrder(const Form& form);
// Whether Tab can give the keys to `c` now.
bool TakesTabStop(Control* c);
// The first control of `form` that Tab would give the keys to; none: nullptr.
Control* FirstTabStop(const Form& form);

// Modal windows in tests: instead of waiting for the user, Show(vbModal)
// hands the window to this hook (which may click and type), then returns.
void SetModalHook(std::function<void(Form&)> hook);
// A modal window shown while no modal hook is set goes to this stand-in,
// when one is set, instead of waiting: the scripted dialogs (dialogs.cpp)
// set it while they are installed, so a test that forgot its modal hook is
// told so and never waits for ever.
void SetUnhookedModalStandIn(void (*standIn)(Form& form));

// Default instances: one window object per class, created on first use and
// created anew after it was unloaded.
namespace detail {
Form* FindInstance(std::type_index type);
void StoreInstance(std::type_index type, std::unique_ptr<Form> form);
void RetireInstance(Form* form);
void DestroyAllFormsAtExit();
}  // namespace detail

template <class F>
F& Instance()
{
    Form* f = detail::FindInstance(typeid(F));
    if (!f) {
        auto created = std::make_unique<F>();
        f = created.get();
        detail::StoreInstance(typeid(F), std::move(created));
    }
    return static_cast<F&>(*f);
}

template <class F>
bool InstanceExists()
{
    Form* f = detail::FindInstance(typeid(F));
    return f && f->IsLoaded();
}

// The layer's own turns of the event loop from inside the program's code
// (DoEvents, a modal window waiting, a message box, a drag) hold one of
// these while they turn it: a window unloaded meanwhile is freed only after
// the outermost one ended and its caller returned to its own event loop,
// since that caller may still hold the window.
class NestedEventTurns {
public:
    NestedEventTurns();
    ~NestedEventTurns();
    NestedEventTurns(const NestedEventTurns&) = delete;
    NestedEventTurns& operator=(const NestedEventTurns&) = delete;
};

// Unloads every window without asking and forgets every default instance
// (tests call this between cases).
void ResetAllForms();

// Ends the program. Tests can ask for ProgramEnded to be thrown instead.
[[noreturn]] void End();
void SetEndThrowsForTesting(bool v);
bool EndCalled();

}  // namespace vb
