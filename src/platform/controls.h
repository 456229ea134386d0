// The simple controls: text box, label, image, picture box, line, shape,
// buttons, check and option buttons, frame and the vertical scroll bar.
#pragma once

#include <QImage>
#include <QString>

#include "platform/control.h"
#include "platform/drawsurface.h"

class QLineEdit;
class QPlainTextEdit;

namespace vb {

// A loaded picture (the logo, toolbar images).
struct Picture {
    QImage image;
    QString path;
    bool IsEmpty() const { return image.isNull(); }
    double WidthTwips() const;
    double HeightTwips() const;
};
// Loads a picture file; raises 53 when missing and 481 when it is no picture.
Picture LoadPicture(const QString& path);

class TextBox : public Control {
public:
    TextBox(Form* form, const QString& name, int index = -1);
    QString Text() const;
    void SetText(const QString& text);  // raises Change at once when the text differs
    // Runs the Change handler for the text as it stands, as assigning another
    // text and then this one again would (without touching the screen twice).
    void RaiseChange();
    bool Locked() const { return locked_; }
    void SetLocked(bool v);
    void SetMultiLine(bool v);  // design time only (before the widget exists)
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);
    void SetAlignment(int v);  // 0 left, 1 right, 2 centre
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v) { hideSelection_ = v; }
    // A multi-line box's scroll bars: 0 none, 2 vertical (always shown, so the
    // width its lines wrap at does not change with the text's length).
    void SetScrollBars(int v);  // design time only (before the widget exists)

    // The lines of a multi-line box as it wraps them at its width in its font
    // (also before it is shown): each line's characters without line breaks;
    // a line that ends where the box wrapped keeps the blank it wrapped at,
    // so joining a paragraph's lines gives the paragraph back. An empty text
    // has one empty line; a text ending in a line break ends in an empty line.
    // A one-line box has its text as its only line.
    QStringList WrappedLines() const;
    // The width in pixels that a multi-line box's lines wrap at.
    int WrapWidthPixels() const;

    int SelStart() const;
    void SetSelStart(int v);
    int SelLength() const;
    void SetSelLength(int v);
    QString SelText() const;
    void SetSelText(const QString& t);

    void CopyDesignFrom(const Control& source) override;
    void TypeReplacedChar(int keyAscii) override;
    bool SwallowsKey(const QKeyEvent* e) const override;
    bool PlaceDropCaret(const QPoint& pixelPos) override;
    bool ClickOnRelease() const override { return true; }
    bool KeepsSelectionOnRightPress() const override { return true; }
    QString EditState() const override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    void OnWidgetTextChanged();
    void PushTextToWidget();
    void KeepOnlyAnsiInWidget(const QString& shown, const QString& kept);
    QString text_;
    bool locked_ = false;
    bool multiLine_ = false;
    int borderStyle_ = 1;
    int alignment_ = 0;
    bool hideSelection_ = true;
    int scrollBars_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
    bool pushing_ = false;
};

class Label : public Control {
public:
    Label(Form* form, const QString& name, int index = -1);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    void SetBackStyle(int v);
    void SetAlignment(int v);
    void SetWordWrap(bool v);
    bool UseMnemonic() const { return useMnemonic_; }
    void SetUseMnemonic(bool v);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);
    void CopyDesignFrom(const Control& source) override;
    bool ClickOnRelease() const override { return true; }
    bool KeepsMouseEvents() const override { return true; }
    bool TakesFocus() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

    void FontChanged() override { Resize(); }

private:
    void Resize();
    void ApplyLook();
    void ApplyText();
    // Texts are measured with one set of metrics until the font changes; the
    // last width measured is kept with its text and font.
    FontMetricsCache metrics_;
    FontSpec measuredFont_;
    QString measuredText_;
    double measuredWidth_ = -1;
    QString caption_;
    bool autoSize_ = false;
    int backStyle_ = 1;
    int alignment_ = 0;
    bool wordWrap_ = false;
    bool useMnemonic_ = true;
    int borderStyle_ = 0;
};

