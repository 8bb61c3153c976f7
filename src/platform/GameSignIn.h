// The phone's game-service account: authenticate, then its id and display
// name. Two implementations: one that reports "unavailable" (the default
// everywhere), and a simulated account for tests and the local-server
// profile. Callbacks come on the main thread on a later frame.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace cardroom {

struct GameAccount {
    QString id;
    QString displayName;
};

class GameSignIn : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(bool ok, GameAccount account)>;

    static std::unique_ptr<GameSignIn> Create(bool simulated);

    virtual bool IsSignedIn() const = 0;
    // The signed-in account; empty fields when nobody is signed in.
    virtual GameAccount Account() const = 0;
    virtual void Authenticate(Done done) = 0;
};

class UnavailableGameSignIn final : public GameSignIn {
public:
    bool IsSignedIn() const override { return false; }
    GameAccount Account() const override { return {}; }
    void Authenticate(Done done) override;
};

class SimulatedGameSignIn final : public GameSignIn {
public:
    explicit SimulatedGameSignIn(GameAccount account = DefaultAccount(), bool succeeds = true)
        : account_(std::move(account)), succeeds_(succeeds) {}
    static GameAccount DefaultAccount();

    bool IsSignedIn() const override { return signedIn_; }
    GameAccount Account() const override { return signedIn_ ? account_ : GameAccount{}; }
    void Authenticate(Done done) override;

private:
    GameAccount account_;
    bool succeeds_;
    bool signedIn_ = false;
};

}  // namespace cardroom
