// The proposal's property file ("<base name>.qpf", beside the proposal): the
// layout changes the user made on that proposal (bold areas, quantity rows,
// changed labels, the common text font), written when the proposal is saved
// with a layout change pending and laid over the pages when it is opened.
//
// The property file is the file named exactly LayoutFileName() of
// document/proposal_on_view.h (the base name of the proposal on view followed
// by ".qpf"), letter case included: the reader reads only that file, the save
// writes only that file and keeps only that file to put back. A file whose name differs only in
// letter case ("jane smith.qpf" beside "Jane Smith.qef") is not read; the
// save that writes the layout removes it once the new pair is in place only
// when it stands in for this one (no proposal "jane smith.qef" owns it).
//
// A backup copy being viewed shares the property file of the proposal it
// was made from, in the proposals folder: it is read from there and a save
// of the copy writes it there.
#pragma once

#include <QByteArray>
#include <QString>

// Builds gPropLines from gTextProps, gLabelProps and the common text font:
// bold lines, quantity lines (clearing QtyPending), label lines (setting
// Listed), the font line last; then clears Changed of every text area of
// pages 1 to 5. Errors are reported as "AssignPropChanges".
void AssignPropChanges();

// The property file's bytes as the proposal's save writes them now (with
// its proposal file, WritePairFiles of storage/proposal_pair.h): lines 0 to
// gPropLineLast, each followed by CR LF; no line gives an empty file.
QByteArray PropertyFileBytes();

// Reads the property file of the displayed proposal into gPropLines (the one
// OpenEventFile kept, when it is this file) and applies it with
// ParsePropertyFile. A missing file (or one whose name
// differs in letter case, or a hidden one) is no error: nothing is applied.
void ReadFileProperties();

// Reads the property file `folder` + `name` now, keeping it for the
// ReadFileProperties that follows: OpenEventFile reads it under the proposal
// file's lock, so that the pair always comes from one save. An error of the
// read is kept too, and reported by ReadFileProperties.
void KeepPropertyFileRead(const QString& folder, const QString& name);
// Drops a kept read (an open that fails before its read keeps nothing).
void ForgetPropertyFileRead();

// Applies gPropLines (0 to gPropLineLast) to the pages, gTextProps,
// gLabelProps and gLabelPropsSaved, up to the first empty line; then takes
// page 1's subtitle from gLabelProps(0, 33) when it holds a caption. A line
// that cannot be applied is reported under "<base name>.qpf:ParsePropertyFile"
// and skipped; lines of no page or no known kind are ignored.
void ParsePropertyFile();

// Its name and folder: LayoutFileName() and LayoutFileFolder() of
// document/proposal_on_view.h.
