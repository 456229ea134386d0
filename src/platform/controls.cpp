/*
 * Implements the form's control kinds on top of Qt widgets. Each control keeps its properties in
 * its own members, so its setters work whether or not a widget exists yet. CreateWidget builds the
 * widget and connects its signals back to the control's setters or events. ApplyAll pushes the
 * whole stored state onto a new widget after Control::ApplyAll. CopyDesignFrom copies the design
 * properties of a same-kind control when a control array loads a new element. The flags pushing_
 * and syncing_ are set while the code itself writes to a widget, so the signals the widget emits
 * then are not taken as user input and no event is raised twice.
 */
#include "platform/controls.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QApplication>
#include <QTextDocument>
#include <QTextBlock>

#include "platform/ansi.h"
#include "platform/beep.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/form.h"

namespace vb {

// Shrinks the font of a word-wrapped label until its text fits (form.cpp).
void FitWrappedText(QWidget* w);


// ---------------------------------------------------------------- Picture

double Picture::WidthTwips() const { return image.isNull() ? 0 : PixelsToTwipsX(image.width()); }
// An empty picture measures zero; otherwise the image's pixel size is converted to twips.
double Picture::HeightTwips() const { return image.isNull() ? 0 : PixelsToTwipsY(image.height()); }

// An empty path gives an empty Picture rather than an error. A path that is missing or is not a
// file raises errFileNotFound, and content no reader can decode raises 481. The format is taken
// from the content, so the file's extension does not matter. The path is recorded only after a
// successful read.
Picture LoadPicture(const QString& path)
{
    Picture p;
    if (path.isEmpty())
        return p;
    QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile())
        Raise(errFileNotFound);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    p.image = reader.read();
    if (p.image.isNull())
        Raise(481, QStringLiteral("Invalid picture"));
    p.path = path;
    return p;
}

// ---------------------------------------------------------------- TextBox

namespace {

// A widget whose painting is handed to a callback; with no callback set, paintEvent draws nothing
// of its own.
class PaintedWidget : public QWidget {
public:
    using QWidget::QWidget;
    // Set by PictureBox, Line and Shape; the lambdas capture the control, so they read its current
    // state on every paint.
    std::function<void(QPainter&)> painter;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (painter) {
            QPainter p(this);
            painter(p);
        }
    }
};

// A one-line box as the program's boxes look: its back colour over the whole
// box, so nothing behind it is painted again when its text changes, and a
// thin grey border when it has one. The colours come from the palette; a
// style sheet would make every colour change and every paint costly.
class BoxLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // A one-pixel text margin on each side keeps the text clear of the one-pixel border that
    // paintEvent draws. An unchanged value returns early so no repaint is queued.
    void SetBordered(bool bordered)
    {
        if (bordered == bordered_)
            return;
        bordered_ = bordered;
        const int m = bordered ? 1 : 0;
        setTextMargins(m, m, m, m);
        update();
    }

protected:
    // The border is drawn after the base paint so it lies over the filled background. The
    // rectangle is shrunk by one because a one-pixel pen at the right and bottom edges would
    // otherwise fall outside the widget.
    void paintEvent(QPaintEvent* e) override
    {
        QLineEdit::paintEvent(e);
        if (bordered_) {
            QPainter p(this);
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    // Starts false, matching the zero margins a new QLineEdit has.
    bool bordered_ = false;
};

}  // namespace

// Default size in twips, before any design values are copied or set.
TextBox::TextBox(Form* form, const QString& name, int index) : Control(form, name, index)
{
    props_.BackColor = vbWindowBackground;
    props_.ForeColor = vbWindowText;
    props_.Width = 1215;
    props_.Height = 285;
}

QString TextBox::Text() const { return text_; }

// Setting the same text does nothing and raises no Change. New text resets the stored selection to
// 0,0. Change is raised here once; the widget's own textChanged is ignored because
// PushTextToWidget sets pushing_.
void TextBox::SetText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    selStart_ = 0;
    selLength_ = 0;
    PushTextToWidget();
    if (Events.Change)
        Events.Change(index_);
}

// Lets callers raise Change without altering the text.
void TextBox::RaiseChange()
{
    if (Events.Change)
        Events.Change(index_);
}

// pushing_ makes OnWidgetTextChanged ignore the textChanged signal that setText or setPlainText
// emits. text_ keeps CRLF line ends, while QPlainTextEdit uses bare "\n", so they are converted on
// the way in. The line edit's caret goes to 0 so the start of the text is what shows.
void TextBox::PushTextToWidget()
{
    if (!widget_)
        return;
    pushing_ = true;
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data())) {
        le->setText(text_);
        le->setCursorPosition(0);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        QString shown = text_;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        pe->setPlainText(shown);
    }
    pushing_ = false;
}

