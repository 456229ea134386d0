/*
 * Maps page-button index 0 to 6 to its picture pair, and lays the status labels out left to right,
 * each kept clear of a wider one before it.
 */
#include "shared/main_window_bars.h"

#include "platform/errors.h"

#include <algorithm>
#include <iterator>

vb::ControlArray<vb::Image>& MainWindowBars::PageButtonPictures(int index)
{
    switch (index) {
    case 0: return imgP1;
    case 1: return imgP2;
    case 2: return imgP3;
    case 3: return imgP4;
    case 4: return imgP5;
    case 5: return imgP6;
    case 6: return imgP6_1;
    default: vb::Raise(vb::errSubscriptOutOfRange);
    }
}

void MainWindowBars::ArrangeStatusLabels()
{
    constexpr double kGap = 240;
    vb::Label* const status[] = {&lblTotal, &lblTextNum, &lblCurPos, &lblTextPos, &lblHighestPage, &lblPrinted};
    double right = 0;
    for (size_t i = 0; i < std::size(status); ++i) {
        vb::Label& label = *status[i];
        // For example, lblTotal at 60 and 3500 wide makes right 3800, which moves lblTextNum from
        // 3360 to 3800. An empty caption adds no width.
        const double left = std::max(kStatusLabelLeft[i], right);
        if (label.Left() != left)
            label.SetLeft(left);
        if (!label.Caption().isEmpty())
            right = left + label.Width() + kGap;
    }
}
