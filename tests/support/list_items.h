// The items of a list box or combo box, in order, as the user sees them.
#pragma once

#include <QStringList>

#include "platform/lists.h"

namespace testing_support {

inline QStringList ItemsOf(const vb::ListControl& list)
{
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i)
        items << list.List(i);
    return items;
}

}  // namespace testing_support
