// Whether shared objects would load whole, told before they are loaded.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace selvarin {

// Why one of the shared objects at `paths`, or a library they need that this process has not loaded, is cut short: a
// file shorter than its ELF headers say, which the dynamic loader maps and then dies of SIGBUS on. Nothing where all
// are whole or not ELF at all (the loader refuses those itself). Needed libraries are looked for as the loader does:
// in LD_LIBRARY_PATH, the needing file's RUNPATH, then the folders of the libraries loaded. Reads headers only.
std::optional<QString> cutShortSharedObject(const QStringList &paths);

} // namespace selvarin
