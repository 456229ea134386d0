// What a record's boxes may hold before the record store writes them: the
// book's fields are fixed-width Windows-1252 text, one line each but Notes.
#pragma once

#include <QString>

// The text box `box` keeps of `text`: a line break or a tab becomes one
// blank (in Notes a line break stays, as CR LF), any other control
// character goes. Such characters come in only by pasting or importing;
// stored, they would split the record's fields in every program that shows
// them.
QString StorableBoxText(int box, const QString& text);

// Checks the record on view before it is saved: every box's text must fit
// its field and hold only characters the book can store. When one does not,
// says which boxes and why, puts the focus in the first of them and returns
// false: nothing is written and the user corrects the record (or, in an
// import, skips it). A record without a name passes: the store refuses it
// with its own message.
bool RecordFitsTheBook();