// Runs on every edit the user makes. A multi-line box's text is converted back to CRLF, so "a\nb"
// typed in the widget is stored as "a\r\nb" and positions in text_ count each line break as two
// characters.
void TextBox::OnWidgetTextChanged()
{
    if (pushing_ || !widget_)
        return;
    QString now;
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data()))
        now = le->text();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data()))
        now = pe->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The files hold Windows-1252 only: what else was pasted, dropped or put
    // in by an input method is taken out again at once, as an amount box
    // keeps only numbers, so the box never shows what a file can't keep.
    const QString kept = KeepAnsi(now);
    // Characters KeepAnsi drops are removed from the widget at once and signalled with a beep. The
    // change continues with the filtered text.
    if (kept != now) {
        Beep();
        KeepOnlyAnsiInWidget(now, kept);
        now = kept;
    }
    // Catches a signal that leaves the text as stored, such as one from an edit whose added
    // characters were all filtered out, so no Change is raised.
    if (now == text_)
        return;
    text_ = now;
    if (Events.Change)
        Events.Change(index_);
}

// pushing_ is set because this runs inside OnWidgetTextChanged and setText would otherwise call it
// again. The caret is the number of kept characters before it: if KeepAnsi drops one of the three
// characters before a caret at 3, the caret lands at 2.
void TextBox::KeepOnlyAnsiInWidget(const QString& shown, const QString& kept)
{
    pushing_ = true;
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data())) {
        // The caret stays after the last character that was kept before it.
        const int caret = static_cast<int>(KeepAnsi(shown.left(le->cursorPosition())).size());
        le->setText(kept);
        le->setCursorPosition(caret);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        // Counted in the widget's own "\n" text, as is plain below, so the two positions agree.
        // The new position is clamped to plain's length.
        QString before = pe->toPlainText().left(pe->textCursor().position());
        const int caret = static_cast<int>(KeepAnsi(before).size());
        QString plain = kept;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        pe->setPlainText(plain);
        QTextCursor cursor = pe->textCursor();
        cursor.setPosition(std::min(caret, static_cast<int>(plain.size())));
        pe->setTextCursor(cursor);
    }
    pushing_ = false;
}

// multiLine_ and scrollBars_ are read only here, so they choose the widget kind and its vertical
// bar (bit 2 of scrollBars_) only when a widget is made. Tab types a tab rather than moving focus.
// The widget is each connection's context, so the lambdas stop being called once the widget is
// gone.
QWidget* TextBox::CreateWidget(QWidget* parent)
{
    if (multiLine_) {
        auto* pe = new QPlainTextEdit(parent);
        pe->setTabChangesFocus(false);
        pe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pe->setVerticalScrollBarPolicy(scrollBars_ & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        pe->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        pe->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QObject::connect(pe, &QPlainTextEdit::textChanged, pe, [this] { OnWidgetTextChanged(); });
        return pe;
    }
    // The native frame is off because BoxLineEdit draws its own border. Auto-fill paints the back
    // colour over the whole box.
    auto* le = new BoxLineEdit(parent);
    le->setFrame(false);
    le->setAutoFillBackground(true);
    QObject::connect(le, &QLineEdit::textChanged, le, [this] { OnWidgetTextChanged(); });
    return le;
}

// The line edit is assumed to be the BoxLineEdit made by CreateWidget. Alignment 1 is right, 2 is
// centred, and any other value is left. The text is pushed before the stored selection is placed,
// because the selection setters clamp to and position within that text.
void TextBox::ApplyAll()
{
    Control::ApplyAll();
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data())) {
        static_cast<BoxLineEdit*>(le)->SetBordered(borderStyle_ != 0);
        le->setReadOnly(locked_);
        le->setAlignment(alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
        le->setContentsMargins(0, 0, 0, 0);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        pe->setFrameShape(borderStyle_ != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
        pe->setReadOnly(locked_);
    }
    PushTextToWidget();
    SetSelStart(selStart_);
    SetSelLength(selLength_);
}

// Stored, and passed to whichever kind of widget exists now.
void TextBox::SetLocked(bool v)
{
    locked_ = v;
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data()))
        le->setReadOnly(v);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data()))
        pe->setReadOnly(v);
}

// Only stored; it decides the widget kind at the next CreateWidget.
void TextBox::SetMultiLine(bool v) { multiLine_ = v; }

// Only stored; it sets the vertical bar policy at the next CreateWidget.
void TextBox::SetScrollBars(int v) { scrollBars_ = v; }

