// Which widgets were drawn again while a test looked: what an event repainted.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QStringList>

namespace selvarin {

// Names of the widgets that received a paint event while it was installed, sorted; updates already asked for are
// drawn before it is installed and before it is read.
class PaintRecorder : public QObject {
public:
    PaintRecorder()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }

    QStringList painted()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QStringList names = recorded.values();
        names.sort();
        return names;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            recorded.insert(watched->objectName());
        return false;
    }

private:
    QSet<QString> recorded;
};

} // namespace selvarin
