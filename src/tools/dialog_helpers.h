// Small helpers the tool dialogs share; the layout ones live in the layer.
#pragma once

#include "platform/form_layout.h"

using vb::SetInnerSize;
using vb::ShowDesignedControls;
