/*
 * Delivers the hosting page's address in parts and reads a sign-in from a launch parameter or a
 * command line. Constructing a URLParameters schedules a request for the next frame; in a browser
 * with a page address set, the answer follows a frame later. AddressComponentsOf joins the parts
 * into one string, and SetAddressComponents takes it apart, fills the parameter maps and runs the
 * callbacks. Elsewhere Request starts no delivery, so registered callbacks wait.
 */
#include "shell/startup/URLParameters.h"

#include "platform/Cipher.h"
#include "platform/Device.h"
#include "shell/records/Fields.h"

#include <QUrl>

namespace cardroom {

namespace {

// Must match the number of parts that AddressComponentsOf joins.
constexpr int kAddressParts = 8;
constexpr int kKeyLength = 16;
constexpr int kLaunchParameterOffset = 4;  // "?lp=" and the like come before it

QString& Page() {
    static QString page;
    return page;
}

Routine RequestStep(QPointer<URLParameters> self) {
    co_await NextFrame{};
    // The object may be destroyed during the frame's wait; the QPointer then reads null.
    if (!self) co_return;
    self->Request();
}

// The page answers a request on a later frame, as a hosting page would.
Routine DeliverStep(QPointer<URLParameters> self, QString address) {
    co_await NextFrame{};
    if (self) self->SetAddressComponents(URLParameters::AddressComponentsOf(address));
}

}  // namespace

const QString URLParameters::TestData = QStringLiteral("|||||||");
QString URLParameters::PASSWORD;
QPointer<URLParameters> URLParameters::m_Instance;

std::optional<LaunchLogin> LaunchLogin::FromSubWindowArgument(const QString& argument) {
    const Fields fields(argument, QLatin1Char('^'));
    // Expects "x^subwindow^user^password"; the first field is not looked at. The count is tested
    // first because the fields are dereferenced below.
    if (fields.Count() < 4 || fields.Text(1) != QLatin1String("subwindow")) return std::nullopt;
    return LaunchLogin{*fields.Text(2), *fields.Text(3)};
}

std::optional<LaunchLogin> LaunchLogin::FromLaunchParameter(const QString& encrypted) {
    const std::optional<QString> plain = URLParameters::AESDecrypt128(encrypted);
    if (!plain) return std::nullopt;
    const Fields fields(*plain, QLatin1Char('^'));
    if (fields.Count() < 2) return std::nullopt;
    return LaunchLogin{*fields.Text(0), *fields.Text(1)};
}

QString LaunchLogin::LaunchParameterOf(const QString& search) {
    // Cuts by position and does not check the parameter's name: "?lp=abc" gives "abc", and a
    // search of four characters or fewer gives an empty string.
    return search.mid(kLaunchParameterOffset);
}

URLParameters::URLParameters(QQuickItem* parent) : Component(parent) {
    setObjectName(QStringLiteral("URLParameters"));
    ScheduleRequest();
}

URLParameters::~URLParameters() = default;

void URLParameters::Awake() {
    // The first instance keeps its place; a later one does not replace it while it lives.
    if (!m_Instance) m_Instance = this;
}

URLParameters* URLParameters::Instance() {
    // True again after the held instance is destroyed, so the next call finds or makes another.
    if (!m_Instance) {
        if (auto* placed = Component::FindFirst<URLParameters>()) {
            m_Instance = placed;
        } else {
            // Made outside any screen, so no screen change takes it away.
            m_Instance = new URLParameters();
        }
    }
    return m_Instance;
}

void URLParameters::SetPassword(const QString& password) {
    PASSWORD = password;
}

QByteArray URLParameters::KEY() {
    return PASSWORD.left(kKeyLength).toUtf8();
}

void URLParameters::SetPageAddress(const QString& address) {
    Page() = address;
}

QString URLParameters::PageAddress() {
    return Page();
}

QString URLParameters::AddressComponentsOf(const QString& address) {
    // "|" separates the parts, so none may stay inside one.
    const QString href = QString(address).replace(QLatin1Char('|'), QLatin1String("%7C"));
    // The hash is cut off before the search is looked for, so a "?" after the "#" is not taken for
    // a query. An address ending in "/play?x=1#y=2" gives the path "/play", the search "?x=1" and
    // the hash "#y=2".
    const int hashAt = href.indexOf(QLatin1Char('#'));
    const QString hash = hashAt < 0 ? QString() : href.mid(hashAt);
    const QString beforeHash = hashAt < 0 ? href : href.left(hashAt);
    const int searchAt = beforeHash.indexOf(QLatin1Char('?'));
    const QString search = searchAt < 0 ? QString() : beforeHash.mid(searchAt);

    const QUrl url(beforeHash, QUrl::TolerantMode);
    const QString hostname = url.host();
    // QUrl answers -1 when the address names no port; the port is then empty and the host equals
    // the hostname.
    const QString port = url.port() >= 0 ? QString::number(url.port()) : QString();
    const QString host = port.isEmpty() ? hostname : hostname + QLatin1Char(':') + port;
    QString path = url.path(QUrl::FullyEncoded);
    if (path.isEmpty() && !hostname.isEmpty()) path = QStringLiteral("/");
    const QString protocol = url.scheme().isEmpty() ? QString() : url.scheme() + QLatin1Char(':');
    // The order is a contract with SetAddressComponents, which reads these parts by index 0 to 7.
    return QStringList{href, hash, host, hostname, path, port, protocol, search}.join(QLatin1Char('|'));
}

QString URLParameters::AESEncrypt128(const QString& plain) {
    const std::optional<QByteArray> bytes = Cipher::AesEncrypt(plain.toUtf8(), KEY(), KEY());
    return bytes ? Cipher::Base64Encode(*bytes) : QString();
}

// Gives nothing if either the Base64 text or the decryption fails, so callers can tell a failure
// from an empty text.
std::optional<QString> URLParameters::AESDecrypt128(const QString& encrypt) {
    const std::optional<QByteArray> bytes = Cipher::Base64Decode(encrypt);
    if (!bytes) return std::nullopt;
    const std::optional<QByteArray> plain = Cipher::AesDecrypt(*bytes, KEY(), KEY());
    if (!plain) return std::nullopt;
    return QString::fromUtf8(*plain);
}

// The callback stays registered for every later delivery, and also runs at once if the address is
// already here.
void URLParameters::RegisterOnDone(Callback aCallback) {
    m_OnDone.push_back(aCallback);
    if (m_HaveInformation) aCallback(this);
}

// Either runs now or is queued for the next delivery, not both.
void URLParameters::RegisterOnceOnDone(Callback aCallback) {
    if (m_HaveInformation)
        aCallback(this);
    else
        m_OnDoneOnce.push_back(std::move(aCallback));
}

void URLParameters::ScheduleRequest() {
    if (scheduled_) return;
    scheduled_ = true;
    StartRoutine(RequestStep(this));
}

void URLParameters::Request() {
    // Until a new answer arrives, callbacks registered from here on wait instead of seeing the old
    // parts.
    m_HaveInformation = false;
    if (Device::Instance().Kind() == PlatformKind::Browser && !Page().isEmpty())
        StartRoutine(DeliverStep(this, Page()));
}

void URLParameters::ParseParams(QString text, QChar lead, Params& into) {
    while (text.startsWith(lead)) text.remove(0, 1);
    for (const QString& piece : text.split(QLatin1Char('&'))) {
        const Fields pair(piece, QLatin1Char('='));
        // "?a=1&b=2" puts in a with 1 and b with 2. A piece that does not split into exactly two
        // fields, such as a bare "a", is skipped. Values are stored as they stand, without percent
        // decoding.
        if (pair.Count() == 2) into.insert(*pair.Text(0), *pair.Text(1));
    }
}

void URLParameters::SetAddressComponents(const QString& aData) {
    const Fields parts(aData, QLatin1Char('|'));
    // A string with too few parts changes nothing and calls nobody back.
    if (parts.Count() < kAddressParts) return;
    const auto part = [&parts](int i) { return parts.Text(i).value_or(QString()); };
    m_RawData = aData;
    m_Href = part(0);
    m_Hash = part(1);
    m_Host = part(2);
    m_Hostname = part(3);
    m_Pathname = part(4);
    m_Port = part(5);
    m_Protocol = part(6);
    m_Search = part(7);
    ParseParams(m_Search, QLatin1Char('?'), m_SearchParams);
    ParseParams(m_Hash, QLatin1Char('#'), m_HashParams);
    // Set before the callbacks run, so one that registers another has it served at once. The copy
    // below does not contain the newcomer, which therefore runs once for this delivery.
    m_HaveInformation = true;

    // A callback may register more: walk copies.
    const std::vector<Callback> done = m_OnDone;
    for (const Callback& cb : done) cb(this);
    std::vector<Callback> once;
    // Emptied before the calls, so a delivery started from within a callback cannot run these a
    // second time.
    once.swap(m_OnDoneOnce);
    for (const Callback& cb : once) cb(this);
    emit addressArrived();
}

// A missing key and a value that cannot be read as a number both give the default; GetInt follows
// the same rule for whole numbers.
double IDictionaryExtension::GetDouble(const URLParameters::Params& aDict, const QString& aKey, double aDefault) {
    const auto it = aDict.find(aKey);
    if (it == aDict.end()) return aDefault;
    return ReadAmount(*it).value_or(aDefault);
}

int IDictionaryExtension::GetInt(const URLParameters::Params& aDict, const QString& aKey, int aDefault) {
    const auto it = aDict.find(aKey);
    if (it == aDict.end()) return aDefault;
    return ReadWhole(*it).value_or(aDefault);
}

}  // namespace cardroom
