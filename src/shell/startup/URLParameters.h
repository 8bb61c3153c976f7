// The reader of the hosting page's address in the browser build, and the
// two ways a client starts already signed in: the browser's encrypted launch
// parameter and the desktop's second-window argument.
//
// The page delivers its address by calling SetAddressComponents on the
// object named "URLParameters" with the eight parts joined by "|": href,
// hash, host, hostname, pathname, port, protocol, search. Here the browser
// build's page address comes from the run profile (`pageAddress`).
#pragma once

#include "engine/Component.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

namespace cardroom {

// A user id and password that arrived with the start.
struct LaunchLogin {
    QString userID;
    QString password;

    // "any^subwindow^id^password": at least four "^"-separated fields, the
    // second exactly "subwindow". Anything else is no second window.
    static std::optional<LaunchLogin> FromSubWindowArgument(const QString& argument);
    // The decrypted "id^password" (further fields ignored); none when the
    // text does not decrypt under the launch key or holds no "^".
    static std::optional<LaunchLogin> FromLaunchParameter(const QString& encrypted);
    // The launch parameter of a query text ("?lp=..."): from its fifth
    // character on, as it stands.
    static QString LaunchParameterOf(const QString& search);
};

class URLParameters : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Callback = std::function<void(URLParameters*)>;
    using Params = QHash<QString, QString>;

    // An address with its eight parts empty.
    static const QString TestData;

    explicit URLParameters(QQuickItem* parent = nullptr);
    ~URLParameters() override;

    // The live reader; made, named "URLParameters" and kept for the process when there is none.
    static URLParameters* Instance();

    // The key shared with the site that launches the browser build; its first
    // 16 characters are the AES key and initialisation vector.
    static void SetPassword(const QString& password);
    static QByteArray KEY();
    // The address the browser build's page reports (empty: none arrives).
    static void SetPageAddress(const QString& address);
    static QString PageAddress();
    // The "|"-joined parts of `address`, as the page's script would report them.
    static QString AddressComponentsOf(const QString& address);

    static QString AESEncrypt128(const QString& plain);
    // Empty on text that is not Base64 or does not decrypt under the key.
    static std::optional<QString> AESDecrypt128(const QString& encrypt);

    bool HaveInformation() const { return m_HaveInformation; }
    const QString& RawData() const { return m_RawData; }
    const QString& Href() const { return m_Href; }
    const QString& Hash() const { return m_Hash; }
    const QString& Host() const { return m_Host; }
    const QString& Hostname() const { return m_Hostname; }
    const QString& Pathname() const { return m_Pathname; }
    const QString& Port() const { return m_Port; }
    const QString& Protocol() const { return m_Protocol; }
    const QString& Search() const { return m_Search; }
    const Params& SearchParameters() const { return m_SearchParams; }
    const Params& HashParameters() const { return m_HashParams; }

    // Called at every delivery; at once too when an address has arrived.
    void RegisterOnDone(Callback aCallback);
    // Called once: at once when an address has arrived, else at the next delivery.
    void RegisterOnceOnDone(Callback aCallback);
    // Forgets that an address arrived and asks the page for it again.
    void Request();
    // The page's entry point; a text of fewer than eight parts is ignored.
    Q_INVOKABLE void SetAddressComponents(const QString& aData);

    void Awake() override;

signals:
    void addressArrived();

private:
    static void ParseParams(QString text, QChar lead, Params& into);
    void ScheduleRequest();

    static QPointer<URLParameters> m_Instance;
    static QString PASSWORD;
    std::vector<Callback> m_OnDone;
    std::vector<Callback> m_OnDoneOnce;
    bool m_HaveInformation = false;
    QString m_RawData;
    QString m_Href, m_Hash, m_Host, m_Hostname, m_Pathname, m_Port, m_Protocol, m_Search;
    Params m_SearchParams;
    Params m_HashParams;
    bool scheduled_ = false;
};

// Readers of the two address maps.
struct IDictionaryExtension {
    static double GetDouble(const URLParameters::Params& aDict, const QString& aKey, double aDefault);
    static int GetInt(const URLParameters::Params& aDict, const QString& aKey, int aDefault);
};

}  // namespace cardroom
