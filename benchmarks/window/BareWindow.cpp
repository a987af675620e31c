// The toolkit's floor for the game's window: the same elements made of stock Qt widgets, with a one-second
// clock writing the time box and nothing else; what the game costs is measured against it.
#include "ElementFont.h"
#include "FormLayout.h"

#include "assets/Pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace selvarin;

namespace {

QPixmap startPixmap(const StartPicture &picture)
{
    return QPixmap::fromImage(picture.isCover ? coverImage() : glyphImage(picture.glyph));
}

// A picture box as a plain framed label with its back colour and its picture at the top left.
QWidget *makePictureBox(const ElementLayout &element, QWidget *parent)
{
    auto *box = new QLabel(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setPixmap(startPixmap(element.picture));
    if (element.backColour) {
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(*element.backColour));
        box->setPalette(palette);
    }
    return box;
}

QWidget *makeElement(const ElementLayout &element, QWidget *parent)
{
    QWidget *widget = nullptr;
    switch (element.kind) {
    case ElementKind::PictureBox:
        widget = makePictureBox(element, parent);
        break;
    case ElementKind::TextBox:
        widget = new QLineEdit(element.caption, parent);
        break;
    case ElementKind::PushButton:
        widget = new QPushButton(element.caption, parent);
        break;
    case ElementKind::Label:
        widget = new QLabel(element.caption, parent);
        break;
    }
    if (!element.font.isToolkitDefault())
        widget->setFont(elementFont(element.font));
    widget->setObjectName(element.objectName());
    return widget;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(formCaption());
    window.resize(FormGeometry::ClientWidth, FormGeometry::ClientHeight);
    window.move(FormGeometry::ScreenLeft, FormGeometry::ScreenTop);

    QHash<QString, QWidget *> made;
    for (const ElementLayout &element : formLayout()) {
        QWidget *parent = element.parent.isEmpty() ? &window : made.value(element.parent);
        QWidget *widget = makeElement(element, parent);
        widget->setGeometry(element.geometry);
        made.insert(element.objectName(), widget);
    }

    auto *timeBox = qobject_cast<QLineEdit *>(made.value(QStringLiteral("Text3")));
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { timeBox->setText(QString::number(elapsed.elapsed() / 1000)); });
    clock.start(1000);

    window.show();
    return application.exec();
}
