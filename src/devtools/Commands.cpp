#include "devtools/Commands.h"

#include "app/Profile.h"
#include "devtools/authoring/AllStartSetting.h"
#include "devtools/authoring/SceneWalk.h"
#include "devtools/build/BuildTools.h"
#include "devtools/loadtest/LoadRun.h"
#include "devtools/loadtest/TournaCtrlMain.h"
#include "devtools/net/WebSocketDemo.h"
#include "engine/FrameClock.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace cardroom::devtools {

namespace {

// The actions that `author` may run, by component.
struct ActionSet {
    const char* component;
    QStringList actions;
};
const QList<ActionSet>& Actions() {
    static const QList<ActionSet> table = {
        {"KeySoundSetting", {"SetClickSound", "DeleteClickSound"}},
        {"NullTextSetting", {"FindNullFont", "SettingFont", "SettingForceFont", "SettingInputFontSize"}},
        {"UIScrollSetting", {"ChangeScrollBarSprites", "ChangeScrollBarWidth", "ChangeScrollRectSprite"}},
        {"UISetting", {"CreateWindows"}},
        {"UIInputFontSetting", {"ChangeInputField", "DeleteOldInputFields", "ChangeInputFieldFonts"}},
        {"InputToGLInput", {"Convert"}},
        {"AllStartSetting", {"GetObjs", "SetObjs"}},
        {"TestCoord", {"Place"}},
    };
    return table;
}

bool KnownAction(const QString& component, const QString& action) {
    for (const ActionSet& s : Actions())
        if (component == QLatin1String(s.component)) return s.actions.contains(action);
    return false;
}

// Options of the form --name VALUE; the rest are positional.
struct Options {
    QStringList positional;
    QHash<QString, QString> values;
    QString error;
};
Options Parse(const QStringList& args, const QStringList& known) {
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            o.positional.append(a);
            continue;
        }
        const QString name = a.mid(2);
        if (!known.contains(name)) {
            o.error = QStringLiteral("unknown option %1").arg(a);
            return o;
        }
        if (i + 1 >= args.size()) {
            o.error = QStringLiteral("%1 needs a value").arg(a);
            return o;
        }
        o.values.insert(name, args[++i]);
    }
    return o;
}

int Print(const build::Outcome& outcome, QTextStream& out, QTextStream& err) {
    for (const QString& line : outcome.lines) out << line << '\n';
    if (!outcome.ok) err << "failed\n";
    return outcome.ok ? 0 : 1;
}

// Shows a screen's root in `window`, sized as the root and following the
// window's size from then on.
void ShowInWindow(QQuickWindow& window, QQuickItem* root, const QString& title) {
    window.setTitle(title);
    window.resize(int(root->width()), int(root->height()));
    root->setParentItem(window.contentItem());
    QObject::connect(&window, &QQuickWindow::widthChanged, root, [&window, root] { root->setWidth(window.width()); });
    QObject::connect(&window, &QQuickWindow::heightChanged, root,
                     [&window, root] { root->setHeight(window.height()); });
    window.show();
}

// The options of a command that runs a screen for a while: --seconds (a
// number, 0 or more) and --profile (loaded, or the defaults). On a bad
// option, prints `usage` with the reason and gives nullopt.
struct ScreenRun {
    Options options;
    double seconds = 0;
    Profile profile = Profile::Defaults();
};
std::optional<ScreenRun> ParseScreenRun(const QStringList& args, const QStringList& known, const char* usage,
                                        QTextStream& err) {
    ScreenRun run;
    run.options = Parse(args, known);
    const Options& o = run.options;
    bool number = true;
    if (o.values.contains(QStringLiteral("seconds")))
        run.seconds = o.values.value(QStringLiteral("seconds")).toDouble(&number);
    if (!o.error.isEmpty() || !o.positional.isEmpty() || !number || run.seconds < 0) {
        err << "usage: cardroom-devtools " << usage << (o.error.isEmpty() ? QString() : QStringLiteral(": ") + o.error)
            << '\n';
        return std::nullopt;
    }
    if (o.values.contains(QStringLiteral("profile"))) {
        QString error;
        std::optional<Profile> loaded = Profile::Load(o.values.value(QStringLiteral("profile")), &error);
        if (!loaded) {
            err << "cardroom-devtools: " << error << '\n';
            return std::nullopt;
        }
        run.profile = *loaded;
    }
    return run;
}