// Gives the pixel width WrappedLines breaks lines at. It is never less than 1, so a narrow box
// still gets a positive layout width.
int TextBox::WrapWidthPixels() const
{
    if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        // The width the shown box lays its lines out at, once it has a size.
        if (pe->isVisible())
            return std::max(1, pe->viewport()->width() - 2 * static_cast<int>(pe->document()->documentMargin()));
    }
    // Before the box is shown: its width less the frame, the scroll bar and
    // the document's margins, as the shown box will have them.
    QStyle* style = QApplication::style();
    // The design width from twips, reduced by the style's frame on both sides when bordered and by
    // the scroll bar when bit 2 of scrollBars_ is set.
    int width = TwipsToPixelsX(props_.Width);
    if (borderStyle_ != 0)
        width -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (scrollBars_ & 2)
        width -= style->pixelMetric(QStyle::PM_ScrollBarExtent);
    constexpr int kDocumentMargin = 4;  // a new text document's margin
    return std::max(1, width - 2 * kDocumentMargin);
}

// A single-line box is one line holding the whole text. Otherwise each paragraph is laid out with
// QTextLayout in the box's font, at its wrap width and with the widget's wrap mode, so the lines
// match the shown box. "ab\r\n\r\ncd" splits into "ab", "" and "cd", and the empty paragraph stays
// as one empty line.
QStringList TextBox::WrappedLines() const
{
    if (!multiLine_)
        return {text_};
    const QFont font = props_.Font.ToQFont();
    const int width = WrapWidthPixels();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    QString text = text_;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

void TextBox::SetBorderStyle(int v)
{
    borderStyle_ = v;
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data()))
        static_cast<BoxLineEdit*>(le)->SetBordered(v != 0);
}

void TextBox::SetAlignment(int v)
{
    alignment_ = v;
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data()))
        le->setAlignment(v == 1 ? Qt::AlignRight : v == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

// Reads the live widget when there is one and falls back to the stored value. A line edit reports
// the selection start, or the caret when nothing is selected.
int TextBox::SelStart() const
{
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data()))
        return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
    if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        // Positions count CRLF as two characters, as the program's text does.
        const QTextCursor c = pe->textCursor();
        // Each block before the position stands for one "\n" that is two characters in text_.
        // Position 5 in block 1 of "abc\nd" becomes 6, the same place in "abc\r\nd".
        const int pos = c.selectionStart();
        return pos + pe->document()->findBlock(pos).blockNumber();
    }
    return selStart_;
}

// QTextCursor::selectedText writes each line break as one U+2029, so adding their count again
// gives the length with CRLF pairs.
int TextBox::SelLength() const
{
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data()))
        return le->selectedText().size();
    if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        const QTextCursor c = pe->textCursor();
        return c.selectedText().size() + c.selectedText().count(QChar::ParagraphSeparator);
    }
    return selLength_;
}

// Text, a NUL separator, then "start,length", so the numbers cannot run into the text.
QString TextBox::EditState() const
{
    return Text() + QChar(0) + QString::number(SelStart()) + QChar(',') + QString::number(SelLength());
}

// Taken from text_ using the CRLF-based positions from SelStart and SelLength.
QString TextBox::SelText() const
{
    const int s = SelStart();
    return text_.mid(s, SelLength());
}

// Clamped to 0 through the text length, and any selection collapses. For a multi-line box the CRLF
// pairs before the position are subtracted: 4 in "ab\r\ncd" becomes 3, before the "c" in "ab\ncd".
// The result is capped at characterCount() - 1 because that count includes the document's final
// paragraph separator.
void TextBox::SetSelStart(int v)
{
    v = std::clamp(v, 0, static_cast<int>(text_.size()));
    selStart_ = v;
    selLength_ = 0;
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data())) {
        le->deselect();
        le->setCursorPosition(v);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        QTextCursor c = pe->textCursor();
        const int docPos = v - text_.left(v).count(QStringLiteral("\r\n"));
        c.setPosition(std::min(docPos, pe->document()->characterCount() - 1));
        pe->setTextCursor(c);
    }
}

// Starts from the current SelStart, and the length is clamped so the selection ends at or before
// the text end: with 10 characters and a start of 7, a length of 5 becomes 3. Both ends are
// converted from CRLF positions, as in SetSelStart.
void TextBox::SetSelLength(int v)
{
    const int start = SelStart();
    v = std::clamp(v, 0, static_cast<int>(text_.size()) - start);
    selStart_ = start;
    selLength_ = v;
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data())) {
        if (v > 0)
            le->setSelection(start, v);
        else {
            le->deselect();
            le->setCursorPosition(start);
        }
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        QTextCursor c = pe->textCursor();
        const int docStart = start - text_.left(start).count(QStringLiteral("\r\n"));
        const int docEnd = start + v - text_.left(start + v).count(QStringLiteral("\r\n"));
        c.setPosition(docStart);
        c.setPosition(docEnd, QTextCursor::KeepAnchor);
        pe->setTextCursor(c);
    }
}

