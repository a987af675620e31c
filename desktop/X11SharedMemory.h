// How the X11 backend hands the window's pixels to the display server.
#pragma once

namespace selvarin {

// Unless the user has set QT_XCB_NO_MITSHM, has the X11 backend send the window's pixels over its
// connection instead of through MIT-SHM shared memory. Call it before the application object is made.
void sendX11PixelsOverTheConnection();

} // namespace selvarin
