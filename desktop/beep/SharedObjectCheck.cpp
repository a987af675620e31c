// Checking shared objects and the libraries they need against the sizes their ELF headers give.
#include "SharedObjectCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <link.h>

#include <cstring>
#include <vector>

namespace selvarin {

namespace {

// One ELF file, mapped; only what lies within its length is ever read.
class ElfFile {
public:
    // The file is opened read-only and mapped whole. Where it cannot be opened or mapped, or is
    // empty, `data` stays null, so `covers` is false and every read fails; such a file is then
    // taken for one that is not ELF.
    explicit ElfFile(const QString &path) : file(path)
    {
        if (file.open(QIODevice::ReadOnly) && file.size() > 0)
            data = file.map(0, file.size());
    }
    qint64 length() const { return file.size(); }
    bool covers(std::uint64_t offset, std::uint64_t count) const
    {
        // The remainder is compared instead of `offset + count`, which could overflow. For
        // example, with a length of 100, an offset of 90 and a count of 20, 20 is not at most 10,
        // so the range is refused.
        return data && offset <= std::uint64_t(length()) && count <= std::uint64_t(length()) - offset;
    }
    template <typename Value>
    bool read(std::uint64_t offset, Value &value) const
    {
        if (!covers(offset, sizeof value))
            return false;
        // The value is copied out of the mapping because an offset taken from the file need not be
        // aligned for `Value`.
        std::memcpy(&value, data + offset, sizeof value);
        return true;
    }
    // `text` does no bounds check. `readDynamic` reads through it only after the string table is
    // known to lie within the file and to end in a NUL.
    const char *text(std::uint64_t offset) const { return reinterpret_cast<const char *>(data + offset); }

private:
    QFile file;
    const uchar *data = nullptr;
};

// `problem` is set only for a file that is cut short. An empty `Examined` stands for a file that
// is whole, or not ELF, or has no dynamic segment.
struct Examined {
    std::optional<QString> problem;
    QStringList needed;       // the sonames of the libraries it needs
    QStringList searchFolders; // its RUNPATH, $ORIGIN replaced
};

// The file offset of the virtual address `address`, through the loaded segment that holds it.
std::optional<std::uint64_t> fileOffset(const std::vector<ElfW(Phdr)> &segments, std::uint64_t address)
{
    // Only the file-backed part (`p_filesz`) of a loaded segment counts. For example, with
    // `p_vaddr` 0x1000 and `p_offset` 0x800, address 0x1200 lies at file offset 0xA00.
    for (const ElfW(Phdr) &segment : segments)
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address < segment.p_vaddr + segment.p_filesz)
            return address - segment.p_vaddr + segment.p_offset;
    return std::nullopt;
}

// The needed libraries and the search folders that the dynamic segment names.
void readDynamic(const ElfFile &file, const std::vector<ElfW(Phdr)> &segments, const QString &folder,
                 Examined &examined)
{
    for (const ElfW(Phdr) &segment : segments) {
        if (segment.p_type != PT_DYNAMIC)
            continue;
        std::vector<std::uint64_t> names;
        std::optional<std::uint64_t> runPath;
        std::uint64_t table = 0;
        std::uint64_t tableSize = 0;
        for (std::uint64_t at = segment.p_offset; at + sizeof(ElfW(Dyn)) <= segment.p_offset + segment.p_filesz;
             at += sizeof(ElfW(Dyn))) {
            ElfW(Dyn) entry{};
            // The scan ends at DT_NULL, at an entry the file does not hold, or at the segment's
            // end.
            if (!file.read(at, entry) || entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag == DT_NEEDED)
                names.push_back(entry.d_un.d_val);
            else if (entry.d_tag == DT_RUNPATH || entry.d_tag == DT_RPATH)
                runPath = entry.d_un.d_val;
            else if (entry.d_tag == DT_STRTAB)
                table = entry.d_un.d_ptr;
            else if (entry.d_tag == DT_STRSZ)
                tableSize = entry.d_un.d_val;
        }
        const std::optional<std::uint64_t> tableAt = fileOffset(segments, table);
        // The table must lie within the file, be non-empty and end in a NUL, so that every string
        // read from it stops inside the mapping. Otherwise none of this file's needed libraries
        // are followed.
        if (!tableAt || !file.covers(*tableAt, tableSize) || tableSize == 0 || file.text(*tableAt)[tableSize - 1])
            return;
        const auto string = [&](std::uint64_t name) {
            // A name offset past the table gives an empty name, which no folder's file will match.
            return name < tableSize ? QString::fromLocal8Bit(file.text(*tableAt + name)) : QString();
        };
        for (const std::uint64_t name : names)
            examined.needed << string(name);
        if (runPath)
            for (QString path : string(*runPath).split(QLatin1Char(':'), Qt::SkipEmptyParts))
                examined.searchFolders << path.replace(QLatin1String("${ORIGIN}"), folder)
                                              .replace(QLatin1String("$ORIGIN"), folder);
    }
}

Examined examine(const QString &path)
{
    const ElfFile file(path);
    ElfW(Ehdr) header{};
    // A file that is not ELF gives no problem, since the loader refuses such files itself.
    if (!file.read(0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return {};
    const auto cut = [&path, &file](std::uint64_t end) {
        Examined cutShort;
        cutShort.problem = QStringLiteral("%1 is cut short: %2 bytes of %3").arg(path).arg(file.length()).arg(end);
        return cutShort;
    };
    // The section headers come last in the file: a file cut anywhere loses them.
    if (!file.covers(header.e_shoff, std::uint64_t(header.e_shnum) * header.e_shentsize))
        return cut(header.e_shoff + std::uint64_t(header.e_shnum) * header.e_shentsize);
    // Program headers of another size than this build's are not read; the file passes unexamined.
    if (header.e_phentsize != sizeof(ElfW(Phdr)))
        return {};
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    for (std::size_t index = 0; index < segments.size(); ++index)
        if (!file.read(header.e_phoff + index * sizeof(ElfW(Phdr)), segments[index]))
            return cut(header.e_phoff + std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr)));
    for (const ElfW(Phdr) &segment : segments)
        if (segment.p_type == PT_LOAD && !file.covers(segment.p_offset, segment.p_filesz))
            return cut(segment.p_offset + segment.p_filesz);
    Examined examined;
    readDynamic(file, segments, QFileInfo(path).path(), examined);
    return examined;
}

// The loaded libraries' file names, and the folders they came from in the order they were loaded.
struct Loaded {
    QSet<QString> names;
    QStringList folders;
};

int addLoaded(dl_phdr_info *info, size_t, void *data)
{
    auto *loaded = static_cast<Loaded *>(data);
    const QFileInfo file(QFile::decodeName(info->dlpi_name));
    // The entry with an empty name (the program itself) is skipped; returning 0 lets
    // `dl_iterate_phdr` go on.
    if (!info->dlpi_name[0])
        return 0;
    loaded->names.insert(file.fileName());
    if (!loaded->folders.contains(file.path()))
        loaded->folders << file.path();
    return 0;
}

} // namespace

