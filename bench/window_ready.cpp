// Starts the desktop translator's main window on a dictionary and reports how
// long after the process started the window was shown with the dictionary
// usable, and the time of each step on the way: starting Qt, building the
// window, showing it (which opens the dictionary), the first paint.
//   window_ready DICT_DIR   (QT_QPA_PLATFORM=offscreen runs it without a display)

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/MainWindow.h"
#include "app/Prompter.h"
#include "app/ShippedFolder.h"

namespace {

// Seconds since the machine booted, on the clock the kernel stamps process starts with.
double BootSeconds() {
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// When this process started, on the same clock (to the kernel's tick).
double ProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: start time in ticks
    return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
    const double start = ProcessStart();
    const double enteredMain = BootSeconds();
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_ready DICT_DIR\n");
        return 2;
    }
    QApplication application(argc, argv);
    const double qtStarted = BootSeconds();

    // Settings of its own, so that no earlier session's window state counts.
    const std::filesystem::path settings = std::filesystem::temp_directory_path() /
                                           ("window_ready-" + std::to_string(getpid()));
    std::filesystem::create_directories(settings);
    kunimor::app::TStartOptions options;
    options.DataFolder = argv[1];
    options.SettingsFolder = settings;
    options.LanguageFolder =
        kunimor::app::ShippedFolder(QApplication::applicationDirPath().toStdString(), "lng");
    kunimor::app::TDialogPrompter prompter;
    kunimor::app::TfrmKunimor window(options, prompter);
    const double built = BootSeconds();
    window.show();
    const double shown = BootSeconds();
    int status = EXIT_SUCCESS;
    QTimer::singleShot(0, [&] {
        const double painted = BootSeconds();
        std::printf("process start to main %.3f s, Qt started %.3f s, window built %.3f s, "
                    "shown with the dictionary %.3f s, first paint done %.3f s\n",
                    enteredMain - start, qtStarted - start, built - start, shown - start, painted - start);
        std::printf("window ready: %.3f s after the process started; dictionary %s\n", painted - start,
                    window.DictionaryLoaded ? "usable" : "NOT loaded");
        if (!window.DictionaryLoaded) status = EXIT_FAILURE;
        window.close();
    });
    QApplication::exec();
    std::filesystem::remove_all(settings);
    return status;
}
