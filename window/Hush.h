// Keeping a widget's own changes from screen readers while they are no news, or news that the announcer brings.
#pragma once

#include <QAccessible>

#include <vector>

class QObject;

namespace selvarin {

// Owned by the form and handed to whatever changes a widget quietly. At most one hush is quiet at a time, and it must
// outlive the quiet spells it gives.
class Hush {
public:
    Hush() = default;
    ~Hush();
    Hush(const Hush &) = delete;
    Hush &operator=(const Hush &) = delete;

    // While it lives, nothing that `object` does is told to screen readers. Spells may overlap and nest, of one
    // object or of several.
    class Spell {
    public:
        Spell(Hush &hush, const QObject &object);
        ~Spell();
        Spell(const Spell &) = delete;
        Spell &operator=(const Spell &) = delete;

    private:
        Hush &hush;
        const QObject &object;
    };

private:
    void quiet(const QObject &object);
    void release(const QObject &object);
    // The toolkit's update handler is a plain function: it reaches the hushed objects through `quietOne`.
    static void tellUnlessHushed(QAccessibleEvent *event);
    static Hush *quietOne;

    // What the spells that live now keep quiet (an object once per spell), and the handler they stand in front of.
    std::vector<const QObject *> hushed;
    QAccessible::UpdateHandler passedOn = nullptr;
};

} // namespace selvarin
