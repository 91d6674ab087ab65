// The yardstick of the start-up benchmark: a bare Qt window with one menu, shown, nothing else.
// With TUMBIX_STARTUP_PROBE set, its first paint prints the same line as the game's does.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch()).count();
                long rssKb = -1;
                std::ifstream status("/proc/self/status");
                for (std::string line; std::getline(status, line);)
                    if (line.rfind("VmRSS:", 0) == 0) rssKb = std::stol(line.substr(6));
                std::printf("first-paint %lld %ld\n", static_cast<long long>(ns), rssKb);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.menuBar()->addMenu("&File")->addAction("E&xit", &app, &QApplication::quit);
    window.resize(559, 384);
    if (qEnvironmentVariableIsSet("TUMBIX_STARTUP_PROBE")) window.installEventFilter(new FirstPaint(&window));
    window.show();
    return app.exec();
}
