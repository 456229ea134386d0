// The Help, Support and Feedback menus: the program's own help pages, the
// maker's web pages, the version and the error log.
#pragma once

#include <QString>

class frmMain;

void AttachHelpCommands(frmMain& main);

// The maker's web host, read from "WebHost.txt" beside the executable (one
// line, shipped empty): "" when there is none or it is not an http or https
// address, and then the web commands open nothing.
QString MakerWebHost();

// The address of a page of the maker's site ("faq.htm"...); "" without a host.
QString MakerPageAddress(const QString& pageFile);

// The four lines of Get Software Version.
QString SoftwareVersionText();
