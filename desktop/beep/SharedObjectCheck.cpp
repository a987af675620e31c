// Checking a shared object and the libraries it needs against the sizes their ELF headers give.
#include "SharedObjectCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace selvarin {

namespace {

// One ELF file, read with pread.
class ElfFile {
public:
    explicit ElfFile(const QString &path) : descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        struct stat status {};
        if (descriptor >= 0 && ::fstat(descriptor, &status) == 0)
            size = status.st_size;
    }
    ~ElfFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    ElfFile(const ElfFile &) = delete;
    ElfFile &operator=(const ElfFile &) = delete;

    bool isOpen() const { return descriptor >= 0; }
    off_t length() const { return size; }
    bool covers(std::uint64_t offset, std::uint64_t count) const
    {
        return offset <= std::uint64_t(size) && count <= std::uint64_t(size) - offset;
    }
    template <typename Value>
    bool read(std::uint64_t offset, Value &value) const
    {
        return covers(offset, sizeof value) && ::pread(descriptor, &value, sizeof value, off_t(offset)) == sizeof value;
    }
    QByteArray bytes(std::uint64_t offset, std::uint64_t count) const
    {
        if (!covers(offset, count))
            return {};
        QByteArray data(qsizetype(count), Qt::Uninitialized);
        return ::pread(descriptor, data.data(), count, off_t(offset)) == ssize_t(count) ? data : QByteArray();
    }

private:
    int descriptor;
    off_t size = 0;
};

struct Examined {
    std::optional<QString> problem;
    QStringList needed; // the sonames of the libraries it needs
};

// The file offset of the virtual address `address`, through the loaded segment that holds it.
std::optional<std::uint64_t> fileOffset(const std::vector<ElfW(Phdr)> &segments, std::uint64_t address)
{
    for (const ElfW(Phdr) &segment : segments)
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address < segment.p_vaddr + segment.p_filesz)
            return address - segment.p_vaddr + segment.p_offset;
    return std::nullopt;
}

QStringList neededLibraries(const ElfFile &file, const std::vector<ElfW(Phdr)> &segments)
{
    QStringList needed;
    for (const ElfW(Phdr) &segment : segments) {
        if (segment.p_type != PT_DYNAMIC)
            continue;
        std::vector<std::uint64_t> names;
        std::uint64_t table = 0;
        std::uint64_t tableSize = 0;
        for (std::uint64_t at = segment.p_offset; at + sizeof(ElfW(Dyn)) <= segment.p_offset + segment.p_filesz;
             at += sizeof(ElfW(Dyn))) {
            ElfW(Dyn) entry{};
            if (!file.read(at, entry) || entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag == DT_NEEDED)
                names.push_back(entry.d_un.d_val);
            else if (entry.d_tag == DT_STRTAB)
                table = entry.d_un.d_ptr;
            else if (entry.d_tag == DT_STRSZ)
                tableSize = entry.d_un.d_val;
        }
        const std::optional<std::uint64_t> tableAt = fileOffset(segments, table);
        const QByteArray strings = tableAt ? file.bytes(*tableAt, tableSize) : QByteArray();
        for (const std::uint64_t name : names)
            if (name < std::uint64_t(strings.size()))
                needed << QString::fromLocal8Bit(strings.constData() + name);
    }
    return needed;
}

Examined examine(const QString &path)
{
    const ElfFile file(path);
    ElfW(Ehdr) header{};
    if (!file.isOpen() || !file.read(0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return {};
    const auto cut = [&path, &file](std::uint64_t end) {
        return Examined{QStringLiteral("%1 is cut short: %2 bytes of %3").arg(path).arg(file.length()).arg(end), {}};
    };
    // The section headers come last in the file: a file cut anywhere loses them.
    if (!file.covers(header.e_shoff, std::uint64_t(header.e_shnum) * header.e_shentsize))
        return cut(header.e_shoff + std::uint64_t(header.e_shnum) * header.e_shentsize);
    if (header.e_phentsize != sizeof(ElfW(Phdr)))
        return {};
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    for (std::size_t index = 0; index < segments.size(); ++index)
        if (!file.read(header.e_phoff + index * sizeof(ElfW(Phdr)), segments[index]))
            return cut(header.e_phoff + std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr)));
    for (const ElfW(Phdr) &segment : segments)
        if (segment.p_type == PT_LOAD && !file.covers(segment.p_offset, segment.p_filesz))
            return cut(segment.p_offset + segment.p_filesz);
    return {std::nullopt, neededLibraries(file, segments)};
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
    if (!info->dlpi_name[0])
        return 0;
    loaded->names.insert(file.fileName());
    if (!loaded->folders.contains(file.path()))
        loaded->folders << file.path();
    return 0;
}

} // namespace

std::optional<QString> cutShortSharedObject(const QString &path)
{
    Loaded loaded;
    dl_iterate_phdr(&addLoaded, &loaded);
    QStringList folders = qEnvironmentVariable("LD_LIBRARY_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << loaded.folders;
    QStringList waiting{path};
    QSet<QString> seen{QFileInfo(path).fileName()};
    while (!waiting.isEmpty()) {
        const Examined examined = examine(waiting.takeFirst());
        if (examined.problem)
            return examined.problem;
        for (const QString &name : examined.needed) {
            if (loaded.names.contains(name) || seen.contains(name))
                continue;
            seen.insert(name);
            for (const QString &folder : std::as_const(folders))
                if (const QString candidate = QDir(folder).filePath(name); QFileInfo::exists(candidate)) {
                    waiting << candidate;
                    break;
                }
        }
    }
    return std::nullopt;
}

} // namespace selvarin