class Image : public Control {
public:
    Image(Form* form, const QString& name, int index = -1);
    const vb::Picture& Picture() const { return picture_; }
    void SetPicture(const vb::Picture& p);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    void CopyDesignFrom(const Control& source) override;
    bool ClickOnRelease() const override { return true; }
    bool KeepsMouseEvents() const override { return true; }
    bool TakesFocus() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    void ApplyPicture();
    vb::Picture picture_;
    bool stretch_ = false;
};

// A picture box: a picture and a drawing surface.
class PictureBox : public Control, public ImageSurface {
public:
    PictureBox(Form* form, const QString& name, int index = -1);
    const vb::Picture& Picture() const { return picture_; }
    void SetPicture(const vb::Picture& p);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);
    double ScaleWidth() const override { return Width(); }
    double ScaleHeight() const override { return Height(); }
    void CopyDesignFrom(const Control& source) override;
    bool ClickOnRelease() const override { return true; }
    bool KeepsMouseEvents() const override { return true; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;
    void SurfaceChanged() override;

private:
    vb::Picture picture_;
    bool autoSize_ = false;
    int borderStyle_ = 1;
};

class Line : public Control {
public:
    Line(Form* form, const QString& name, int index = -1);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetX1(double v);
    void SetY1(double v);
    void SetX2(double v);
    void SetY2(double v);
    void SetPoints(double x1, double y1, double x2, double y2);
    long BorderColor() const { return borderColor_; }
    void SetBorderColor(long c);
    void SetBorderWidth(int w);
    void CopyDesignFrom(const Control& source) override;
    // It never takes the keys: a click on it leaves them where they are.
    bool TakesFocus() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    void Reframe();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    long borderColor_ = vbBlack;
    int borderWidth_ = 1;
};

class Shape : public Control {
public:
    Shape(Form* form, const QString& name, int index = -1);
    int BorderStyle() const { return borderStyle_; }  // 1 solid, 2 dash, 3 dot, 4 dash-dot
    void SetBorderStyle(int v) { borderStyle_ = v; Refresh(); }
    long BorderColor() const { return borderColor_; }
    void SetBorderColor(long c) { borderColor_ = c; Refresh(); }
    void SetBorderWidth(int w) { borderWidth_ = w; Refresh(); }
    void CopyDesignFrom(const Control& source) override;
    // It never takes the keys: a click on it leaves them where they are.
    bool TakesFocus() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    friend class ShapeWidget;
    int borderStyle_ = 1;
    long borderColor_ = vbBlack;
    int borderWidth_ = 1;
};

class CommandButton : public Control {
public:
    CommandButton(Form* form, const QString& name, int index = -1);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    void SetPicture(const vb::Picture& p);
    void CopyDesignFrom(const Control& source) override;
    void DoClick();  // as if the user clicked it

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    QString caption_;
    vb::Picture picture_;
};

class CheckBox : public Control {
public:
    CheckBox(Form* form, const QString& name, int index = -1);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    int Value() const { return value_; }  // 0 unchecked, 1 checked, 2 grey
    void SetValue(int v);                 // raises Click when the value changes
    void CopyDesignFrom(const Control& source) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    QString caption_;
    int value_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Form* form, const QString& name, int index = -1);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    bool Value() const { return value_; }
    void SetValue(bool v);  // raises Click when set True; clears the others of its container
    void CopyDesignFrom(const Control& source) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    QString caption_;
    bool value_ = false;
};

class Frame : public Control {
public:
    Frame(Form* form, const QString& name, int index = -1);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    void CopyDesignFrom(const Control& source) override;
    // It never takes the keys: a click on it leaves them where they are.
    bool TakesFocus() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    QString caption_;
};

class VScrollBar : public Control {
public:
    VScrollBar(Form* form, const QString& name, int index = -1);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetValue(int v);  // raises Change when it differs
    void SetSmallChange(int v);
    void SetLargeChange(int v);
    void CopyDesignFrom(const Control& source) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    void ApplyRange();
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
    bool syncing_ = false;
};

}  // namespace vb