// Goes through SetText, so Change is raised when the text differs and the selection is reset. The
// caret is then put after the inserted text: "hello" with selection 1,3 and t = "X" gives "hXo"
// with the caret at 2.
void TextBox::SetSelText(const QString& t)
{
    const int s = SelStart();
    const int l = SelLength();
    QString now = text_;
    now.replace(s, l, t);
    SetText(now);
    SetSelStart(s + static_cast<int>(t.size()));
}

// A locked box or a key code below 32 does nothing. Otherwise the byte is turned into its
// character by AnsiChar and replaces the selection.
void TextBox::TypeReplacedChar(int keyAscii)
{
    if (locked_ || keyAscii < 32)
        return;
    const QString ch(AnsiChar(static_cast<unsigned char>(keyAscii)));
    SetSelText(ch);
}

// Keys that are not edit keys for this box's kind, single- or multi-line, are swallowed.
bool TextBox::SwallowsKey(const QKeyEvent* e) const
{
    return !IsEditBoxKey(e, multiLine_);
}

// Returns false, leaving the caret alone, when the box is locked or disabled. A multi-line
// position is turned from the widget's document position into a CRLF position, as in SelStart.
bool TextBox::PlaceDropCaret(const QPoint& pixelPos)
{
    if (locked_ || !props_.Enabled)
        return false;
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data())) {
        SetSelStart(le->cursorPositionAt(pixelPos));
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        const int docPos = pe->cursorForPosition(pixelPos).position();  // drops arrive at the viewport
        SetSelStart(docPos + pe->document()->findBlock(docPos).blockNumber());
    }
    return true;
}

// A source of another kind copies only the common Control properties. The text is copied, but the
// selection is not.
void TextBox::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* t = dynamic_cast<const TextBox*>(&source)) {
        text_ = t->text_;
        locked_ = t->locked_;
        multiLine_ = t->multiLine_;
        borderStyle_ = t->borderStyle_;
        alignment_ = t->alignment_;
        hideSelection_ = t->hideSelection_;
        scrollBars_ = t->scrollBars_;
    }
}

// ---------------------------------------------------------------- Label

Label::Label(Form* form, const QString& name, int index) : Control(form, name, index)
{
    // Labels are not tab stops by default.
    props_.ForeColor = vbButtonText;
    props_.TabStop = false;
}

// Zero margins and indent put the text at the widget's edge, so the design sizes match what is
// drawn.
QWidget* Label::CreateWidget(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setContentsMargins(0, 0, 0, 0);
    l->setMargin(0);
    l->setIndent(0);
    return l;
}

// With mnemonics on, "&&" shows one ampersand and a single "&" is dropped: "Save && &Quit" shows
// "Save & Quit", and a trailing lone "&" is dropped too.
void Label::ApplyText()
{
    auto* l = qobject_cast<QLabel*>(widget_.data());
    if (!l)
        return;
    QString shown = caption_;
    if (useMnemonic_) {
        // "&&" shows one ampersand; a single "&" marks a mnemonic and is not shown.
        QString out;
        for (int i = 0; i < shown.size(); ++i) {
            if (shown[i] == QLatin1Char('&')) {
                if (i + 1 < shown.size() && shown[i + 1] == QLatin1Char('&')) {
                    out += QLatin1Char('&');
                    ++i;
                }
                continue;
            }
            out += shown[i];
        }
        shown = out;
    }
    // The same text again repaints nothing.
    if (l->text() != shown)
        l->setText(shown);
}

