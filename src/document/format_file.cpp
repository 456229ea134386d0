#include "document/format_file.h"
#include "platform/program_state.h"

#include "document/preference_reread.h"
#include "shared/core_state.h"
#include "shared/error_report.h"
#include "shared/main_menu.h"
#include "shared/document_state.h"
#include "pages/frmP1.h"
#include "shared/page_data.h"
#include "pages/page_window.h"
#include "pages/text_font.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/vbstrings.h"
#include "document/collect_features.h"
#include "document/file_name_prompts.h"
#include "document/save_consent.h"
#include "storage/file_names.h"
#include "storage/layout_file_io.h"
#include "storage/layout_lines.h"
#include "document/layout_pages.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct FormatFileState {
    QString formatFile{};
    QString formatOnViewFolder{};
    QString formatOnViewFile{};
    // The format on view's file as it was read or last written here.
    vb::FileStamp formatOnViewStamp{};
    bool saveFormatAs = false;
    bool saveFormatAsDefault = false;
    bool formatLogoSet = false;
    bool logoChanged = false;
    bool operator==(const FormatFileState&) const = default;
};
FormatFileState& TheFormatFileState() { return vb::ProgramState<FormatFileState>(); }

}  // namespace

QString& gFormatFile = TheFormatFileState().formatFile;
QString& gFormatOnViewFolder = TheFormatFileState().formatOnViewFolder;
QString& gFormatOnViewFile = TheFormatFileState().formatOnViewFile;
bool& gSaveFormatAs = TheFormatFileState().saveFormatAs;
bool& gSaveFormatAsDefault = TheFormatFileState().saveFormatAsDefault;
bool& gFormatLogoSet = TheFormatFileState().formatLogoSet;
bool& gLogoChanged = TheFormatFileState().logoChanged;


QString FormatCaption()
{
    return QStringLiteral("Ambrovel - Format File = ") + gFormatFile;
}

void TakeFormatFile(const QString& folder, const QString& name)
{
    gFormatFolder = folder;
    gFormatFile = name;
    gFormatOnViewFolder = folder;
    gFormatOnViewFile = name;
}

bool FormatOnViewIsCurrent()
{
    return !gFormatOnViewFile.isEmpty() && gFormatOnViewFile == gFormatFile;
}

void ForgetFormatOnView()
{
    gFormatOnViewFolder.clear();
    gFormatOnViewFile.clear();
    TheFormatFileState().formatOnViewStamp = {};
}

namespace {

const QString kFormatExtension = QStringLiteral(".fmt");
constexpr int kDefaultFormatPrefLine = 19;

void ShowFormatCaption()
{
    if (vb::Form* main = vb::MdiParent())
        main->SetCaption(FormatCaption());
}

void AddFormatLine(const QString& line)
{
    gFormatLines.append(line);
    gFormatLineLast = static_cast<int>(gFormatLines.size()) - 1;
}

// Where a format not yet written goes: gFormatFolder, which a reading of the
// preferences sets to the proposals folder.
QString NewFormatFolder()
{
    return gFormatFolder.isEmpty() ? gProposalsFolder : gFormatFolder;
}

// Whether the save may write `fileName` into `folder`: a file of that name
// (in any letter case) that is not the format on view is replaced only after
// a Yes.
bool MayWriteFormatFile(const QString& folder, const QString& fileName)
{
    bool mayWrite = false;
    RunReported(QStringLiteral("SaveFileFormat"), [&] {
        mayWrite = !LayoutFileExists(folder, fileName) || AskToReplaceFileOnRecord(folder, fileName);
    });
    return mayWrite;
}

// The folder and name the save writes to, and the file there as the user
// saw it: the format on view's as it was read, another as it stood before
// the user was asked whether to replace it (a change while the question is
// open is asked about again when the file is written). False when nothing
// is to be written (no name given, a name refused, a replace declined).
bool ChooseFormatTarget(QString& folder, QString& name, FileStampAsRead& asSeen)
{
    if (!gFormatFile.isEmpty() && !gSaveFormatAs) {
        if (FormatOnViewIsCurrent()) {
            folder = gFormatOnViewFolder;
            name = gFormatOnViewFile;
            asSeen = {folder + name, TheFormatFileState().formatOnViewStamp};
            return true;
        }
        folder = NewFormatFolder();
        name = gFormatFile;
        asSeen = FileStampNow(folder + name);
        return MayWriteFormatFile(folder, name);
    }
    const QString answer =
        vb::Trim(vb::InputBox(QStringLiteral("Please input the File Name below."), QStringLiteral("Saving File As...")));
    if (answer.isEmpty()) {
        vb::MsgBox(QStringLiteral("No name entered. File not saved."));
        return false;
    }
    name = answer + kFormatExtension;
    if (IllegalFileName(name))
        return false;
    folder = NewFormatFolder();
    asSeen = FileStampNow(folder + name);
    if (!MayWriteFormatFile(folder, name))
        return false;
    gFormatFile = name;
    return true;
}

// Records the file just written as the default format in the preferences.
void RecordDefaultFormat(const QString& path)
{
    gDefaultFormatFile = path;
    if (gPrefs.size() > kDefaultFormatPrefLine) {
        gPrefs[kDefaultFormatPrefLine] = QStringLiteral("Default File Format:") + LayoutText(gDefaultFormatFile);
        SavePreferencesKeepingProposalLook();
    }
}

}  // namespace

