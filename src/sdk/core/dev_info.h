// What the kit tells the servers about the device, the app and the signed-in account.
#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "sdk/api/enums.h"

namespace kibu {

class IDevInfo {
public:
    /// Absent until `DevInfo::Create`.
    static inline Ref<IDevInfo> _this;
    virtual ~IDevInfo() = default;

    virtual std::string _PACKAGE_NAME() const = 0;
    virtual std::string _STORE_TYPE() const = 0;
    virtual std::string _GENDER() const = 0;
    virtual int _YOB() const = 0;
    virtual int _CLIENT_TYPE() const = 0;
    virtual std::string _CLIENT_ID() const = 0;
    virtual std::string _OPERATING_SYSTEM_VERSION() const = 0;
    virtual std::string _MAKE() const = 0;
    virtual std::string _MODEL() const = 0;
    virtual std::string _BUNDLE_CODE() const = 0;
    virtual std::string _DEVICE_LANGUAGE() const = 0;
    virtual int _SCREEN_ORIENTATION() const = 0;
    virtual int _SCREEN_HEIGHT() const = 0;
    virtual int _SCREEN_WIDTH() const = 0;
    virtual std::string _FIREBASE_USER_ID() const = 0;
    virtual std::string _FIREBASE_TOKEN() const = 0;
};

class IDevInfoW {
public:
    /// The same object as `IDevInfo::_this`.
    static inline Ref<IDevInfoW> _thisW;
    virtual ~IDevInfoW() = default;

    /// The plugin's answer. Without a client id, the last one that it gave on this device holds.
    virtual void OnCreate(int clientType, const std::string& clientId,
                          const std::string& operatingSystemVersion, const std::string& bundleCode) = 0;
    virtual void SetFirebaseUserId(const std::string& userId) = 0;
    virtual void SetFirebaseToken(const std::string& token) = 0;
};

/// The facts, with the values that are sent until something sets them.
class DevInfoBase {
protected:
    std::string m_packageName;
    std::string m_storeType = "0";
    std::string m_gender = "O";
    int m_yob = 0;
    int m_clientType = 0;
    std::string m_clientId;
    std::string m_operating_system_version = "-987";
    std::string m_bundle_code;
    std::string m_firebaseUserId;
    std::string m_firebaseToken;
};

class DevInfo final : public Tracked, public DevInfoBase, public IDevInfo, public IDevInfoW {
public:
    /// Only the first call counts.
    static void Create(const std::string& packageName, EStoreType storeType);
    /// The system's language in the servers' two-letter codes, which are not always the ISO ones.
    static std::string GetLang();

    std::string _PACKAGE_NAME() const override { return m_packageName; }
    std::string _STORE_TYPE() const override { return m_storeType; }
    std::string _GENDER() const override { return m_gender; }
    int _YOB() const override { return m_yob; }
    int _CLIENT_TYPE() const override { return m_clientType; }
    std::string _CLIENT_ID() const override { return m_clientId; }
    std::string _OPERATING_SYSTEM_VERSION() const override { return m_operating_system_version; }
    std::string _MAKE() const override;
    std::string _MODEL() const override;
    std::string _BUNDLE_CODE() const override { return m_bundle_code; }
    std::string _DEVICE_LANGUAGE() const override { return GetLang(); }
    int _SCREEN_ORIENTATION() const override;
    int _SCREEN_HEIGHT() const override;
    int _SCREEN_WIDTH() const override;
    std::string _FIREBASE_USER_ID() const override { return m_firebaseUserId; }
    std::string _FIREBASE_TOKEN() const override { return m_firebaseToken; }

    void OnCreate(int clientType, const std::string& clientId, const std::string& operatingSystemVersion,
                  const std::string& bundleCode) override;
    void SetFirebaseUserId(const std::string& userId) override { m_firebaseUserId = userId; }
    void SetFirebaseToken(const std::string& token) override { m_firebaseToken = token; }
};

}  // namespace kibu
