// The yardstick of the start-up benchmark: a bare Qt window of the table's size. Without arguments
// it says when it has painted for the first time and ends; with "--idle N" it runs one 16 ms timer
// (the pace of the program's flow timer) and reports the CPU of N quiet seconds; "--idle-quiet N"
// does the same without the timer.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
class Window : public QWidget {
public:
    bool reportPaint = true;

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_painted || !reportPaint) return;
        m_painted = true;
        QTimer::singleShot(0, [] {
            std::printf("painted\n");
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

private:
    bool m_painted = false;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window w;
    w.resize(1024, 740);
    QTimer tick;
    const bool withTimer = argc > 2 && std::strcmp(argv[1], "--idle") == 0;
    if (withTimer || (argc > 2 && std::strcmp(argv[1], "--idle-quiet") == 0)) {
        w.reportPaint = false;
        const int seconds = std::max(1, std::atoi(argv[2]));
        if (withTimer) {
            QObject::connect(&tick, &QTimer::timeout, [] {});
            tick.setTimerType(Qt::PreciseTimer);
            tick.start(16);
        }
        QTimer::singleShot(3000, [seconds] {
            static QElapsedTimer clock;
            static double cpuAtStart = 0;
            clock.start();
            cpuAtStart = CpuSeconds();
            QTimer::singleShot(seconds * 1000, [] {
                std::printf("idle %.3f %.3f\n", CpuSeconds() - cpuAtStart,
                            static_cast<double>(clock.elapsed()) / 1000.0);
                std::fflush(stdout);
                std::_Exit(0);
            });
        });
    }
    w.show();
    return QApplication::exec();
}
