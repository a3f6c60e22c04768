/*
 * Turns each operation of the client into a form and an address, and hands both to Send as a
 * NetInfo. Nearly every form starts from GetDefaultParams or SendEventDefault and gets the fields
 * of its own request added before it is moved into the NetInfo. Two paths bypass Send: the
 * handshake, which runs as a routine on the caller's host, and pictures, which go through one
 * shared queue that limits how many are on their way. Operations that pass nullptr as the callback
 * leave nobody to hear of the outcome.
 */
#include "sdk/core/net_request.h"

#include <algorithm>
#include <deque>

#include "platform/render/texture.h"
#include "platform/scene/background.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/core/build_config.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/platform.h"
#include "sdk/core/replies.h"

namespace kibu {
namespace {

const KitSettings& Urls() { return BuildConfig::Settings(); }
const IDevInfo& Facts() { return *IDevInfo::_this; }

/// What stands between the app id's first "~" and the next.
std::string AdmobAppId() {
    // Without ad unit data the id is empty, has no "~" and gives "". For "a~b~c", rest is "b~c"
    // and the result "b"; for "a~b" the second find gives npos, and substr then takes all of "b".
    const Ref<AdUnitsData> adUnits = Platform::GetAdUnitsData();
    const std::string appId = adUnits ? adUnits->_admobInfo()._appId() : "";
    const std::size_t mark = appId.find('~');
    if (mark == std::string::npos) {
        return "";
    }
    const std::string rest = appId.substr(mark + 1);
    return rest.substr(0, rest.find('~'));
}

// Takes the NetInfo by value because the routine outlives the call: HandsHakes passes a temporary,
// and a reference to it would dangle after the first co_await.
Routine IEHandsHakes(NetInfo netInfo) {
    const Pending<HttpReply> reply;
    Http::Post(netInfo._urlRequest(), {}, reply.Answer());
    co_await reply.Arrival();
    // A failed request still calls back, with an empty body, so the caller can go on. The extra is
    // the empty alternative, as a handshake has nothing to tell apart.
    netInfo._onReceive()(reply->isOk ? reply->body : "", {});
}

}  // namespace

void ReportCrash(const std::string& className, const std::string& methodName, const std::string& code,
                 const std::string& message) {
    // Before Create has finished, a report is dropped, not kept for later.
    if (INetRequest::_this) {
        INetRequest::_this->CrashError(className, methodName, code, message);
    }
}

// `_this` is set only after Init, so code that tests it never meets a client that is half set up.
// The host of a later call is ignored.
void NetRequest::Create(Ref<Component> host) {
    if (!_this) {
        NetRequest& client = Service<NetRequest>();
        client.Init(host);
        _this = &client;
    }
}

// The address is put together here, before the routine starts, with the access suffix as it is at
// this moment.
void NetRequest::HandsHakes(DL_OnReceive onReceive, Ref<Component> host) {
    host->StartRoutine(
        IEHandsHakes({std::move(onReceive), {}, {}, Commands::_HANDSHAKES, Urls()._URL_HANDSHAKES, true}));
}

void NetRequest::OnInstallRefferer(const std::string& installRefferer) {
    HttpFields form = GetDefaultParams();
    AddPostParams(form, Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL);
    AddPostParams(form, "UtmRaw", installRefferer);
    SendAdEvent(Commands::_EVENT_INSTALL, std::move(form));
}

// The form shared by RavixInit and RavixScenarioGet: a field added here goes out with both.
// IDevInfo, IKibuMain and IViduZev must have their instances by now, since they are used without a
// test. Flags are sent as 1 or 0.
HttpFields NetRequest::GetPostInitOrGs(EAdUnitType::E kind, bool isQueueReset) {
    const IDevInfo& device = Facts();
    HttpFields form = GetDefaultParams();
    AddPostParams(form, Keys::_TEST, IKibuMain::_this->_isTesting() ? 1 : 0);
    AddPostParams(form, Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL);
    AddPostParams(form, Keys::_BUNDLE_CODE, device._BUNDLE_CODE());
    AddPostParams(form, Keys::_SCREEN_HEIGHT, device._SCREEN_HEIGHT());
    AddPostParams(form, Keys::_SCREEN_WIDTH, device._SCREEN_WIDTH());
    AddPostParams(form, Keys::_SCREEN_ORIENTATION, device._SCREEN_ORIENTATION());
    AddPostParams(form, Keys::_DEVICE_LANGUAGE, device._DEVICE_LANGUAGE());
    AddPostParams(form, Keys::_OPERATING_SYSTEM_VERSION, device._OPERATING_SYSTEM_VERSION());
    AddPostParams(form, Keys::_MAKE, device._MAKE());
    AddPostParams(form, Keys::_MODEL, device._MODEL());
    AddPostParams(form, Keys::_AD_TYPE_ID, EAdUnitType::GetIndex(kind));
    AddPostParams(form, Keys::_ADMOB_APP_ID, AdmobAppId());
    AddPostParams(form, Keys::_QUEUE_RESET, isQueueReset ? 1 : 0);
    // For content rated _CHILDREN these two personal fields are left out of the form altogether,
    // not sent empty. A new field about the user belongs inside this condition too.
    if (IViduZev::_thisAds->_eContentRating() != EContentRating::_CHILDREN) {
        AddPostParams(form, Keys::_YOB, device._YOB());
        AddPostParams(form, Keys::_GENDER, device._GENDER());
    }
    return form;
}

// `kind` travels twice: as an index in the form for the server, and as the extra that comes back
// with the reply, so that one receiver can serve several kinds.
void NetRequest::RavixInit(DL_OnReceive onReceive, EAdUnitType::E kind, const std::string& kindList,
                           bool isQueueReset, const std::string& hash) {
    HttpFields form = GetPostInitOrGs(kind, isQueueReset);
    AddPostParams(form, Keys::_AD_TYPE_LIST, kindList);
    AddPostParams(form, Keys::_HASH, hash);
    Send({std::move(onReceive), kind, std::move(form), Commands::_RAVIX_INIT, Urls()._URL_RAVIX, true});
}

// Differs from RavixInit in the command and in sending neither the list of kinds nor the hash.
void NetRequest::RavixScenarioGet(DL_OnReceive onReceive, EAdUnitType::E kind, bool isQueueReset) {
    Send({std::move(onReceive), kind, GetPostInitOrGs(kind, isQueueReset), Commands::_RAVIX_SCENARIO_GET,
          Urls()._URL_RAVIX, true});
}

void NetRequest::SendSessionTime(int sessionTime) {
    HttpFields form = GetDefaultParams();
    AddPostParams(form, Keys::_OPERATING_SYSTEM_VERSION, Facts()._OPERATING_SYSTEM_VERSION());
    AddPostParams(form, Keys::_BUNDLE_CODE, Facts()._BUNDLE_CODE());
    AddPostParams(form, Keys::_SESSION_TIME, sessionTime);
    AddPostParams(form, Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL);
    AddPostParams(form, Keys::_FIREBASE_USER_ID, Facts()._FIREBASE_USER_ID());
    AddPostParams(form, Keys::_FIREBASE_TOKEN, Facts()._FIREBASE_TOKEN());
    // No callback and no extra: the sender isn't told whether the time arrived.
    Send({nullptr, {}, std::move(form), Commands::_SESSION_TIME, Urls()._URL_SESSION, true});
}

// The common way out for ad events, the install and the rating. The form must be complete, as
// nothing is added here.
void NetRequest::SendAdEvent(Commands::E command, HttpFields form, DL_OnReceive onReceive) {
    Send({std::move(onReceive), {}, std::move(form), command, Urls()._URL_EVENT, true});
}

// SendEventDefault takes the price and the ad id before the kind, unlike this method's own
// parameters.
void NetRequest::SendEventLoaded(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice,
                                 const std::string& kibuAdId) {
    SendAdEvent(Commands::_EVENT_ON_LOADED, SendEventDefault(network, adUnitPrice, kibuAdId, kind));
}

void NetRequest::SendEventLoadFailed(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice,
                                     const std::string& kibuAdId, int errorCode) {
    HttpFields form = SendEventDefault(network, adUnitPrice, kibuAdId, kind);
    // A failed load reports a number under _ERROR_TYPE_INT, while SendEventShowingError reports
    // text under _ERROR.
    AddPostParams(form, Keys::_ERROR_TYPE_INT, errorCode);
    SendAdEvent(Commands::_EVENT_LOAD_FAILED, std::move(form));
}

void NetRequest::SendEventShowing(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice, int ruleId,
                                  const std::string& kibuAdId) {
    HttpFields form = SendEventDefault(network, adUnitPrice, kibuAdId, kind);
    AddPostParams(form, Keys::_ID_RULE, ruleId);
    SendAdEvent(Commands::_EVENT_SHOWING, std::move(form));
}

// Here `kind` comes after the ad id, not after the network as in the neighbouring methods; mind
// this when calls are copied.
void NetRequest::SendEventShowingError(EAdNetworkType::E network, int adUnitPrice,
                                       const std::string& kibuAdId, EAdUnitType::E kind,
                                       const std::string& messageError) {
    HttpFields form = SendEventDefault(network, adUnitPrice, kibuAdId, kind);
    AddPostParams(form, Keys::_ERROR, messageError);
    SendAdEvent(Commands::_EVENT_SHOW_ERROR, std::move(form));
}

void NetRequest::SendEventClick(EAdNetworkType::E network, EAdUnitType::E kind, int adUnitPrice, int ruleId,
                                const std::string& kibuAdId) {
    HttpFields form = SendEventDefault(network, adUnitPrice, kibuAdId, kind);
    AddPostParams(form, Keys::_ID_RULE, ruleId);
    SendAdEvent(Commands::_EVENT_CLICK, std::move(form));
}

// Has no `kind` parameter, since a reward is reported as _REWARD in every case. An ignored reward
// is sent as well, marked with 1, and its reply reaches the callback like any other.
void NetRequest::SendEventRewarded(DL_OnReceive onReceive, EAdNetworkType::E network, int adUnitPrice,
                                   int ruleId, const std::string& kibuAdId, bool isIgnore,
                                   const std::string& tag) {
    HttpFields form = SendEventDefault(network, adUnitPrice, kibuAdId, EAdUnitType::_REWARD);
    AddPostParams(form, Keys::_ID_RULE, ruleId);
    AddPostParams(form, Keys::_IGNORE_REWARD, isIgnore ? 1 : 0);
    AddPostParams(form, Keys::_TAG, tag);
    SendAdEvent(Commands::_EVENT_REWARD, std::move(form), std::move(onReceive));
}

void NetRequest::SendRateAppResult(DL_OnReceive onReceive, ERateAppResult result, int /*rateValue*/) {
    HttpFields form = SendEventRateApp();
    AddPostParams(form, Keys::_ID_RULE, TRate::_qID());
    // The result travels as a number in the price level field, so changing the values of
    // ERateAppResult changes what the server receives.
    AddPostParams(form, Keys::_AD_PRICE_LEVEL, static_cast<int>(result));
    SendAdEvent(Commands::_EVENT_RATE_APP, std::move(form), std::move(onReceive));
}

void NetRequest::CrashError(const std::string& className, const std::string& methodName,
                            const std::string& code, const std::string& message) {
    CrashSend(className, methodName, "???", code, message);
}

void NetRequest::CrashWarn(const std::string& className, const std::string& methodName,
                           const std::string& code, const std::string& message) {
    CrashSend(className, methodName, "!!!", code, message);
}

void NetRequest::CrashSend(const std::string& className, const std::string& methodName,
                           const std::string& mark, const std::string& code, const std::string& message) {
    SendCrashReport("U_SDK: " + className + ": " + methodName + ": " + mark,
                    code.empty() ? message : code + ": " + message);
}

void NetRequest::SendCrashReport(const std::string& crashDetails, const std::string& messageError) {
    std::string report = messageError;
    // "&" separates the fields of an encoded form, so "a&b" is reported as "a$b". The change is
    // made on a copy, and the caller's text stays as it was.
    std::ranges::replace(report, '&', '$');

    HttpFields form = GetDefaultParams();
    AddPostParams(form, Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL);
    AddPostParams(form, Keys::_OPERATING_SYSTEM_VERSION, Facts()._OPERATING_SYSTEM_VERSION());
    AddPostParams(form, Keys::_MAKE, Facts()._MAKE());
    AddPostParams(form, Keys::_MODEL, Facts()._MODEL());
    AddPostParams(form, Keys::_BUNDLE_CODE, Facts()._BUNDLE_CODE());
    AddPostParams(form, Keys::_CRASH_DETAILS, crashDetails);
    AddPostParams(form, Keys::_CRASH_REPORT, report);
    // The time is read when the report is built, so it doesn't depend on when the request goes
    // out.
    AddPostParams(form, Keys::_TIME, GetTime());
    // With false the address gets no "/api" before the command; SendAuth does the same.
    Send({nullptr, {}, std::move(form), Commands::_CRASH_REPORT, Urls()._URL_CRASH_REPORT, false});
}

// The answer is true whatever StartEvents did with the id, so it tells nothing about whether this
// id was taken.
void NetRequest::SetEventsUID(const std::string& uId, Dl_OnEvents onEvents) {
    StartEvents(uId);
    onEvents(true);
}

void NetRequest::AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                           float value) {
    // KeepEvent answers false when it doesn't take the event. The event is then not tried again;
    // only a crash report goes out, through Send and not as another event.
    if (!KeepEvent(name, subName, extra, value)) {
        CrashError("NetRequest", "AdddEvent", "ml_events.Count > 255", "");
    }
}

