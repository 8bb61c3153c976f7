// Which scene-graph backend the window draws with. OpenGL through a software
// rasteriser (a desktop without a GPU driver, a virtual machine, a remote
// desktop) redraws the whole window for every change, while the software
// backend repaints only what changed; so where OpenGL is such a rasteriser
// the client draws with the software backend. QT_QUICK_BACKEND (and
// QSG_RHI_BACKEND) or the profile's "renderer" still choose.
#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <functional>

namespace cardroom {

// The profile's "renderer", in the order of its names.
enum class RendererChoice { Auto, Software, OpenGL };

// Whether an OpenGL renderer string names a software rasteriser.
bool IsSoftwareRasteriser(const QByteArray& glRenderer);

// Whether the window draws with the software backend. `envChooses`: a
// backend is named in the environment, which Qt then follows. `glRenderer`
// is asked only when the choice is automatic.
bool UseSoftwareBackend(RendererChoice choice, bool envChooses, const std::function<QByteArray()>& glRenderer);
bool BackendInEnvironment();

// The client's render settings, before the application object: the basic
// render loop, which the frame clock needs to drive animations and pace
// frames, and a frame drawn as soon as a step has changed the scene.
void PrepareRenderEnvironment();

// The renderer's name asked on a display is kept in the user's cache
// folder: one line naming the display, one the renderer.
QByteArray DisplayKey();
QString RendererCachePath();
std::optional<QByteArray> ReadRendererCache(const QString& path, const QByteArray& key);
void WriteRendererCache(const QString& path, const QByteArray& key, const QByteArray& renderer);

// Asks the OpenGL renderer's name in another process, so that the client
// keeps none of the driver it loads; that process also keeps the answer in
// the cache. Start it before the application object and before any thread;
// Wait gives the name, or an empty one when OpenGL is missing or the answer
// takes longer than `ms`; Finish stops listening for it.
class RendererProbe {
public:
    RendererProbe() = default;
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;
    ~RendererProbe();
    void Start(int argc, char** argv);
    QByteArray Wait(int ms);
    void Finish();

private:
    int fd_ = -1;
};

// The choice as the client makes it: Begin before the application object
// and any thread, Apply after the application object and before the window.
class BackendChoice {
public:
    void Begin(RendererChoice choice, int argc, char** argv);
    void Apply();
    // The OpenGL renderer that was asked, when it was.
    const QByteArray& GlRenderer() const { return glRenderer_; }

private:
    RendererChoice choice_ = RendererChoice::Auto;
    bool envChooses_ = false;
    RendererProbe probe_;
    QByteArray glRenderer_;
};

}  // namespace cardroom