// Saves the window's picture to `shot` when one is asked for; 1 when it cannot be saved.
int SaveShot(QQuickWindow& window, const QString& shot, QTextStream& out, QTextStream& err) {
    if (shot.isEmpty()) return 0;
    const QImage image = window.grabWindow();
    if (image.isNull() || !image.save(shot)) {
        err << "cardroom-devtools: cannot save " << shot << '\n';
        return 1;
    }
    out << "picture: " << shot << '\n';
    return 0;
}

}  // namespace

QString HelpText() {
    QString text = QStringLiteral(
        "usage: cardroom-devtools <command> [options]\n"
        "\n"
        "commands:\n"
        "  author <Component.Action> --screen FILE.qml [--object PATH] [--shot OUT.png]\n"
        "      loads the screen offscreen, runs the action of the component placed on it\n"
        "      (the one at PATH when given), prints what it found or changed and saves a\n"
        "      picture of the result; the QML file itself is not rewritten\n"
        "  connection-test [--profile FILE] [--seconds N] [--shot OUT.png]\n"
        "      shows the connection test screen: a socket of its own to the profile's\n"
        "      socketTestServer, the stream-id probe every 3 s, the last text received;\n"
        "      ends when the window closes or after N seconds, saving the picture\n"
        "  load-test [--profile FILE] [--count N] [--seconds S] [--shot OUT.png]\n"
        "      shows the tournament load-test screen: bots sign in to the profile's\n"
        "      loadTestServer as loadTestIdPrefix01, 02, ... with loadTestPassword, apply\n"
        "      to the tournament on loadTestWWWRoot and play it; with a count, that many\n"
        "      connect at once. Ends when the window closes or after S seconds, printing\n"
        "      the bots' progress, the per-frame work and the resident memory\n"
        "  build scene-names NAME        the scene names listed in the text resource Scenes/NAME\n"
        "  build copy SOURCE DEST        copy a folder tree, overwriting files\n"
        "  build delete FOLDER           delete a folder tree, read-only entries too\n"
        "  build move SOURCE DEST        copy a tree file by file, skipping files that fail\n"
        "  build plugin PROJECT 0|1      put the public (0) or the other (1) plug-in set in place\n"
        "  help                          this text\n"
        "\n"
        "Links are never followed. Exit code 0 done, 1 failed, 2 usage.\n"
        "\n"
        "actions:\n");
    for (const ActionSet& s : Actions())
        text += QStringLiteral("  %1: %2\n").arg(QLatin1String(s.component), s.actions.join(QStringLiteral(", ")));
    return text;
}

int Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString command = args.value(0);
    const QStringList rest = args.mid(1);
    if (command.isEmpty() || command == QLatin1String("help") || command == QLatin1String("--help") ||
        command == QLatin1String("-h")) {
        out << HelpText();
        return command.isEmpty() ? 2 : 0;
    }
    if (command == QLatin1String("author")) return Author(rest, out, err);
    if (command == QLatin1String("build")) return Build(rest, out, err);
    if (command == QLatin1String("connection-test")) return ConnectionTest(rest, out, err);
    if (command == QLatin1String("load-test")) return LoadTest(rest, out, err);
    err << "cardroom-devtools: unknown command " << command << " (see --help)\n";
    return 2;
}