void Label::ApplyLook()
{
    auto* l = qobject_cast<QLabel*>(widget_.data());
    if (!l)
        return;
    // Plain text so a caption is never read as rich text.
    l->setTextFormat(Qt::PlainText);
    ApplyText();
    l->setWordWrap(wordWrap_);
    // The text is always top-aligned; alignment 1 is right, 2 is centred, and anything else is
    // left.
    l->setAlignment((alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                    Qt::AlignTop);
    // A back style of 1 fills the background; any other value leaves the label transparent.
    l->setAutoFillBackground(backStyle_ == 1);
    const QFrame::Shape shape = borderStyle_ ? QFrame::Box : QFrame::NoFrame;
    if (l->frameShape() != shape)
        l->setFrameShape(shape);
}

void Label::ApplyAll()
{
    Control::ApplyAll();
    ApplyLook();
}

// Does nothing unless autoSize_ is set. A word-wrapped label keeps its width and only gets a new
// height. Otherwise the width is measured, and it is measured again only when the font or text
// changes or none has been measured (measuredWidth_ below 0).
void Label::Resize()
{
    if (!autoSize_)
        return;
    QString shown = caption_;
    if (useMnemonic_)
        shown.remove(QLatin1Char('&'));
    if (wordWrap_) {
        props_.Height = metrics_.HeightTwips(props_.Font, shown);
    } else {
        // The same text in the same font keeps its width.
        if (!(measuredFont_ == props_.Font) || shown != measuredText_ || measuredWidth_ < 0) {
            measuredWidth_ = metrics_.WidthTwips(props_.Font, shown);
            measuredFont_ = props_.Font;
            measuredText_ = shown;
        }
        props_.Width = measuredWidth_;
        props_.Height = metrics_.HeightTwips(props_.Font, shown);
    }
    // Whole pixels, as a label sized by the screen would be.
    props_.Width = PixelsToTwipsX(std::ceil(props_.Width / TwipsPerPixelX()));
    props_.Height = PixelsToTwipsY(std::ceil(props_.Height / TwipsPerPixelY()));
    ApplyGeometry();
}

// Resize runs before ApplyText and the Change event, so handlers see the new size. FitWrappedText
// is applied only to a label already shown on a top-level window. Change is raised only when the
// caption really differs.
void Label::SetCaption(const QString& c)
{
    const bool changed = c != caption_;
    caption_ = c;
    Resize();
    ApplyText();
    // A word-wrapped caption set on a shown window keeps all its lines.
    if (widget_ && widget_->isVisible() && form_ && form_->Kind() == kTopLevel)
        FitWrappedText(widget_.data());
    // A label's Change runs when its caption changes (a self-sizing label
    // has its new width by then).
    if (changed && Events.Change)
        Events.Change(Index());
}

// Turning AutoSize off keeps the current size.
void Label::SetAutoSize(bool v)
{
    autoSize_ = v;
    Resize();
}

void Label::SetBackStyle(int v) { backStyle_ = v; ApplyLook(); }
void Label::SetAlignment(int v) { alignment_ = v; ApplyLook(); }
// Word wrap and mnemonics change what is measured, so the label is resized before its look is
// applied.
void Label::SetWordWrap(bool v) { wordWrap_ = v; Resize(); ApplyLook(); }
void Label::SetUseMnemonic(bool v) { useMnemonic_ = v; Resize(); ApplyLook(); }
void Label::SetBorderStyle(int v) { borderStyle_ = v; ApplyLook(); }

// All label design properties, including the caption, are copied when the source is a Label.
void Label::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* l = dynamic_cast<const Label*>(&source)) {
        caption_ = l->caption_;
        autoSize_ = l->autoSize_;
        backStyle_ = l->backStyle_;
        alignment_ = l->alignment_;
        wordWrap_ = l->wordWrap_;
        useMnemonic_ = l->useMnemonic_;
        borderStyle_ = l->borderStyle_;
    }
}

// ---------------------------------------------------------------- Image

Image::Image(Form* form, const QString& name, int index) : Control(form, name, index) { props_.TabStop = false; }

// A translucent background lets what lies behind show around the picture.
QWidget* Image::CreateWidget(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// Stretch scales the pixmap to the label's size. An empty picture clears the pixmap.
void Image::ApplyPicture()
{
    auto* l = qobject_cast<QLabel*>(widget_.data());
    if (!l)
        return;
    l->setScaledContents(stretch_);
    l->setPixmap(picture_.IsEmpty() ? QPixmap() : QPixmap::fromImage(picture_.image));
}

void Image::ApplyAll()
{
    Control::ApplyAll();
    ApplyPicture();
}

// Without stretch, the control takes the picture's size in twips. An empty picture leaves the size
// as it is.
void Image::SetPicture(const vb::Picture& p)
{
    picture_ = p;
    if (!stretch_ && !p.IsEmpty()) {
        props_.Width = p.WidthTwips();
        props_.Height = p.HeightTwips();
        ApplyGeometry();
    }
    ApplyPicture();
}

// Only the scaling changes; the size stays as it is.
void Image::SetStretch(bool v)
{
    stretch_ = v;
    ApplyPicture();
}

void Image::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* i = dynamic_cast<const Image*>(&source)) {
        picture_ = i->picture_;
        stretch_ = i->stretch_;
    }
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Form* form, const QString& name, int index) : Control(form, name, index)
{
    props_.BackColor = vbButtonFace;
}

// Each paint draws the picture at the top left, then the Canvas image over it, then a one-pixel
// dark grey border when borderStyle_ is nonzero.
QWidget* PictureBox::CreateWidget(QWidget* parent)
{
    auto* w = new PaintedWidget(parent);
    w->setAutoFillBackground(true);
    w->painter = [this](QPainter& p) {
        if (!picture_.IsEmpty())
            p.drawImage(0, 0, picture_.image);
        if (!Canvas().isNull())
            p.drawImage(0, 0, Canvas());
        if (borderStyle_) {
            p.setPen(Qt::darkGray);
            p.drawRect(0, 0, widget_->width() - 1, widget_->height() - 1);
        }
    };
    return w;
}

