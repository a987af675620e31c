// Opening the game's window in the order the toolkit needs.
#include "FormStart.h"

#include "AccessibleInterfaces.h"
#include "Form1.h"
#include "LightFace.h"

namespace selvarin {

std::unique_ptr<Form1> openForm(Beeper &beeper, const TimeSource &time)
{
    useLightFace();
    installAccessibleInterfaces();
    return std::make_unique<Form1>(beeper, time);
}

} // namespace selvarin
