#include "shared/main_window_bars.h"

#include "platform/errors.h"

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
