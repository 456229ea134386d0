// Reading the current frequent terms file into the terms that complete words
// and into the terms window (storage/terms_file.h reads the file).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "shared/seam.h"

// What reading the terms needs of the terms window frmFUT. The window fills
// this in when the main window attaches it; while a piece is missing, that
// step is skipped (no window: reading still fills gTerms).
struct TermsWindowLink {
    MainWindowSeam<bool()> isOpen{"gTermsWindow.isOpen"};                      // the window is loaded (gFUTOpen)
    MainWindowSeam<void(const QString&)> setCaption{"gTermsWindow.setCaption"};    // caption; loads the window when not loaded
    MainWindowSeam<void()> enableFileMenu{"gTermsWindow.enableFileMenu"};              // its File menu
    MainWindowSeam<QStringList()> listItems{"gTermsWindow.listItems"};            // the items of lstFUT in list order
    MainWindowSeam<void(const QStringList&)> fillList{"gTermsWindow.fillList"};  // empties lstFUT and adds these
    bool operator==(const TermsWindowLink&) const = default;
};
extern TermsWindowLink& gTermsWindow;

// Reads gFUTFile of the proposals folder into gTerms (creating it empty when
// missing, PrepareTermsFile), captions the terms window before the read and
// refills its list when it is open. A case change not yet written is
// dropped. Errors are reported as "ReadFrequentlyUsedTerms"; what was done
// before the error stays (a failed read leaves the caption naming gFUTFile).
void ReadFrequentlyUsedTerms();

// Reads the current terms file again when the terms window is open and shows
// another file's terms: the window always shows the file its commands act on,
// whatever made another file current (a new proposal, an open, a reading of
// the preferences).
void FollowCurrentTermsFile();