void PictureBox::ApplyAll() { Control::ApplyAll(); }

// A change to the drawing surface only needs a repaint.
void PictureBox::SurfaceChanged() { Refresh(); }

// With AutoSize on and a picture loaded, the box becomes the picture's size plus one pixel on each
// side for the border, when it has one.
void PictureBox::SetPicture(const vb::Picture& p)
{
    picture_ = p;
    if (autoSize_ && !p.IsEmpty()) {
        props_.Width = p.WidthTwips() + (borderStyle_ ? 2 * TwipsPerPixelX() : 0);
        props_.Height = p.HeightTwips() + (borderStyle_ ? 2 * TwipsPerPixelY() : 0);
        ApplyGeometry();
    }
    Refresh();
}

// Turning AutoSize on sizes the box to the current picture right away; turning it off keeps the
// size.
void PictureBox::SetAutoSize(bool v)
{
    autoSize_ = v;
    if (v)
        SetPicture(picture_);
}

// The border is drawn in the paint callback, so only a repaint is needed.
void PictureBox::SetBorderStyle(int v)
{
    borderStyle_ = v;
    Refresh();
}

void PictureBox::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* p = dynamic_cast<const PictureBox*>(&source)) {
        picture_ = p->picture_;
        autoSize_ = p->autoSize_;
        borderStyle_ = p->borderStyle_;
    }
}

// ---------------------------------------------------------------- Line

Line::Line(Form* form, const QString& name, int index) : Control(form, name, index) { props_.TabStop = false; }

// The control's frame is the bounding box of the two ends plus one pixel, so a horizontal or
// vertical line still has a pixel of height or width. At 15 twips per pixel, (100,200) to
// (400,200) gives Left 100, Top 200, Width 315 and Height 15.
void Line::Reframe()
{
    props_.Left = std::min(x1_, x2_);
    props_.Top = std::min(y1_, y2_);
    props_.Width = std::abs(x2_ - x1_) + TwipsPerPixelX();
    props_.Height = std::abs(y2_ - y1_) + TwipsPerPixelY();
    ApplyGeometry();
    Refresh();
}

void Line::SetX1(double v) { x1_ = v; Reframe(); }
void Line::SetY1(double v) { y1_ = v; Reframe(); }
void Line::SetX2(double v) { x2_ = v; Reframe(); }
void Line::SetY2(double v) { y2_ = v; Reframe(); }
void Line::SetPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Reframe();
}
// Colour and width are read only when painting, so a repaint is enough.
void Line::SetBorderColor(long c) { borderColor_ = c; Refresh(); }
void Line::SetBorderWidth(int w) { borderWidth_ = w; Refresh(); }

// The widget ignores the mouse, so clicks reach whatever is beneath it. The end points are turned
// into pixels relative to the frame's Left and Top, as Reframe set them.
QWidget* Line::CreateWidget(QWidget* parent)
{
    auto* w = new PaintedWidget(parent);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->painter = [this](QPainter& p) {
        QPen pen(ToQColor(borderColor_));
        pen.setWidth(borderWidth_);
        p.setPen(pen);
        const double l = props_.Left, t = props_.Top;
        p.drawLine(QPointF((x1_ - l) / TwipsPerPixelX(), (y1_ - t) / TwipsPerPixelY()),
                   QPointF((x2_ - l) / TwipsPerPixelX(), (y2_ - t) / TwipsPerPixelY()));
    };
    return w;
}

// Runs after Control::ApplyAll and turns off any background fill it set, so only the line is
// drawn.
void Line::ApplyAll()
{
    Control::ApplyAll();
    widget_->setAutoFillBackground(false);
}

void Line::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* l = dynamic_cast<const Line*>(&source)) {
        x1_ = l->x1_;
        y1_ = l->y1_;
        x2_ = l->x2_;
        y2_ = l->y2_;
        borderColor_ = l->borderColor_;
        borderWidth_ = l->borderWidth_;
    }
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Form* form, const QString& name, int index) : Control(form, name, index) { props_.TabStop = false; }

// Style 0 draws no outline, 2 to 5 draw dashed or dotted patterns, and 1 or any other value draws
// a solid line. Only the rectangle outline is painted.
QWidget* Shape::CreateWidget(QWidget* parent)
{
    auto* w = new PaintedWidget(parent);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->painter = [this](QPainter& p) {
        QPen pen(ToQColor(borderColor_));
        pen.setWidth(borderWidth_);
        switch (borderStyle_) {
        case 0: pen.setStyle(Qt::NoPen); break;
        case 2: pen.setStyle(Qt::DashLine); break;
        case 3: pen.setStyle(Qt::DotLine); break;
        case 4: pen.setStyle(Qt::DashDotLine); break;
        case 5: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
        p.setPen(pen);
        p.drawRect(0, 0, widget_->width() - 1, widget_->height() - 1);
    };
    return w;
}

void Shape::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* s = dynamic_cast<const Shape*>(&source)) {
        borderStyle_ = s->borderStyle_;
        borderColor_ = s->borderColor_;
        borderWidth_ = s->borderWidth_;
    }
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form* form, const QString& name, int index) : Control(form, name, index) {}

