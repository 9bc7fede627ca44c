#pragma once

namespace wl {

// What a click on an ad does, as the SDK reports it (an ad's interaction type).
struct AdInteraction {
    static constexpr int kBrowser = 2;      // opens a web page
    static constexpr int kLandingPage = 3;  // opens a page inside the app
    static constexpr int kDownload = 4;     // downloads and installs an app
    static constexpr int kDial = 5;
};

}  // namespace wl
