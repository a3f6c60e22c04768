// The fixture of tests of the server client: its services and a real stand-in server, without the start-up,
// so that only the test's own requests arrive.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "sdk/api/kibu_root.h"
#include "sdk/core/net_request.h"
#include "standins/server/standin_server.h"
#include "support/engine_test.h"

namespace kibu {

class ClientTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    struct Root final : Tracked, IKibuRoot {
        std::string _hash() const override { return ""; }
        void OnRavixInitFirst(DL_OnDone) override {}
        void SetFakeParams(int rating, bool isKidsMode, bool isCheckAppUpdate) override {
            fakeParams = {rating, isKidsMode, isCheckAppUpdate};
        }
        void SetContentRating(int) override {}

        std::vector<int> fakeParams;
    };

    /// Sets the addresses and makes the root, with these of its fields.
    void MakeRoot(const std::string& fields = R"("m_bannerIsUse": true, "m_rewardIsUse": true)");
    /// Builds the services, on a default root unless one was made.
    void CreateServices();
    /// The same, and gives the plugin's answer.
    void Start();

    /// A callback that adds to `replies`.
    DL_OnReceive Keep();
    /// Lets what is under way finish.
    void Settle() { Run(0.5f); }
    /// One field of each request that has arrived.
    Texts Arrived(std::string_view path, std::string_view field) const;
    /// The new crash reports as "details | report", once they have arrived.
    Texts TakeReports();

    static INetRequest& Net() { return *INetRequest::_this; }

    StandinServer server{{.assets = options.assetsFolder}};
    Root root;
    Ref<Component> host;
    std::vector<std::pair<std::string, NetExtra>> replies;

private:
    std::size_t _reportsTaken = 0;
};

}  // namespace kibu