void NetRequest::AuthLogIn(const std::string& email, const std::string& password, const std::string& userId,
                           DL_OnReceive onReceive) {
    SendAuth(Commands::_AUTH_LOGIN, email, password, userId, std::move(onReceive));
}

void NetRequest::AuthLogOut(const std::string& email, const std::string& userId, DL_OnReceive onReceive) {
    // Logging out and deleting need no password, so an empty one is passed to the shared form.
    SendAuth(Commands::_AUTH_LOGOUT, email, "", userId, std::move(onReceive));
}

void NetRequest::AuthDelete(const std::string& email, const std::string& userId, DL_OnReceive onReceive) {
    SendAuth(Commands::_AUTH_DELETE, email, "", userId, std::move(onReceive));
}

void NetRequest::SendAuth(Commands::E command, const std::string& email, const std::string& password,
                          const std::string& userId, DL_OnReceive onReceive) {
    HttpFields form = GetDefaultParams();
    AddPostParams(form, Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL);
    AddPostParams(form, Keys::_EMAIL, email);
    AddPostParams(form, Keys::_PASSWORD, password);
    // The user id comes from the caller, unlike in SendSessionTime, which takes it from the device
    // facts.
    AddPostParams(form, Keys::_FIREBASE_USER_ID, userId);
    Send({std::move(onReceive), {}, std::move(form), command, Urls()._URL_AUTH, false});
}