// A press of the button reaches the program through DoClick as the Click event.
QWidget* CommandButton::CreateWidget(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    QObject::connect(b, &QPushButton::clicked, b, [this] { DoClick(); });
    return b;
}

// The stored caption and picture are applied to the button; the icon is shown at the image's own
// size. A back colour with the top bit set is left to the style, and only one without it becomes a
// style-sheet background.
void CommandButton::ApplyAll()
{
    Control::ApplyAll();
    auto* b = qobject_cast<QPushButton*>(widget_.data());
    b->setText(caption_);
    if (!picture_.IsEmpty()) {
        b->setIcon(QIcon(QPixmap::fromImage(picture_.image)));
        b->setIconSize(picture_.image.size());
    }
    if ((props_.BackColor & 0x80000000l) == 0)
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(ToQColor(props_.BackColor).name()));
}

// Gives a shown control and what it holds the room their captions need
// (form.cpp, where a window being shown does the same for all of its own).
void FitCaptionsWithin(QWidget* w, Form* form);

namespace {

// A caption set on a shown control widens it as one shown with its window
// is: into the free room beside it, never over a neighbour, and where that
// room is too small the caption takes a smaller font.
void GiveCaptionRoom(QWidget* w, Form* form)
{
    // Only a shown control is fitted here; a hidden one gets its room when its window is shown.
    if (w && w->isVisible())
        FitCaptionsWithin(w, form);
}


}  // namespace

void CommandButton::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* b = qobject_cast<QPushButton*>(widget_.data()))
        b->setText(c);
    GiveCaptionRoom(widget_.data(), form_);
}

// With a widget, the whole look is applied again through ApplyAll; without one, the picture is
// only stored.
void CommandButton::SetPicture(const vb::Picture& p)
{
    picture_ = p;
    if (widget_)
        ApplyAll();
}

// Raised with the element's index so a control array's handler can tell its elements apart.
void CommandButton::DoClick()
{
    if (Events.Click)
        Events.Click(index_);
}

void CommandButton::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* b = dynamic_cast<const CommandButton*>(&source)) {
        caption_ = b->caption_;
        picture_ = b->picture_;
    }
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form* form, const QString& name, int index) : Control(form, name, index) {}

// A user click sets the value to 1 or 0 from the new check state, and SetValue then raises Click.
QWidget* CheckBox::CreateWidget(QWidget* parent)
{
    auto* c = new QCheckBox(parent);
    QObject::connect(c, &QCheckBox::clicked, c, [this, c] { SetValue(c->isChecked() ? 1 : 0); });
    return c;
}

void CheckBox::ApplyAll()
{
    Control::ApplyAll();
    auto* c = qobject_cast<QCheckBox*>(widget_.data());
    c->setText(caption_);
    // Value 1 is checked, 2 is partly checked, and any other value is unchecked.
    c->setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* w = qobject_cast<QCheckBox*>(widget_.data()))
        w->setText(c);
    GiveCaptionRoom(widget_.data(), form_);
}

// An unchanged value raises nothing. Any change raises Click, whether the program or the user made
// it.
void CheckBox::SetValue(int v)
{
    if (v == value_)
        return;
    value_ = v;
    if (auto* c = qobject_cast<QCheckBox*>(widget_.data()))
        c->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (Events.Click)
        Events.Click(index_);
}

void CheckBox::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* c = dynamic_cast<const CheckBox*>(&source)) {
        caption_ = c->caption_;
        value_ = c->value_;
    }
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form* form, const QString& name, int index) : Control(form, name, index) {}

// Qt's own exclusive grouping is off, so SetValue alone unchecks the others. A click always sets
// the value to true, which also checks the button again if the click had just unchecked it.
QWidget* OptionButton::CreateWidget(QWidget* parent)
{
    auto* r = new QRadioButton(parent);
    r->setAutoExclusive(false);
    QObject::connect(r, &QRadioButton::clicked, r, [this] { SetValue(true); });
    return r;
}

void OptionButton::ApplyAll()
{
    Control::ApplyAll();
    auto* r = qobject_cast<QRadioButton*>(widget_.data());
    r->setText(caption_);
    r->setChecked(value_);
}

