#include "storage/layout_props.h"

#include "shared/state_reset.h"

#include "platform/errors.h"

TextPropsTable gTextProps;
TextPropsTable gFormatTextProps;
LabelPropsTable gLabelProps;
LabelPropsTable gFormatLabelProps;
LabelPropsTable gLabelPropsSaved;

void RaiseLayoutSubscript()
{
    vb::Raise(vb::errSubscriptOutOfRange);
}

void DimensionLayoutTables()
{
    gTextProps.Clear();
    gFormatTextProps.Clear();
    gLabelProps.Clear();
    gFormatLabelProps.Clear();
    gLabelPropsSaved.Clear();
}

void ResetLayoutPropsState()
{
    DimensionLayoutTables();
}

namespace {
const bool kResetLayoutPropsStateRegistered = RegisterStateReset(&ResetLayoutPropsState);
}  // namespace
