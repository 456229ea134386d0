// The company information as the open proposal sees it: whether the firm's
// data was edited since the pages were last reset, so the next new proposal
// places page 6's remit-to box anew.
#pragma once

extern bool& gCompanyInfoChanged;
