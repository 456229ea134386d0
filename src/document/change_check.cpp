/*
 * Decides whether the proposal on display holds unsaved work by scanning the global page and
 * layout tables; the first difference found returns true. Page texts are compared with their saved
 * twins after trimming, the client's name exactly. Layout changes count through the Changed and
 * QtyPending flags of pages 0 to 4 and through label flags of pages 0 to 5. FormatHasChanges
 * writes the proposal's bold into the format table before it scans, so it changes state.
 */
#include "document/change_check.h"

#include "shared/page_data.h"
#include "platform/dialogs.h"
#include "platform/vbstrings.h"
#include "document/format_file.h"
#include "storage/layout_props.h"
#include "shared/proposal_state.h"

bool ProposalTextChanged()
{
    for (int page = 0; page <= 5; ++page) {
        const std::span<QString> texts = PageTexts(page);
        const std::span<QString> saved = PageSavedTexts(page);
        // The saved span is indexed by the current text's positions, so it must hold at least as
        // many entries.
        for (size_t i = 0; i < texts.size(); ++i) {
            if (vb::Trim(texts[i]) != vb::Trim(saved[i])) return true;
        }
    }
    return false;
}

bool ClientNameChanged() { return gPage1Texts[2] != gPage1SavedTexts[2]; }

bool ProposalPropsChanged()
{
    // Text areas are scanned on pages 0 to 4 only; labels below also cover page 5.
    for (int page = 0; page <= 4; ++page) {
        for (int area = 0; area <= kLayoutLastArea; ++area) {
            if (gTextProps(page, area).Changed) return true;
        }
    }
    for (int page = 0; page <= 4; ++page) {
        for (int area = 0; area <= kLayoutLastArea; ++area) {
            if (gTextProps(page, area).QtyPending) return true;
        }
    }
    for (int page = 0; page <= 5; ++page) {
        for (int label = 0; label <= kLayoutLastLabel; ++label) {
            const LabelProps& p = gLabelProps(page, label);
            // A changed label no longer counts once it is Listed.
            if (p.Changed && !p.Listed) return true;
        }
    }
    return false;
}

bool FormatHasChanges()
{
    // A changed logo alone is enough.
    if (gLogoChanged) return true;
    // The format carries the proposal's current bold rows.
    for (int page = 0; page <= 4; ++page) {
        for (int area = 0; area <= kLayoutLastArea; ++area)
            gFormatTextProps(page, area).FontBold = gTextProps(page, area).FontBold;
    }
    for (int page = 0; page <= 4; ++page) {
        for (int area = 0; area <= kLayoutLastArea; ++area) {
            if (gFormatTextProps(page, area).FontBold) return true;
        }
    }
    for (int page = 0; page <= 4; ++page) {
        for (int area = 0; area <= kLayoutLastArea; ++area) {
            // Any non-empty format text counts, whatever its value.
            if (!gFormatTextProps(page, area).Text.isEmpty()) return true;
        }
    }
    for (int page = 0; page <= 4; ++page) {
        for (int area = 0; area <= kLayoutLastArea; ++area) {
            if (gFormatTextProps(page, area).QtyPending) return true;
        }
    }
    for (int page = 0; page <= 5; ++page) {
        for (int label = 0; label <= kLayoutLastLabel; ++label) {
            const LabelProps& p = gFormatLabelProps(page, label);
            if (p.Changed && !p.Listed) return true;
        }
    }
    return false;
}
