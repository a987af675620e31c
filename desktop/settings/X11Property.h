// Reading the X server's window properties over the toolkit's own connection to it.
#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace selvarin {

// The toolkit's own connection to the X server; null on any other backend, or before the QApplication.
xcb_connection_t *toolkitConnection();

// An xcb reply, which its caller owns and frees with free().
template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XReply<Reply> ownedReply(Reply *reply)
{
    return {reply, &std::free};
}

// Asks for the atom of `name` (with `isOnlyIfExists`, only one the server has) without waiting: answered by atomOf.
xcb_intern_atom_cookie_t internAtom(xcb_connection_t *connection, const QByteArray &name, bool isOnlyIfExists = false);
// The answer to internAtom: the atom, or XCB_NONE where the server has none or did not answer.
xcb_atom_t atomOf(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie);

// `window`'s 8-bit `property` of `type`, up to `maximumUnits` four-byte units; nothing where it has none such.
std::optional<QByteArray> byteProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                                       xcb_atom_t type, std::uint32_t maximumUnits);

} // namespace selvarin
