// Reading the X server's window properties over the toolkit's own connection to it.
#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace selvarin {

// An xcb reply, which its caller owns and frees with free().
template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XReply<Reply> ownedReply(Reply *reply)
{
    return {reply, &std::free};
}

// Asks for the atom of `name` (where `isOnlyIfExists`, only an atom the server has already), without waiting: ask for
// several, then take each answer with atomOf, in one round trip.
xcb_intern_atom_cookie_t internAtom(xcb_connection_t *connection, const QByteArray &name, bool isOnlyIfExists = false);
// The answer to internAtom: the atom, or XCB_NONE where the server has none or did not answer.
xcb_atom_t atomOf(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie);

// The bytes of `window`'s property `property` of type `type`, where it has one in 8-bit units, read up to
// `maximumUnits` four-byte units; nothing where it has none, or one of another format.
std::optional<QByteArray> byteProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                                       xcb_atom_t type, std::uint32_t maximumUnits);

} // namespace selvarin
