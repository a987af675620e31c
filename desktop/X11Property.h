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

// The bytes of `window`'s property `property` of type `type`, where it has one in 8-bit units, read up to
// `maximumUnits` four-byte units; nothing where it has none, or one of another format.
std::optional<QByteArray> byteProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                                       xcb_atom_t type, std::uint32_t maximumUnits);

} // namespace selvarin
