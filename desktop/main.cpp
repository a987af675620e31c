// The game's executable: opens the window, or says plainly why it cannot.
#include "DesktopStart.h"
#include "Form1.h"

#include <QApplication>

#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    selvarin::DesktopStart start(argc, argv);
    if (const std::optional<int> answered = start.prepareToolkit())
        return *answered;
    QApplication &application = start.startToolkit();
    const std::unique_ptr<selvarin::Form1> window = start.openWindow();
    window->show();
    return application.exec();
}