bool SaveFileFormat()
{
    bool written = false;
    QString folder;
    QString name;
    FileStampAsRead asSeen;
    const QString formatBefore = gFormatFile;
    if (ChooseFormatTarget(folder, name, asSeen)) {
        SaveTextBoxFeatures();
        AssignFormatPropChanges();
        RunReported(QStringLiteral("SaveFileFormat"), [&] {
            if (gFormatFolder.isEmpty())
                gFormatFolder = gProposalsFolder;
            // Another computer's save of the file since it was read (or
            // since the user was asked to replace it) is asked about first.
            const QString path = folder + name;
            if (!ReplaceFileAsRead(&asSeen, ReplaceQuestion::FileChangedElsewhere, folder, name,
                                   [&] { return path; },
                                   [&] { WriteLayoutFile(folder, name, gFormatLines.mid(0, gFormatLineLast + 1)); })) {
                gFormatFile = formatBefore;
                return;
            }
            written = true;
            gFormatOnViewFolder = folder;
            gFormatOnViewFile = name;
            TheFormatFileState().formatOnViewStamp = asSeen.stamp;
            gFormatOpen = true;
            ShowFormatCaption();
            if (gSaveFormatAsDefault)
                RecordDefaultFormat(folder + name);
        });
    }
    gSaveFormatAs = false;
    gSaveFormatAsDefault = false;
    return written;
}

void AssignFormatPropChanges()
{
    RunReported(QStringLiteral("AssignFormatPropChanges"), [] {
        for (int page = 0; page <= 4; ++page) {
            PageWindow& window = PageWindowOf(page);
            const int last = LayoutLastArea(page);
            for (int area = 0; area <= last; ++area) {
                const vb::TextBox& box = window.txt(area);
                const QString text = box.Text();
                if (!text.isEmpty() && !IsAmountTag(box.Tag()))
                    gFormatTextProps(page, area).Text = text;
            }
        }
        BuildFormatLines();
    });
    gFormatLineLast = static_cast<int>(gFormatLines.size()) - 1;
}

void BuildFormatLines()
{
    ClearFormatLines();
    for (int page = 0; page <= 4; ++page) {
        for (int area = 0; area <= kLayoutLastArea; ++area) {
            const TextAreaProps& rec = gFormatTextProps(page, area);
            if (rec.FontBold)
                AddFormatLine(BoldAreaLine(page, area));
            if (!rec.Text.isEmpty())
                AddFormatLine(AreaTextLine(page, area, rec.Text));
            if (rec.TaxExempt)
                AddFormatLine(TaxExemptLine(page, area));
        }
    }
    ForEachQtyRow(gFormatTextProps, [](int page, int area, const TextAreaProps& rec) {
        AddFormatLine(FormatQtyLine(page, area, rec.QtyValue, rec.AmtValue));
    });
    ForEachChangedLabel(gFormatLabelProps,
                        [](int page, int label, const LabelProps& rec) { AddFormatLine(LabelLine(page, label, rec)); });
    if (!gFormatLogoFile.isEmpty())
        AddFormatLine(LogoLine(gFormatLogoFile, gFormatLogoLeft, gFormatLogoTop));
    if (!gFontName.isEmpty() && gFontSize != 0)
        AddFormatLine(TextFontLine(gFontName, gFontSize, gFontColor, gFontItalic));
}

// ---- Opening -------------------------------------------------------------------

void OpenFormatFile()
{
    // Each new proposal lays the format on view over the pages again from its
    // own file, wherever a reading of the preferences has sent gFormatFolder.
    if (!FormatOnViewIsCurrent())
        TakeFormatFile(gFormatFolder, gFormatFile);
    const QString path = gFormatOnViewFolder + gFormatOnViewFile;
    ClearFormatLines();
    gFormatTextProps.Clear();
    // Noted before it is read: a save asks before it replaces a change made
    // since, on another computer.
    TheFormatFileState().formatOnViewStamp = vb::StampOf(path);
    RunReported(path + QStringLiteral(":OpenFormatFile"), [&] {
        gFormatLines = ReadLayoutFile(path);
        gFormatLineLast = static_cast<int>(gFormatLines.size()) - 1;
        if (gFormatLineLast == -1)
            return;
        gFormatOpen = true;
        ShowFormatCaption();
        ParseFormatFile();
        ApplyFormatBold();
    });
}

