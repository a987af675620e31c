// Opening the game's window in the order the toolkit needs.
#include "FormStart.h"

#include "AccessibleInterfaces.h"
#include "Form1.h"
#include "LightFace.h"
#include "SpokenLanguage.h"

#include <QLocale>

namespace selvarin {

std::unique_ptr<Form1> openForm(Beeper &beeper, const TimeSource &time)
{
    useLightFace();
    installAccessibleInterfaces();
    useSpokenLanguage(QLocale());
    return std::make_unique<Form1>(beeper, time);
}

} // namespace selvarin
