// Choosing the X11 backend's way of handing over pixels for a window that repaints one small box a second.
#include "X11SharedMemory.h"

#include <QByteArray>

namespace selvarin {

// Shared memory pays off for large images. This window's steady repaint is the time box, once a second, and
// for that the shared-memory path costs more than it saves: measured side by side under Xvfb
// (window_start_benchmark, see README.md), the game woke three times a second with it and once without
// it, and spent about a fifth less CPU time while idle with the clock running, the X server no more. The
// backend reads only whether the variable is set, and a value the user set is left as it is.
void sendX11PixelsOverTheConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

} // namespace selvarin