namespace {

// A stored path may use either separator.
bool HoldsFolder(const QString& path)
{
    return path.contains(u'/') || path.contains(u'\\');
}

void ApplyFormatAreaLine(int page, const QString& line)
{
    const int area = CheckedLayoutLineIndex(line, LastListedArea(page));
    const AreaLineValues v = ParseAreaLine(line);
    PageWindow& window = PageWindowOf(page);
    TextAreaProps& rec = gFormatTextProps(page, area);
    switch (v.key) {
    case AreaLineValues::FontBold:
        if (v.value) {
            window.txt(area).SetFontBold(true);
            rec.FontBold = true;
        }
        break;
    case AreaLineValues::Text:
        if (!v.text.isEmpty()) {
            window.txt(area).SetText(v.text);
            rec.Text = v.text;
        }
        if (!gOverwriteFormatText)
            rec.FixedByFormat = true;
        break;
    case AreaLineValues::TaxExempt:
        if (v.value) {
            vb::Image& mark = window.imgNoTax(area);
            mark.SetVisible(true);
            mark.SetTag(QString());
            rec.TaxExempt = true;
        }
        break;
    }
}

void ApplyFormatQtyLine(int page, const QString& line)
{
    const int area = LayoutLineIndex(line);
    if (!IsQtyRow(page, area))
        vb::Raise(vb::errSubscriptOutOfRange);
    const QtyLineValues v = ParseLongQtyLine(line);
    EnsurePageColumns(page);
    ShowRowColumns(page, area, v.qtyBox);
    if (v.qtyBox) {
        const RowColumns columns = PageRowColumns(page);
        (*columns.txtQty)(area).SetText(v.qty);
        (*columns.txtAmt)(area).SetText(v.amt);
    }
    TextAreaProps& rec = gFormatTextProps(page, area);
    rec.QtyBox = v.qtyBox;
    rec.QtyValue = v.qty;
    rec.AmtValue = v.amt;
}

void ApplyFormatLabel(int page, int label, const LabelLineValues& v)
{
    LabelProps look = LabelLookFromLine(page, label, v);
    ApplyLabelLook(page, label, look);
    gLabelPropsSaved(page, label) = look;
    look.Changed = true;
    look.Listed = false;
    gFormatLabelProps(page, label) = look;
}

void ApplyFormatLogo(const QString& line)
{
    const LogoLineValues v = ParseLogoLine(line);
    QString path = v.path;
    if (!HoldsFolder(path) && LayoutFileExists(gProgramFolder, path))
        path = gProgramFolder + path;
    // The line names the format's logo whether or not its picture can be
    // read now: the next format save keeps it, and the layout counts as changed.
    gFormatLogoFile = path;
    gFormatLogoLeft = v.left;
    gFormatLogoTop = v.top;
    gFormatLogoSet = true;
    gLogoChanged = true;
    // Passed over: a picture that can't be read leaves the logo box as it
    // is; the format goes on with its next line.
    QString local = path;
    local.replace(u'\\', u'/');
    vb::Try([&] {
        const vb::Picture picture = vb::LoadPicture(local);
        frmP1& p1 = vb::Instance<frmP1>();
        p1.pic.SetPicture(picture);
        p1.pic.Move(v.left, v.top);
    });
}

}  // namespace

void ParseFormatFile()
{
    gSuppressPageEvents = true;
    for (int i = 0; i <= gFormatLineLast && i < gFormatLines.size(); ++i) {
        const QString& line = gFormatLines.at(i);
        if (line.isEmpty())
            break;
        const QString kind = LayoutLineKind(line);
        const int page = LayoutLinePage(line);
        // No writer makes a line of no page or of an unknown kind; such a
        // line is passed over.
        if (kind.isEmpty() || (kind != QStringLiteral("UDP") && page < 0))
            continue;
        // Passed over: page 1 without its columns still takes the line's
        // other settings.
        if (page == 0)
            vb::Try([] { EnsurePageColumns(0); });
        bool endParse = false;
        // A format applies as much of itself as it can: a line that can't be
        // applied (an area or label the page does not have, a value that does
        // not convert) is skipped without a word and the lines after it still
        // apply; what the format gave shows on the pages.
        vb::Try([&] {
            if (kind == QStringLiteral("txt")) {
                ApplyFormatAreaLine(page, line);
            } else if (kind == QStringLiteral("txq")) {
                ApplyFormatQtyLine(page, line);
            } else if (kind == QStringLiteral("lbl")) {
                const int label = CheckedLayoutLineIndex(line, LayoutLastLabel(page));
                LabelLineValues v;
                const bool parsed = vb::TryCatch([&] { v = ParseLabelLine(line); },
                                                 [&] { endParse = vb::Err().Number == kLayoutLineCut; });
                if (parsed)
                    ApplyFormatLabel(page, label, v);
            } else if (kind == QStringLiteral("pic")) {
                if (page == 0)
                    ApplyFormatLogo(line);
            } else if (kind == QStringLiteral("UDP")) {
                ApplyTextFontLine(line);
            }
        });
        // A label line cut short ends the parse: what follows it is not applied.
        if (endParse)
            break;
    }
    gSuppressPageEvents = false;
}

void ApplyFormatBold()
{
    for (int page = 0; page <= 4; ++page) {
        PageWindow& window = PageWindowOf(page);
        const int last = LayoutLastArea(page);
        for (int area = 0; area <= last; ++area) {
            if (gFormatTextProps(page, area).FontBold)
                window.txt(area).SetFontBold(true);
        }
    }
}
