// A pixmap that is made only when it is first needed.
#pragma once

#include <QPixmap>

#include <functional>
#include <optional>

namespace selvarin {

// A pixmap made the first time it is asked for, and then kept.
class LazyPixmap {
public:
    explicit LazyPixmap(std::function<QPixmap()> make) : make(std::move(make)) {}

    const QPixmap &pixmap() const
    {
        if (!made)
            made = make();
        return *made;
    }
    bool isMade() const { return made.has_value(); }

private:
    std::function<QPixmap()> make;
    mutable std::optional<QPixmap> made;
};

} // namespace selvarin
