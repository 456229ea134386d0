/*
 * Switches the shown page between print preview and editing, choosing by the preview button's
 * caption. Entering draws the page onto itself through PrintTheForm, which hides each drawn
 * control. Resuming restores each control's remembered visibility.
 */
#include "output/print_preview.h"

#include "shared/error_report.h"
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "output/page_renderer.h"
#include "shared/page_data.h"
#include "pages/page_window.h"

void TogglePrintPreview()
{
    MainWindowFace& main = MainWindow();
    const QString caption = main.cmdPreview.Caption();
    if (caption == QStringLiteral("Print Preview")) {
        main.cmdPreview.SetCaption(QStringLiteral("Resume Editing"));
        main.mnuFilePrintPreview.SetEnabled(false);
        main.mnuFileResume.SetEnabled(true);
        PageWindow* shown = main.ActiveForm();
        // The caption and menu items have already switched, so the next toggle resumes even when
        // nothing was drawn.
        if (!shown || !PageWindowNamed(shown->Name()))
            return;
        gPrintFormName = shown->Name();
        PageWindow* page = nullptr;
        PrintTheForm(*shown, page);
    } else if (caption == QStringLiteral("Resume Editing")) {
        main.cmdPreview.SetCaption(QStringLiteral("Print Preview"));
        main.mnuFilePrintPreview.SetEnabled(true);
        main.mnuFileResume.SetEnabled(false);
        ResumeEditing(main.ActiveForm());
    }
}

void ResumeEditing(PageWindow*)
{
    RunReported(QStringLiteral("ResumeEditing"), [] {
        PageWindow* page = MainWindow().ActiveForm();
        if (!page)
            return;
        page->Hide();
        page->Cls();
        for (vb::Control* c : page->Controls())
            if (c->Tag() != kHideTag)
                c->SetVisible(VisibleBeforePreview(page, c));
        // Drawing records visibility with try_emplace, so the old record must go or a later
        // preview would keep stale values.
        ForgetPreview(page);
        page->Show();
        page->SetFocus();
    });
}
