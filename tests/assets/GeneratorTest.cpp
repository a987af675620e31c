// The picture generator, run for real: it must redraw the committed pictures byte for byte.
#include "StoredBitmap.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <set>

namespace selvarin {
namespace {

namespace fs = std::filesystem;

int runGenerator(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral(SELVARIN_DRAW_PICTURES), arguments);
}

// Every picture file under `folder`, as paths relative to it.
std::set<fs::path> picturesUnder(const fs::path &folder)
{
    std::set<fs::path> pictures;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".bmp")
            pictures.insert(fs::relative(entry.path(), folder));
    }
    return pictures;
}

TEST(Generator, RedrawsExactlyTheCommittedPictures)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    ASSERT_EQ(runGenerator({output.path()}), 0);

    const fs::path drawnFolder = output.path().toStdString();
    const std::set<fs::path> committed = picturesUnder(assetsFolder());
    ASSERT_EQ(committed.size(), 37u) << "18 glyphs, 18 masters and the cover";
    EXPECT_EQ(picturesUnder(drawnFolder), committed);
    for (const fs::path &picture : committed) {
        EXPECT_TRUE(StoredBitmap(drawnFolder / picture).bytes() == StoredBitmap(assetsFolder() / picture).bytes())
            << picture << " is drawn differently from the committed file";
    }
}

TEST(Generator, RefusesToRunWithoutWhatItNeeds)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const struct {
        const char *name;
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {"no output folder", {}, 2},
        {"too many arguments", {output.path(), output.path(), output.path()}, 2},
        {"no fonts in the font folder", {output.path(), output.path()}, 1},
    };
    for (const auto &row : cases)
        EXPECT_EQ(runGenerator(row.arguments), row.exitCode) << row.name;
}

} // namespace
} // namespace selvarin
