// Importing address lists from the clipboard: the batch the import panel
// parses, and the batch bar that saves or skips its records one by one.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "addressbook/batch_state.h"

// The clipboard's text as the plain lists are cut. Programs on this platform
// end lines with a lone LF, and a list pasted together from several files
// may mix both: every lone LF is made CR LF, the line break of the lists.
QString ImportText(const QString& clipboard);

// The records and fields of a list of type 0 (fields on lines, records
// separated by a blank line), 1 (commas) or 2 (tabs), as cut from `text`.
// `tooLarge` is set (and nothing returned) when the list passes the limits.
std::vector<QStringList> SplitBatchList(const QString& text, int listType, bool& tooLarge);

void ParseBatchData();
void ShowBatchResults();
// The record box that shows import category `category`.
int CategoryBox(int category);
