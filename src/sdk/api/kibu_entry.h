// The way to the kit's start-up for code that cannot see its root.
#pragma once

#include <string>

#include "sdk/api/delegates.h"

namespace kibu {

/// The start-up's side. It is handed to the engine with `Provide`.
class IKibuEntry {
public:
    virtual ~IKibuEntry() = default;
    virtual void IsKibu(DL_OnDone onDone, const std::string& hash) = 0;
    virtual void NeadReset(DL_OnDoneDL_OnButtonResponce onDone) = 0;
};

class KibuEntry {
public:
    /// Calls back once the kit stands, building it first when need be. A program without the kit is called
    /// back at once, and finds the kit's interfaces absent.
    static void IsKibu(DL_OnDone onDone, const std::string& hash);

    /// Takes the app back to the start scene. `onDone`, when given, gets the step that does so and calls it
    /// with the user's answer. Ignored during a start or another reset.
    static void NeadReset(DL_OnDoneDL_OnButtonResponce onDone);
};

}  // namespace kibu