std::optional<QString> cutShortSharedObject(const QStringList &paths)
{
    Loaded loaded;
    dl_iterate_phdr(&addLoaded, &loaded);
    const QStringList libraryPath = qEnvironmentVariable("LD_LIBRARY_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList waiting = paths;
    QSet<QString> seen;
    // The starting files' names count as seen, so a library that needs one of them does not queue
    // it again.
    for (const QString &path : paths)
        seen.insert(QFileInfo(path).fileName());
    while (!waiting.isEmpty()) {
        const Examined examined = examine(waiting.takeFirst());
        // The walk stops at the first file found cut short.
        if (examined.problem)
            return examined.problem;
        const QStringList folders = libraryPath + examined.searchFolders + loaded.folders;
        for (const QString &name : examined.needed) {
            // A name already loaded or already queued is passed over, so that libraries needing
            // each other still let the walk end.
            if (loaded.names.contains(name) || seen.contains(name))
                continue;
            seen.insert(name);
            // The first folder that holds the name wins. A library found in no folder is skipped
            // without a problem.
            for (const QString &folder : folders)
                if (const QString candidate = QDir(folder).filePath(name); QFileInfo::exists(candidate)) {
                    waiting << candidate;
                    break;
                }
        }
    }
    return std::nullopt;
}

} // namespace selvarin
