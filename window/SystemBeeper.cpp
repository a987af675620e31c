// The toolkit's warning beep.
#include "SystemBeeper.h"

#include <QApplication>

namespace selvarin {

void SystemBeeper::beep() { QApplication::beep(); }

} // namespace selvarin
