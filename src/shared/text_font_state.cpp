#include "shared/text_font_state.h"
#include "platform/program_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct TextFontState {
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10;
    long fontColor = 0;
    bool fontItalic = false;
    bool fontUpdate = false;
    bool operator==(const TextFontState&) const = default;
};
TextFontState& TheTextFontState() { return vb::ProgramState<TextFontState>(); }

}  // namespace

QString& gFontName = TheTextFontState().fontName;
double& gFontSize = TheTextFontState().fontSize;
long& gFontColor = TheTextFontState().fontColor;
bool& gFontItalic = TheTextFontState().fontItalic;
bool& gFontUpdate = TheTextFontState().fontUpdate;