namespace {

/// Pictures being downloaded or decoded at once. Each may hold `kLargestPicture` bytes, and a page of the
/// menu asks for some thirty: were they all on their way at once, they could take half a gigabyte.
constexpr int kMostPicturesAtOnce = 4;

/// Starts picture downloads in the order they are asked for, as long as few enough are on their way.
class PictureLoads : public Tracked {
public:
    // The load always joins the end of the queue first, so it can't overtake earlier ones. If
    // fewer than four are on their way, it starts within this call.
    void Add(std::string url, Dl_OnLoadTexture onLoadTexture, Dl_OnKeepPicture keep) {
        _waiting.push_back({std::move(url), std::move(onLoadTexture), std::move(keep)});
        StartWaiting();
    }

private:
    struct Load {
        std::string url;
        Dl_OnLoadTexture onLoadTexture;
        Dl_OnKeepPicture keep;
    };

    void StartWaiting() {
        // Runs after each addition and each arrival, and fills every free place. With six loads
        // asked for at once, four start and two wait; the first arrival lowers the count to 3, and
        // the fifth load raises it to 4 again.
        while (_onTheirWay < kMostPicturesAtOnce && !_waiting.empty()) {
            // Moved out before pop_front, which destroys the element that front refers to.
            Load load = std::move(_waiting.front());
            _waiting.pop_front();
            // Tested before the count goes up, so a load that nobody wants takes no place and
            // causes no download.
            if (!load.onLoadTexture) {
                continue;  // whoever asked for it is gone
            }
            ++_onTheirWay;
            Start(std::move(load));
        }
    }