int Author(const QStringList& args, QTextStream& out, QTextStream& err) {
    const Options o = Parse(args, {QStringLiteral("screen"), QStringLiteral("object"), QStringLiteral("shot")});
    if (!o.error.isEmpty() || o.positional.size() != 1 || !o.values.contains(QStringLiteral("screen"))) {
        err << "usage: cardroom-devtools author <Component.Action> --screen FILE.qml [--object PATH] [--shot OUT.png]"
            << (o.error.isEmpty() ? QString() : QStringLiteral(": ") + o.error) << '\n';
        return 2;
    }
    const QStringList parts = o.positional[0].split(u'.');
    if (parts.size() != 2 || !KnownAction(parts[0], parts[1])) {
        err << "cardroom-devtools: unknown action " << o.positional[0] << " (see --help)\n";
        return 2;
    }
    const QString screen = o.values.value(QStringLiteral("screen"));
    if (!QFileInfo(screen).isFile()) {
        err << "cardroom-devtools: no screen " << screen << '\n';
        return 2;
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl::fromLocalFile(QFileInfo(screen).absoluteFilePath()));
    std::unique_ptr<QObject> created(component.create());
    auto* root = qobject_cast<QQuickItem*>(created.get());
    if (!root) {
        err << "cardroom-devtools: " << screen << ": "
            << (component.isError() ? component.errorString().trimmed() : QStringLiteral("the root is not an Item"))
            << '\n';
        return 1;
    }
    QQuickWindow window;
    const QSize size(root->width() > 0 ? int(root->width()) : 1280, root->height() > 0 ? int(root->height()) : 720);
    window.resize(size);
    root->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    AllStartSetting::sceneName = QFileInfo(screen).completeBaseName();

    const QString object = o.values.value(QStringLiteral("object"));
    const QByteArray type = "cardroom::" + parts[0].toLatin1();
    QObject* target = nullptr;
    for (QQuickItem* item : authoring::AllItems(root)) {
        if (!item->inherits(type)) continue;
        if (!object.isEmpty() && authoring::ScenePath(item) != object && item->objectName() != object) continue;
        target = item;
        break;
    }
    if (!target) {
        err << "cardroom-devtools: no " << parts[0] << (object.isEmpty() ? QString() : QStringLiteral(" at ") + object)
            << " on " << screen << '\n';
        return 1;
    }
    const QMetaObject* meta = target->metaObject();
    const QMetaMethod method = meta->method(meta->indexOfMethod((parts[1] + QStringLiteral("()")).toLatin1()));
    authoring::TakeReport();
    bool ok = true;
    if (method.returnType() == QMetaType::Bool)
        method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, ok));
    else
        method.invoke(target, Qt::DirectConnection);
    QCoreApplication::processEvents();
    for (const QString& line : authoring::TakeReport()) out << line << '\n';

    const QString shot = o.values.value(QStringLiteral("shot"));
    if (!shot.isEmpty()) {
        const QImage image = window.grabWindow();
        if (image.isNull() || !image.save(shot)) {
            err << "cardroom-devtools: cannot save " << shot << '\n';
            return 1;
        }
        out << "picture: " << shot << '\n';
    }
    if (!ok) err << "failed\n";
    return ok ? 0 : 1;
}