void OptionButton::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* r = qobject_cast<QRadioButton*>(widget_.data()))
        r->setText(c);
    GiveCaptionRoom(widget_.data(), form_);
}

// Setting true clears every other option button on the form that has the same container_; setting
// false changes only this one. Click is raised only when the button turns on from off.
void OptionButton::SetValue(bool v)
{
    const bool changed = v != value_;
    value_ = v;
    if (auto* r = qobject_cast<QRadioButton*>(widget_.data()))
        r->setChecked(v);
    if (v && form_) {
        for (Control* other : form_->Controls()) {
            auto* o = dynamic_cast<OptionButton*>(other);
            if (o && o != this && o->container_ == container_ && o->value_) {
                o->value_ = false;
                if (auto* r = qobject_cast<QRadioButton*>(o->widget_.data()))
                    r->setChecked(false);
            }
        }
    }
    if (v && changed && Events.Click)
        Events.Click(index_);
}

void OptionButton::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    // Only the caption is copied; the value is not.
    if (auto* o = dynamic_cast<const OptionButton*>(&source))
        caption_ = o->caption_;
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Form* form, const QString& name, int index) : Control(form, name, index) { props_.TabStop = false; }

QWidget* Frame::CreateWidget(QWidget* parent) { return new QGroupBox(parent); }

// The group box's title shows the stored caption.
void Frame::ApplyAll()
{
    Control::ApplyAll();
    qobject_cast<QGroupBox*>(widget_.data())->setTitle(caption_);
}

void Frame::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* g = qobject_cast<QGroupBox*>(widget_.data()))
        g->setTitle(c);
}

void Frame::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* f = dynamic_cast<const Frame*>(&source))
        caption_ = f->caption_;
}

// ---------------------------------------------------------------- VScrollBar

VScrollBar::VScrollBar(Form* form, const QString& name, int index) : Control(form, name, index) {}

// Values the user scrolls to go through SetValue. Changes made while syncing_ is set, which come
// from this code, are ignored.
QWidget* VScrollBar::CreateWidget(QWidget* parent)
{
    auto* s = new QScrollBar(Qt::Vertical, parent);
    QObject::connect(s, &QScrollBar::valueChanged, s, [this](int v) {
        if (!syncing_)
            SetValue(v);
    });
    return s;
}

void VScrollBar::ApplyAll()
{
    Control::ApplyAll();
    ApplyRange();
}

// Only the bar's own values: a changed step or range repaints the bar alone,
// an unchanged one nothing.
void VScrollBar::ApplyRange()
{
    auto* s = qobject_cast<QScrollBar*>(widget_.data());
    if (!s)
        return;
    // syncing_ stops the valueChanged signals from setRange clamping or from setValue from calling
    // SetValue. Qt gets the range low to high, and the bar is drawn inverted when Min is above
    // Max: Min 10 and Max 0 give the range 0 to 10, inverted, so 10 stays at the top.
    syncing_ = true;
    s->setRange(std::min(min_, max_), std::max(min_, max_));
    if (s->invertedAppearance() != (min_ > max_))
        s->setInvertedAppearance(min_ > max_);
    s->setSingleStep(small_);
    s->setPageStep(large_);
    s->setValue(value_);
    syncing_ = false;
}

// Each range setter returns early on an unchanged value, so nothing is applied again.
void VScrollBar::SetMin(int v)
{
    if (v == min_)
        return;
    min_ = v;
    ApplyRange();
}

void VScrollBar::SetMax(int v)
{
    if (v == max_)
        return;
    max_ = v;
    ApplyRange();
}

void VScrollBar::SetSmallChange(int v)
{
    if (v == small_)
        return;
    small_ = v;
    ApplyRange();
}

void VScrollBar::SetLargeChange(int v)
{
    if (v == large_)
        return;
    large_ = v;
    ApplyRange();
}

// A value outside the range in either order raises errInvalidPropertyValue, checked before the
// no-change test. Each real change raises Change, whether the program or the user made it.
void VScrollBar::SetValue(int v)
{
    if (v < std::min(min_, max_) || v > std::max(min_, max_))
        Raise(errInvalidPropertyValue);
    if (v == value_)
        return;
    value_ = v;
    if (auto* s = qobject_cast<QScrollBar*>(widget_.data())) {
        syncing_ = true;
        s->setValue(v);
        syncing_ = false;
    }
    if (Events.Change)
        Events.Change(index_);
}

void VScrollBar::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    // The range, value and both step sizes are copied, so a loaded element starts at the design
    // element's position.
    if (auto* s = dynamic_cast<const VScrollBar*>(&source)) {
        min_ = s->min_;
        max_ = s->max_;
        value_ = s->value_;
        small_ = s->small_;
        large_ = s->large_;
    }
}

}  // namespace vb
