// Editing the page labels: the edit buffer that carries one label's values
// between the page, the label windows and the commit; picking labels for a
// group edit; and the commits that write an edit into the three label tables.
#pragma once

#include <QString>

// ---- The label edit buffer -------------------------------------------------------
extern double& gLabelNewLeft;  // twips
extern double& gLabelNewTop;   // twips
extern QString& gLabelCaption;
extern QString& gLabelFont;
extern double& gLabelSize;     // points
extern bool& gLabelBold;
extern long& gLabelColor;      // &H00BBGGRR
extern bool& gLabelItalic;
extern bool& gLabelUnderline;

// Which properties a group edit changed; the group commit applies only these.
extern bool& gLabelFontChanged;
extern bool& gLabelSizeChanged;
extern bool& gLabelBoldChanged;
extern bool& gLabelColorChanged;
extern bool& gLabelItalicChanged;
extern bool& gLabelUnderlineChanged;

// The Changed mark of the current label as the properties window found it;
// a cancelled single-label edit puts it back.
extern bool& gLabelChanged;

// A picked label: opaque on cyan. An unpicked one: transparent on button face.
constexpr long kPickedLabelColor = 0xFFFF00;
constexpr long kLabelButtonFace = static_cast<long>(static_cast<int>(0x8000000F));

// Copies the current label's look into its gLabelPropsSaved record (Changed
// and Listed untouched) and loads the nine buffer fields from it.
void LoadLabelEditBuffer();
// True when more than one label of pages 1 to 6 is picked.
bool MultipleLabelsSelected();
// Records every label of the current page in gLabelPropsSaved, loads the
// buffer with the font values all of them share (the reference is lbl(0) on
// page 1, lbl(1) elsewhere) and picks every label whose caption is not the
// currency symbol.
void SelectAllLabels();
// Puts the look of the picked labels (or of the current label) back from
// gLabelPropsSaved and unpicks them.
void UnselectLabels();
// Unpicks every label of the current page (the Label menu's DeSelect All).
void DeselectAllLabels();

// The single-label commit: the buffer into the three tables for `label` of
// the current page; the label unpicked; on page 6 the client copy follows.
void ApplyLabelProperties(int label);
// The commit of a dragged label (the caller has put the new place into the
// buffer and marked the records Changed).
void StoreMovedLabel(int label);
// The group commit: every picked label of the current page takes the flagged
// properties from the buffer and its saved values for the others.
void ApplyPropsToSelectedLabels();

// The drag commit of the page handlers: a label released at a place other
// than where the press found it.
void CommitMovedLabel(int label, double left, double top);
