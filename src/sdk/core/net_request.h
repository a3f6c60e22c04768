// The kit's client of the maker's servers: one operation for each request.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/api/enums.h"
#include "sdk/core/net_base.h"

namespace kibu {

/// Bytes: many times what the kit's pictures take. A longer download fails.
constexpr std::size_t kLargestPicture = 16 << 20;

class Texture;

/// The picture is null when it could not be fetched or decoded.
using Dl_OnLoadTexture = Callback<std::shared_ptr<Texture>>;
/// The bytes of a downloaded picture that could be decoded, in the background: for a cache.
using Dl_OnKeepPicture = std::function<void(std::string_view bytes)>;
/// Whether events are being sent.
using Dl_OnEvents = Callback<bool>;

/// Picture downloads. They belong to no object, and start with the call.
class INetRequestLoadResource {
public:
    virtual ~INetRequestLoadResource() = default;

    /// For a routine, which awaits the result's `Arrival`.
    virtual Pending<std::shared_ptr<Texture>> LoadTexture(const std::string& url) = 0;
    virtual void LoadTexture(const std::string& url, Dl_OnLoadTexture onLoadTexture) = 0;
    /// `keep` has the bytes before `onLoadTexture` has the picture.
    virtual void LoadTexture(const std::string& url, Dl_OnLoadTexture onLoadTexture,
                             Dl_OnKeepPicture keep) = 0;
};

class INetRequest : public INetRequestLoadResource {
public:
    /// Absent until `NetRequest::Create`.
    static inline Ref<INetRequest> _this;

    /// Reports the install; once that has gone through, the first start is over.
    virtual void OnInstallRefferer(const std::string& installRefferer) = 0;
    /// The ad configuration, from the static mirror if need be. The reply comes with `kind`.
    virtual void RavixInit(DL_OnReceive onReceive, EAdUnitType::E kind, const std::string& kindList,
                           bool isQueueReset, const std::string& hash) = 0;
    /// The queues alone. The reply comes with `kind`.
    virtual void RavixScenarioGet(DL_OnReceive onReceive, EAdUnitType::E kind, bool isQueueReset) = 0;
    /// The total of active seconds.
    virtual void SendSessionTime(int sessionTime) = 0;

    virtual void SendEventLoaded(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice,
                                 const std::string& kibuAdId) = 0;
    virtual void SendEventLoadFailed(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice,
                                     const std::string& kibuAdId, int errorCode) = 0;
    virtual void SendEventShowing(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice, int ruleId,
                                  const std::string& kibuAdId) = 0;
    virtual void SendEventShowingError(EAdNetworkType::E network, int adUnitPrice,
                                       const std::string& kibuAdId, EAdUnitType::E kind,
                                       const std::string& messageError) = 0;
    virtual void SendEventClick(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice, int ruleId,
                                const std::string& kibuAdId) = 0;
    virtual void SendEventRewarded(DL_OnReceive onReceive, EAdNetworkType::E network, int adUnitPrice,
                                   int ruleId, const std::string& kibuAdId, bool isIgnore,
                                   const std::string& tag) = 0;
    /// The server is told the result, but not the number of stars.
    virtual void SendRateAppResult(DL_OnReceive onReceive, ERateAppResult result, int rateValue) = 0;

    virtual void CrashError(const std::string& className, const std::string& methodName,
                            const std::string& code, const std::string& message) = 0;
    virtual void CrashWarn(const std::string& className, const std::string& methodName,
                           const std::string& code, const std::string& message) = 0;
    /// A report that is formatted already.
    virtual void SendCrashReport(const std::string& crashDetails, const std::string& messageError) = 0;

    /// Starts sending analytics events in batches; only the first id counts. Always answers true.
    virtual void SetEventsUID(const std::string& uId, Dl_OnEvents onEvents) = 0;
    virtual void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                           float value) = 0;

    // Their replies come with the request's success, and are read by `TAuth`.
    virtual void AuthLogIn(const std::string& email, const std::string& password, const std::string& userId,
                           DL_OnReceive onReceive) = 0;
    virtual void AuthLogOut(const std::string& email, const std::string& userId, DL_OnReceive onReceive) = 0;
    virtual void AuthDelete(const std::string& email, const std::string& userId, DL_OnReceive onReceive) = 0;
};

/// `INetRequest::CrashError` for code that may run before the client exists; it then does nothing.
void ReportCrash(const std::string& className, const std::string& methodName, const std::string& code,
                 const std::string& message);

class NetRequest final : public NetBase, public INetRequest {
public:
    /// Only the first call counts.
    static void Create(Ref<Component> host);
    /// The one request that needs no client. It runs as a routine of `host` and is not tried again.
    static void HandsHakes(DL_OnReceive onReceive, Ref<Component> host);

    void OnInstallRefferer(const std::string& installRefferer) override;
    void RavixInit(DL_OnReceive onReceive, EAdUnitType::E kind, const std::string& kindList,
                   bool isQueueReset, const std::string& hash) override;
    void RavixScenarioGet(DL_OnReceive onReceive, EAdUnitType::E kind, bool isQueueReset) override;
    void SendSessionTime(int sessionTime) override;
    void SendEventLoaded(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice,
                         const std::string& kibuAdId) override;
    void SendEventLoadFailed(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice,
                             const std::string& kibuAdId, int errorCode) override;
    void SendEventShowing(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice, int ruleId,
                          const std::string& kibuAdId) override;
    void SendEventShowingError(EAdNetworkType::E network, int adUnitPrice, const std::string& kibuAdId,
                               EAdUnitType::E kind, const std::string& messageError) override;
    void SendEventClick(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice, int ruleId,
                        const std::string& kibuAdId) override;
    void SendEventRewarded(DL_OnReceive onReceive, EAdNetworkType::E network, int adUnitPrice, int ruleId,
                           const std::string& kibuAdId, bool isIgnore, const std::string& tag) override;
    void SendRateAppResult(DL_OnReceive onReceive, ERateAppResult result, int rateValue) override;
    void CrashError(const std::string& className, const std::string& methodName, const std::string& code,
                    const std::string& message) override;
    void CrashWarn(const std::string& className, const std::string& methodName, const std::string& code,
                   const std::string& message) override;
    void SendCrashReport(const std::string& crashDetails, const std::string& messageError) override;
    void SetEventsUID(const std::string& uId, Dl_OnEvents onEvents) override;
    void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                   float value) override;
    void AuthLogIn(const std::string& email, const std::string& password, const std::string& userId,
                   DL_OnReceive onReceive) override;
    void AuthLogOut(const std::string& email, const std::string& userId, DL_OnReceive onReceive) override;
    void AuthDelete(const std::string& email, const std::string& userId, DL_OnReceive onReceive) override;
    Pending<std::shared_ptr<Texture>> LoadTexture(const std::string& url) override;
    void LoadTexture(const std::string& url, Dl_OnLoadTexture onLoadTexture) override;
    void LoadTexture(const std::string& url, Dl_OnLoadTexture onLoadTexture, Dl_OnKeepPicture keep) override;

private:
    static HttpFields GetPostInitOrGs(EAdUnitType::E kind, bool isQueueReset);
    void SendAdEvent(Commands::E command, HttpFields form, DL_OnReceive onReceive = nullptr);
    void SendAuth(Commands::E command, const std::string& email, const std::string& password,
                  const std::string& userId, DL_OnReceive onReceive);
    void CrashSend(const std::string& className, const std::string& methodName, const std::string& mark,
                   const std::string& code, const std::string& message);
};

}  // namespace kibu