    // Each path from here must end in Arrived exactly once. A path that missed it would hold its
    // place for good, and after four of those no picture would start any more.
    void Start(Load load) {
        Http::Get(load.url, {},
                  {this,
                   [this, onLoadTexture = std::move(load.onLoadTexture),
                    keep = std::move(load.keep)](HttpReply reply) {
                       // The receiver may have gone during the download. The picture is then
                       // neither decoded nor given to `keep`, but Arrived still has to free the
                       // place.
                       if (!onLoadTexture || !reply.isOk) {
                           Arrived(onLoadTexture, nullptr);
                           return;
                       }
                       // Decoding runs in the background and captures only the bytes and `keep`,
                       // not `this`, so the queue and the count aren't touched there. The load
                       // keeps its place until decoding is over, because a decoded picture takes
                       // memory too.
                       Background::Run<TexturePtr>(
                           [body = std::move(reply.body), keep] {
                               TexturePtr texture = Texture::FromOutside(body);
                               // Only bytes that gave a picture are kept, so a broken download
                               // doesn't end up in a cache. This runs before the texture is handed
                               // over, which is the order the interface promises.
                               if (texture && keep) {
                                   keep(texture->ToKeep(body));
                               }
                               return texture;
                           },
                           {this, [this, onLoadTexture](const TexturePtr& texture) {
                                Arrived(onLoadTexture, texture);
                            }});
                   }},
                  kLargestPicture);
    }

