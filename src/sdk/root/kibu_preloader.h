// The start scene: it greets the server, builds the kit, logs the stored account in, and loads the game.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "sdk/api/delegates.h"

namespace kibu {

/// The steps are static because they also serve a game scene that is started alone, and a reset.
class KibuPreloader final : public Component {
public:
    static constexpr int kStartScene = 0;
    static constexpr int kGameScene = 1;

    /// Puts these steps behind `KibuEntry`. Call it once for each engine.
    static void Install();

    static void IsKibu(DL_OnDone onDone, const std::string& hash);
    static void CreateKibu(const std::string& hash, DL_OnDone onDone);
    /// Tries until the server accepts; between groups of tries the user is asked to go on.
    static void NetRequest_AuthLogIn(const std::string& email, const std::string& userId, DL_OnDone onDone);
    static void LoadNextScena();
    /// Waits longer each time, whoever asks: 0 to 5 seconds, then 8.
    static Routine TaskRunAfterDelay();

    /// See `KibuEntry::NeadReset`.
    static void NeadReset(const DL_OnDoneDL_OnButtonResponce& onDone);
    /// Raised during a reset, before the start scene is loaded.
    static inline EngineStatic<Event<>> Reset;
    static void ResetNull() { Reset->Clear(); }

private:
    struct Login {
        std::string email;
        std::string userId;
        DL_OnDone onDone;
    };

    void OnFirstFrame() override;

    static void SignIn(const DL_OnDone& onDone);
    static void TryLogIn(const Login& login, int triesLeft);
    static void AskToTryAgain(const Login& login);
    static Routine AfterDelay(DL_OnDone step);

    static bool CanReset() { return !*m_isResetNow && !*m_isStartingNow; }
    static void OnResetAnswer(EButtonResponse answer);
    static void EndStart();

    /// From the acceptance of a reset until the game is loaded again.
    static inline EngineStatic<bool> m_isResetNow{false};
    /// A reset in the middle of a start would run two of them side by side.
    static inline EngineStatic<bool> m_isStartingNow{false};
    /// The retry delays completed in this run.
    static inline EngineStatic<int> m_tryCount{0};
};

}  // namespace kibu