int ConnectionTest(const QStringList& args, QTextStream& out, QTextStream& err) {
    const std::optional<ScreenRun> run =
        ParseScreenRun(args, {QStringLiteral("profile"), QStringLiteral("seconds"), QStringLiteral("shot")},
                       "connection-test [--profile FILE] [--seconds N] [--shot OUT.png]", err);
    if (!run) return 2;
    const Options& o = run->options;
    const double seconds = run->seconds;
    const Profile& profile = run->profile;
    WebSocketDemo::serverAddress = profile.Text("socketTestServer");

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Cardroom/Devtools/net/ConnectionTest.qml")));
    std::unique_ptr<QObject> created(component.create());
    auto* root = qobject_cast<QQuickItem*>(created.get());
    if (!root) {
        err << "cardroom-devtools: " << component.errorString().trimmed() << '\n';
        return 1;
    }
    QQuickWindow window;
    ShowInWindow(window, root, QStringLiteral("cardroom-devtools connection-test"));
    out << "connecting to " << WebSocketDemo::Address() << '\n';
    out.flush();

    FrameClock& clock = FrameClock::Instance();
    const bool wasRealtime = clock.IsRealtime();
    clock.RunRealtime();
    if (seconds > 0) QTimer::singleShot(int(seconds * 1000), &window, [] { QCoreApplication::exit(0); });
    const QMetaObject::Connection closed =
        QObject::connect(&window, &QQuickWindow::visibleChanged, &window, [](bool shown) {
            if (!shown) QCoreApplication::exit(0);
        });
    // The loop's end is the application's quit: the demo closes its socket with 1000.
    QCoreApplication::exec();
    QObject::disconnect(closed);

    const int code = SaveShot(window, o.values.value(QStringLiteral("shot")), out, err);
    // Give the close handshake a moment before the socket is dropped.
    auto* demo = root->findChild<WebSocketDemo*>();
    QElapsedTimer waited;
    waited.start();
    while (demo && demo->StateName() == QLatin1String("Closing") && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!wasRealtime) clock.RunManual();
    return code;
}

namespace {

QString Progress(const BotTally& t) {
    return QStringLiteral("bots %1, connected %2, signed in %3, entered %4, turns answered %5")
        .arg(t.bots)
        .arg(t.connected)
        .arg(t.signedIn)
        .arg(t.entered)
        .arg(t.answered);
}

QString MemoryText(const Memory& m) {
    return QStringLiteral("resident %1 MiB, peak %2 MiB")
        .arg(QString::number(double(m.residentKiB) / 1024, 'f', 1), QString::number(double(m.peakKiB) / 1024, 'f', 1));
}

}  // namespace

