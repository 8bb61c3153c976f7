#include "app/Renderer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSaveFile>
#include <QStandardPaths>

namespace cardroom {

bool IsSoftwareRasteriser(const QByteArray& glRenderer) {
    const QByteArray r = glRenderer.toLower();
    // Mesa's llvmpipe, softpipe and swrast (named "Software Rasterizer").
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (r.contains(name)) return true;
    return false;
}

bool BackendInEnvironment() {
    return !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE") ||
           !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
}

bool UseSoftwareBackend(RendererChoice choice, bool envChooses, const std::function<QByteArray()>& glRenderer) {
    if (envChooses) return false;
    switch (choice) {
        case RendererChoice::Software:
            return true;
        case RendererChoice::OpenGL:
            return false;
        case RendererChoice::Auto:
            break;
    }
    return IsSoftwareRasteriser(glRenderer());
}

void PrepareRenderEnvironment() {
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

namespace {

// In the child: the renderer's name, or nothing.
QByteArray AskRenderer(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QOpenGLContext context;
    if (!context.create()) return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QByteArray result = name ? QByteArray(name) : QByteArray();
    context.doneCurrent();
    return result;
}

}  // namespace

QByteArray DisplayKey() {
    return "platform=" + qgetenv("QT_QPA_PLATFORM") + " display=" + qgetenv("DISPLAY") +
           " wayland=" + qgetenv("WAYLAND_DISPLAY");
}

QString RendererCachePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/cardroom/renderer");
}

std::optional<QByteArray> ReadRendererCache(const QString& path, const QByteArray& key) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> lines = f.read(4096).split('\n');
    if (lines.size() < 2 || lines[0] != key || lines[1].isEmpty()) return std::nullopt;
    return lines[1];
}

void WriteRendererCache(const QString& path, const QByteArray& key, const QByteArray& renderer) {
    if (renderer.isEmpty() || renderer.contains('\n')) return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(key + '\n' + renderer + '\n');
    f.commit();
}

void RendererProbe::Start(int argc, char** argv) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return;
    }
    if (pid == 0) {
        // The asking runs in a grandchild, which no one waits for once a
        // kept answer is used: it ends by itself, within five seconds.
        if (fork() != 0) _exit(0);
        close(pipeFds[0]);
        alarm(5);
        signal(SIGPIPE, SIG_IGN);
        // The driver's and the platform's warnings are not the client's.
        if (const int null = open("/dev/null", O_RDWR); null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        const QByteArray name = AskRenderer(argc, argv);
        WriteRendererCache(RendererCachePath(), DisplayKey(), name);
        const ssize_t written = write(pipeFds[1], name.constData(), size_t(name.size()));
        _exit(written == name.size() ? 0 : 1);
    }
    close(pipeFds[1]);
    waitpid(pid, nullptr, 0);
    fd_ = pipeFds[0];
}

QByteArray RendererProbe::Wait(int ms) {
    QByteArray name;
    if (fd_ < 0) return name;
    QElapsedTimer t;
    t.start();
    for (;;) {
        const int left = ms - int(t.elapsed());
        if (left <= 0) break;
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, left) <= 0) break;
        char buffer[256];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) break;  // the end: the child has answered
        name.append(buffer, int(n));
    }
    Finish();
    return name;
}

void RendererProbe::Finish() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

RendererProbe::~RendererProbe() {
    Finish();
}

}  // namespace cardroom

namespace cardroom {

void BackendChoice::Begin(RendererChoice choice, int argc, char** argv) {
    choice_ = choice;
    envChooses_ = BackendInEnvironment();
    PrepareRenderEnvironment();
    if (choice_ == RendererChoice::Auto && !envChooses_) probe_.Start(argc, argv);
}

void BackendChoice::Apply() {
    const bool software = UseSoftwareBackend(choice_, envChooses_, [this] {
        // The answer kept from an earlier start on this display is taken at
        // once; the one asked now replaces it for the next start.
        if (auto kept = ReadRendererCache(RendererCachePath(), DisplayKey())) {
            glRenderer_ = *kept;
            probe_.Finish();
        } else {
            glRenderer_ = probe_.Wait(2000);
        }
        return glRenderer_;
    });
    if (software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}  // namespace cardroom