    // Frees the place and starts the next load before calling back, so that a receiver that asks
    // for another picture finds the count up to date and joins behind those already waiting. The
    // texture is null after a failed download or decoding.
    void Arrived(const Dl_OnLoadTexture& onLoadTexture, const TexturePtr& texture) {
        --_onTheirWay;
        StartWaiting();
        if (onLoadTexture) {
            onLoadTexture(texture);
        }
    }

    std::deque<Load> _waiting;
    // Loads between Start and Arrived, from 0 to kMostPicturesAtOnce. At four loads of up to 16
    // MiB each, the downloaded bytes stay within 64 MiB.
    int _onTheirWay = 0;
};

}  // namespace

// Puts the awaited form on top of the callback form: the answer of `texture` is the receiver. A
// failure arrives as a null picture, so the routine must test what it gets.
Pending<TexturePtr> NetRequest::LoadTexture(const std::string& url) {
    const Pending<TexturePtr> texture;
    LoadTexture(url, texture.Answer());
    return texture;
}

void NetRequest::LoadTexture(const std::string& url, Dl_OnLoadTexture onLoadTexture) {
    LoadTexture(url, std::move(onLoadTexture), nullptr);
}

void NetRequest::LoadTexture(const std::string& url, Dl_OnLoadTexture onLoadTexture, Dl_OnKeepPicture keep) {
    // One queue serves all callers, so the limit holds for them together and not for each.
    Service<PictureLoads>().Add(url, std::move(onLoadTexture), std::move(keep));
}

}  // namespace kibu