int LoadTest(const QStringList& args, QTextStream& out, QTextStream& err) {
    const std::optional<ScreenRun> run = ParseScreenRun(
        args, {QStringLiteral("profile"), QStringLiteral("count"), QStringLiteral("seconds"), QStringLiteral("shot")},
        "load-test [--profile FILE] [--count N] [--seconds S] [--shot OUT.png]", err);
    if (!run) return 2;
    const Options& o = run->options;
    const double seconds = run->seconds;
    const Profile& profile = run->profile;
    TournaCtrlMain::settings = {profile.Text("loadTestServer"), profile.Text("loadTestWWWRoot"),
                                profile.Text("loadTestIdPrefix"), profile.Text("loadTestPassword")};
    ProjectInfo::Instance().isPublic = profile.Bool("isPublic");
    if (TournaCtrlMain::settings.password.isEmpty())
        err << "cardroom-devtools: the profile gives no loadTestPassword; the bots sign in without one\n";

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Cardroom/Devtools/loadtest/LoadTest.qml")));
    std::unique_ptr<QObject> created(component.create());
    auto* root = qobject_cast<QQuickItem*>(created.get());
    auto* screen = root ? root->findChild<TournaCtrlMain*>() : nullptr;
    if (!screen) {
        err << "cardroom-devtools: " << component.errorString().trimmed() << '\n';
        return 1;
    }
    QQuickWindow window;
    ShowInWindow(window, root, QStringLiteral("cardroom-devtools load-test"));
    out << "bots connect to " << TournaCtrlMain::settings.webURL << ", pages from " << TournaCtrlMain::settings.wwwURL
        << '\n';
    out.flush();

    if (o.values.contains(QStringLiteral("count"))) {
        SetText(screen->userCount, o.values.value(QStringLiteral("count")));
        screen->PressAllConnect();
        if (screen->BotCount() == 0) {
            err << "cardroom-devtools: no bots: the count must be a positive number\n";
            return 2;
        }
    }

    // The frame clock is stepped here rather than by its own ticker, so that
    // each frame's work (every bot's packets, routines and the screen's
    // callbacks; not the drawing) is timed.
    FrameClock& clock = FrameClock::Instance();
    const bool wasRealtime = clock.IsRealtime();
    clock.RunManual();
    FrameTimes frames;     // the work of each frame
    FrameTimes intervals;  // from one frame to the next: the work, the drawing and the rest of the loop
    FrameTimes recent;     // the work since the last progress line
    QElapsedTimer wall;
    wall.start();
    double last = 0;
    double nextReport = 10;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &window, [&] {
        const double now = double(wall.nsecsElapsed()) / 1e9;
        const double dt = std::clamp(now - last, 0.0, 0.25);
        if (last > 0) intervals.Add((now - last) * 1000);
        last = now;
        QElapsedTimer work;
        work.start();
        clock.Step(dt);
        const double ms = double(work.nsecsElapsed()) / 1e6;
        frames.Add(ms);
        recent.Add(ms);
        if (now >= nextReport) {
            out << QStringLiteral("%1 s: ").arg(int(now)) << Progress(CountBots(*screen)) << "; work "
                << QString::number(recent.Mean(), 'f', 3) << " ms a frame, p95 "
                << QString::number(recent.Quantile(0.95), 'f', 3) << ", max " << QString::number(recent.Max(), 'f', 3)
                << "; " << MemoryText(ResidentMemory()) << '\n';
            out.flush();
            recent = FrameTimes();
            nextReport += 10;
        }
    });
    ticker.start(1000 / 60);
    // The bots are counted before the quit closes their sockets.
    BotTally atEnd;
    auto finish = [&] {
        atEnd = CountBots(*screen);
        QCoreApplication::exit(0);
    };
    if (seconds > 0) QTimer::singleShot(int(seconds * 1000), &window, finish);
    const QMetaObject::Connection closed =
        QObject::connect(&window, &QQuickWindow::visibleChanged, &window, [&](bool shown) {
            if (!shown) finish();
        });
    QCoreApplication::exec();
    QObject::disconnect(closed);
    ticker.stop();

    out << Progress(atEnd) << '\n';
    out << "per-frame work: " << frames.Summary() << '\n';
    out << "frame interval: " << intervals.Summary() << '\n';
    out << "memory: " << MemoryText(ResidentMemory()) << '\n';
    const int code = SaveShot(window, o.values.value(QStringLiteral("shot")), out, err);
    if (wasRealtime) clock.RunRealtime();
    return code;
}

int Build(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString tool = args.value(0);
    const QStringList a = args.mid(1);
    auto usage = [&](const char* form) {
        err << "usage: cardroom-devtools build " << form << '\n';
        return 2;
    };
    if (tool == QLatin1String("scene-names")) {
        if (a.size() != 1) return usage("scene-names NAME");
        const std::optional<QStringList> names = build::GetSceneNames(a[0]);
        if (!names) {
            err << "cardroom-devtools: no text resource Scenes/" << a[0] << '\n';
            return 1;
        }
        for (const QString& n : *names) out << n << '\n';
        return 0;
    }
    if (tool == QLatin1String("copy")) {
        if (a.size() != 2) return usage("copy SOURCE DEST");
        return Print(build::CopyDirectory(a[0], a[1]), out, err);
    }
    if (tool == QLatin1String("delete")) {
        if (a.size() != 1) return usage("delete FOLDER");
        return Print(build::FolderDelete(a[0]), out, err);
    }
    if (tool == QLatin1String("move")) {
        if (a.size() != 2) return usage("move SOURCE DEST");
        return Print(build::MoveWorkPathFiles(a[0], a[1]), out, err);
    }
    if (tool == QLatin1String("plugin")) {
        bool number = false;
        const int type = a.value(1).toInt(&number);
        if (a.size() != 2 || !number) return usage("plugin PROJECT 0|1");
        return Print(build::SettingPlugin(a[0], type), out, err);
    }
    return usage("scene-names|copy|delete|move|plugin ...");
}

}  // namespace cardroom::devtools
