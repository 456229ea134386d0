/*
 * Connects the main window's File and Edit menu items to the print, preview, text, Word export and
 * spell-check commands by setting each item's Click handler.
 */
#include "output/output_commands.h"

#include "shared/main_window_face.h"
#include "output/print_commands.h"
#include "output/print_preview.h"
#include "output/text_report.h"
#include "output/word_export.h"

void AttachOutputCommands(MainWindowFace& main)
{
    main.mnuFilePrintAll.Click = PrintAllPages;
    vb::Menu* pages[] = {&main.mnuFilePrintPage1, &main.mnuFilePrintPage2, &main.mnuFilePrintPage3, &main.mnuFilePrintPage4,
                         &main.mnuFilePrintPage5, &main.mnuFilePrintPage6, &main.mnuFilePrintPage6_1};
    // Numbers 1 to 7 follow the array's order, so the client's copy item passes 7, which
    // PrintPageNumber turns into "frmP6_1".
    for (int number = 1; number <= 7; ++number)
        pages[number - 1]->Click = [number] { PrintPageNumber(number); };
    main.mnuFilePrintPreview.Click = TogglePrintPreview;
    // Both items go to the toggle, which chooses by the button's caption.
    main.mnuFileResume.Click = TogglePrintPreview;
    main.mnuFileSaveAsText.Click = SaveProposalAsSimpleTextFile;
    main.mnuFileCopyProposal.Click = CopyProposalToMemory;
    main.mnuFileSaveToWord.Click = ExportProposalToWord;
    main.mnuEditSpellCheck.Click = SpellCheckAll;
}
