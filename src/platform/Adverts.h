// Interstitial and rewarded adverts: load, show, reward. Two implementations:
// one that reports "unavailable" (the default everywhere), and a simulated
// one for tests and the local-server profile. Callbacks come on the main
// thread on a later frame.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace cardroom {

enum class AdvertKind { Interstitial, Rewarded };

class Adverts : public QObject {
    Q_OBJECT
public:
    static const QString kUnavailable;

    using Loaded = std::function<void(bool ok, QString error)>;
    using Rewarded = std::function<void()>;
    using Closed = std::function<void()>;

    static std::unique_ptr<Adverts> Create(bool simulated);

    // Starts the advertising service; its outcome is not reported.
    virtual void Initialize() = 0;
    // Loads one advert of `kind` for the advert unit `unitId`, replacing the
    // one loaded before.
    virtual void Load(AdvertKind kind, const QString& unitId, Loaded done) = 0;
    virtual bool CanShow(AdvertKind kind) const = 0;
    // Shows the loaded advert: `rewarded` runs once the user has earned the
    // reward (rewarded adverts only), `closed` when the advert is gone. An
    // advert is shown once.
    virtual void Show(AdvertKind kind, Rewarded rewarded, Closed closed) = 0;
};

class UnavailableAdverts final : public Adverts {
public:
    void Initialize() override {}
    void Load(AdvertKind kind, const QString& unitId, Loaded done) override;
    bool CanShow(AdvertKind) const override { return false; }
    void Show(AdvertKind kind, Rewarded rewarded, Closed closed) override;
};

// Loads succeed on the next frame (unless told to fail); a shown advert
// rewards and closes on the frame after.
class SimulatedAdverts final : public Adverts {
public:
    void Initialize() override {}
    void Load(AdvertKind kind, const QString& unitId, Loaded done) override;
    bool CanShow(AdvertKind kind) const override { return loaded_[Index(kind)]; }
    void Show(AdvertKind kind, Rewarded rewarded, Closed closed) override;

    void SetLoadFails(bool fails) { loadFails_ = fails; }

private:
    static int Index(AdvertKind kind) { return kind == AdvertKind::Rewarded ? 1 : 0; }
    bool loaded_[2] = {false, false};
    bool loadFails_ = false;
};

}  // namespace cardroom
