// The warning beep as the toolkit sounds it.
#pragma once

#include "Beeper.h"

namespace selvarin {

class SystemBeeper : public Beeper {
public:
    void beep() override;
};

} // namespace selvarin
