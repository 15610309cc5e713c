#pragma once
// The game as a page: the browser hands it one frame at a time, links open beside it in
// a new tab, and files it saves for the player (screenshots) become downloads.
#include <functional>
#include <string>

namespace sr {

class WebPage {
  public:
    // Runs `frame` once per browser frame until it returns false; never returns.
    [[noreturn]] static void RunLoop(std::function<bool()> frame);
    // Opens an http(s) address in a new tab; the page stays as it is.
    static bool OpenInNewTab(const std::string& url);
    // Hands the player a file of the page's own file system as a download.
    static void OfferDownload(const std::string& file);
    // Sends the game's links to new tabs.
    static void Install();
};

}  // namespace sr
