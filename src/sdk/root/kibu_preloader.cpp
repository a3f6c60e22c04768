/*
 * Takes the player from the start scene to the game, as a chain of callbacks in which one step
 * starts the next. On a first run the server's greeting yields a hash, the kit is built with it,
 * the account is signed in, and the game scene is loaded behind a fade. After a reset the kit
 * already exists, so the chain begins at the sign-in. Two engine-wide flags guard the order, one
 * for a running start and one for an accepted reset, and a reset is refused while either is set. A
 * failed build or server login is repeated after a shared, growing delay.
 */
#include "sdk/root/kibu_preloader.h"

#include "platform/scene/dispatcher.h"
#include "platform/scene/engine.h"
#include "sdk/api/dialogs.h"
#include "sdk/api/fader.h"
#include "sdk/api/kibu_entry.h"
#include "sdk/api/views.h"
#include "sdk/core/firebase_auth.h"
#include "sdk/core/net_request.h"
#include "sdk/core/replies.h"
#include "sdk/root/kibu_main.h"

namespace kibu {
namespace {

const ComponentType<KibuPreloader> kKibuPreloader{"KibuPreloader"};

constexpr int kLoginsPerGroup = 2;
constexpr int kGrowingDelays = 6;
constexpr int kLongestDelay = 8;  // seconds

class Entry final : public IKibuEntry {
public:
    void IsKibu(DL_OnDone onDone, const std::string& hash) override { KibuPreloader::IsKibu(onDone, hash); }
    void NeadReset(DL_OnDoneDL_OnButtonResponce onDone) override { KibuPreloader::NeadReset(onDone); }
};

void CloseWhatTheGameOpened() {
    // First, since closing an ad would answer the game, which would go on to its next level.
    if (IScenarioInterstitial::_this) {
        IScenarioInterstitial::_this->DropCallbacks();
    }
    if (IScenarioReward::_this) {
        IScenarioReward::_this->DropCallbacks();
    }
    IKibuViews::_this->CloseEarly();
    IViduZev::_thisAds->BannerHide();
}

void ReturnToStartScene() {
    CloseWhatTheGameOpened();
    KibuPreloader::Reset->Raise();
    Engine::Current().LoadScene(KibuPreloader::kStartScene);
}

}  // namespace

void KibuPreloader::Install() { Provide<IKibuEntry>(std::make_shared<Entry>()); }

void KibuPreloader::OnFirstFrame() {
    *m_isStartingNow = true;
    if (KibuMain::_this) {
        // Once more, since the game has run on to the end of the reset's frame.
        CloseWhatTheGameOpened();
        SignIn(&LoadNextScena);
        return;
    }
    const auto onReply = [](const std::string& json, const NetExtra&) {
        IsKibu(&LoadNextScena, THandsHakes::Parse(json));
    };
    NetRequest::HandsHakes(onReply, this);
}

void KibuPreloader::IsKibu(DL_OnDone onDone, const std::string& hash) {
    // With the kit in place the hash goes unused and `onDone` runs before this returns, so a
    // caller must be ready for it at once.
    if (KibuMain::_this) {
        onDone();
    } else {
        CreateKibu(hash, onDone);
    }
}

void KibuPreloader::CreateKibu(const std::string& hash, DL_OnDone onDone) {
    *m_isStartingNow = true;
    KibuMain::CreateMain(hash, [hash, onDone](EKibuResult result) {
        if (result == EKibuResult::_ERROR) {
            // Repeats without a limit. The start flag is left set meanwhile, so a reset is refused
            // until the kit is built.
            StartTask(AfterDelay([hash, onDone] { CreateKibu(hash, onDone); }));
            return;
        }
        SignIn([onDone] {
            *m_isStartingNow = false;
            onDone();
        });
    });
}

void KibuPreloader::SignIn(const DL_OnDone& onDone) {
    // A failed sign-in still lets the start go on, without a server login; only a successful one
    // must also be accepted by the server.
    KFirebaseAuth::_this->SignDefault([onDone](int /*error*/) { onDone(); },
                                      [onDone](const std::string& email, const std::string& userId) {
                                          NetRequest_AuthLogIn(email, userId, onDone);
                                      });
}

void KibuPreloader::NetRequest_AuthLogIn(const std::string& email, const std::string& userId,
                                         DL_OnDone onDone) {
    TryLogIn({email, userId, std::move(onDone)}, kLoginsPerGroup);
}

void KibuPreloader::TryLogIn(const Login& login, int triesLeft) {
    // The wait after a group's last failure comes before the question. If nothing has waited yet:
    // login, 0 seconds, login, 1 second, question, and after a yes 2 seconds before the next
    // login.
    if (triesLeft == 0) {
        AskToTryAgain(login);
        return;
    }
    const auto onReply = [login, triesLeft](const std::string& json, const NetExtra&) {
        if (TAuth::Parse(json) <= 0) {
            StartTask(AfterDelay([login, triesLeft] { TryLogIn(login, triesLeft - 1); }));
            return;
        }
        IViewSettingAccount::_this->SetMode_SUCCESS(login.email, login.userId);
        login.onDone();
    };
    INetRequest::_this->AuthLogIn(login.email, "", login.userId, onReply);
}

void KibuPreloader::AskToTryAgain(const Login& login) {
    INetRequest::_this->CrashError("KibuPreloader", "ViewWentWrong._this.Show", "1213553",
                                   "Three try and not result. Count Try = " + std::to_string(*m_tryCount));
    const auto onAnswer = [login](EButtonResponse answer) {
        if (answer == EButtonResponse::_YES) {
            StartTask(AfterDelay([login] { TryLogIn(login, kLoginsPerGroup); }));
        } else {
            EndStart();  // this start goes no further, and only a reset can begin another
        }
    };
    IViewWentWrong::_this->Show("1761", onAnswer);
}

Routine KibuPreloader::TaskRunAfterDelay() {
    // Counts of 0 to 5 are the wait itself, so the sixth wait lasts 5 seconds and the seventh 8. A
    // success does not clear the count, so a later start waits longer from its first failure.
    co_await RealSeconds(static_cast<float>(*m_tryCount < kGrowingDelays ? *m_tryCount : kLongestDelay));
    ++*m_tryCount;
}

// Takes the step by value: a coroutine copies its parameters into its frame, while a reference
// would dangle after the first wait.
Routine KibuPreloader::AfterDelay(DL_OnDone step) {
    co_await TaskRunAfterDelay();
    step();
}

void KibuPreloader::LoadNextScena() {
    *m_isStartingNow = true;  // the fade is still part of the start
    Engine::Current().AnnounceScene(kGameScene);
    const auto loadGame = [] {
        Engine::Current().LoadScene(kGameScene);
        EndStart();
    };
    IFader::_this->StartingTo50(loadGame);
}

void KibuPreloader::EndStart() {
    *m_isStartingNow = false;
    *m_isResetNow = false;
}

void KibuPreloader::NeadReset(const DL_OnDoneDL_OnButtonResponce& onDone) {
    if (!CanReset()) {
        return;
    }
    // A question whose asker is gone must not pass for a reset without one.
    if (onDone || onDone.OwnerLife().IsSet()) {
        onDone(&OnResetAnswer);
    } else {
        OnResetAnswer(EButtonResponse::_YES);
    }
}

void KibuPreloader::OnResetAnswer(EButtonResponse answer) {
    // Checked again, because time may pass between question and answer, and of two answers with
    // yes only the first may start a reset.
    if (answer == EButtonResponse::_YES && CanReset()) {
        *m_isResetNow = true;
        Dispatcher::Main().Enqueue(&ReturnToStartScene);
    }
}

}  // namespace kibu
