// cardroom-standin: the local test server. See README.md.
#include "Standin.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace {

using cardroom::standin::Options;

constexpr const char* kUsage =
    "usage: cardroom-standin [--ws-port N] [--tourna-port N] [--http-port N]\n"
    "                        [--port-file F] [--script F] [--log F] [--tourna-start S]\n"
    "                        [--seed N] [--turn-seconds S] [--quick]\n"
    "  a port N of \"free\" takes any free port; so does 0, except that\n"
    "  --tourna-port 0 (the default) opens no second channel;\n"
    "  the next tournament starts S seconds after start-up (default 1200);\n"
    "  --seed seeds the poker shuffle and house players (default: random),\n"
    "  --turn-seconds is a player's turn before the table acts (default 20),\n"
    "  --quick shortens the poker tables' pauses, for tests\n";

// Both ends stay -1 until main opens the pipe; OnSignal writes to end 1 and the notifier in main
// watches end 0.
int signalPipe[2] = {-1, -1};

// A signal handler may call only async-signal-safe functions, and write() is one while quit() is
// not. The byte makes the pipe readable, and the event loop then quits from ordinary code.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// A port number, or "free" for any free port.
bool ParsePort(std::string_view text, int& port) {
    if (text == "free") {
        port = Options::kFreePort;
        return true;
    }
    // from_chars stops at the first character it cannot use, so the end check turns down "80x".
    // "-1" and "70000" parse as integers and fail on the range; empty text gives an error code.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    return ec == std::errc{} && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

// Returns an error text; empty when the arguments are good.
std::string ParseArguments(int argc, char** argv, Options& options, bool& help) {
    // Options are taken left to right and a repeated one overwrites the earlier value. --help does
    // not stop the loop, so a bad argument after it still ends in an error.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--quick") {
            options.quick = true;
            continue;
        }
        // From here on an option consumes the argument after it, so this check keeps argv[++i]
        // within argc.
        if (i + 1 >= argc) return std::string(arg) + " needs a value";
        const std::string_view value = argv[++i];
        if (arg == "--ws-port" || arg == "--tourna-port" || arg == "--http-port") {
            // A reference to the chosen field lets one ParsePort call write straight into the
            // options.
            int& port = arg == "--ws-port"     ? options.wsPort
                        : arg == "--http-port" ? options.httpPort
                                               : options.tournaPort;
            if (!ParsePort(value, port)) return std::string(arg) + " takes a port number, not " + std::string(value);
        } else if (arg == "--port-file") {
            options.portFile = value;
        } else if (arg == "--script") {
            options.scriptFile = value;
        } else if (arg == "--log") {
            options.logFile = value;
        } else if (arg == "--tourna-start") {
            int seconds = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            // A number too large for int sets ec, and "90s" leaves end short of the text's end;
            // zero is accepted and means a start at once.
            if (ec != std::errc{} || end != value.data() + value.size() || seconds < 0)
                return "--tourna-start takes a number of seconds, not " + std::string(value);
            options.tournaStart = std::chrono::seconds(seconds);
        } else if (arg == "--seed") {
            // Parsing into an unsigned type makes from_chars refuse a minus sign, so "-1" is an
            // error and does not wrap to a huge seed.
            std::uint64_t seed = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc{} || end != value.data() + value.size())
                return "--seed takes a whole number, not " + std::string(value);
            options.seed = seed;
        } else if (arg == "--turn-seconds") {
            int seconds = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (ec != std::errc{} || end != value.data() + value.size() || seconds < 1 || seconds > 600)
                return "--turn-seconds takes 1 to 600, not " + std::string(value);
            options.turnSeconds = seconds;
        } else {
            return "unknown option " + std::string(arg);
        }
    }
    return {};
}

// Written whole under a temporary name and renamed, so a reader never sees half of it.
bool WritePortFile(const std::string& path, const cardroom::standin::Standin& standin) {
    // The temporary file sits beside the target, so the rename stays within one file system.
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream, which flushes it, before the rename makes the file
        // visible.
        std::ofstream out(temporary, std::ios::trunc);
        out << "ws=" << standin.WsPort() << "\ntourna=" << standin.TournaPort() << "\nhttp=" << standin.HttpPort()
            << "\n";
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    // Arguments are read before any Qt object exists, so usage errors and --help need no
    // application. Bad arguments exit with 2, a failed start with 1.
    if (const std::string error = ParseArguments(argc, argv, options, help); !error.empty()) {
        std::fprintf(stderr, "cardroom-standin: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    QCoreApplication app(argc, argv);
    // SIGTERM and SIGINT end the event loop, so the stand-in stops cleanly.
    if (::pipe(signalPipe) == 0) {
        // The application owns the notifier and deletes it as its child.
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        // The handlers go in after the pipe is open, so they have a valid end to write to. Without
        // a pipe the signals keep their default action. A signal that comes before exec() leaves
        // its byte waiting for the loop.
        std::signal(SIGTERM, OnSignal);
        std::signal(SIGINT, OnSignal);
    }

    // Declared after app, so it is destroyed first, while the application still exists.
    cardroom::standin::Standin standin;
    std::string error;
    if (!standin.Start(options, error)) {
        std::fprintf(stderr, "cardroom-standin: %s\n", error.c_str());
        return 1;
    }
    // The port file comes after Start() because a port given as "free" has no number to report
    // before then. A reader waiting for the file thus finds a started server.
    if (!options.portFile.empty() && !WritePortFile(options.portFile, standin)) {
        std::fprintf(stderr, "cardroom-standin: cannot write %s\n", options.portFile.c_str());
        return 1;
    }
    return app.exec();
}
