#pragma once
// The social-network client, local stand-in: initialise, log in and out, and share a
// link (logged and shown as a toast).
#include <functional>
#include <string>
#include <vector>

namespace sr {

struct SocialLogInResult {
    bool cancelled = false;
    std::string userId;
    std::vector<std::string> permissions;
};

struct SocialShareResult {
    bool cancelled = false;
    std::string error;  // "" on success
};

class SocialClient {
  public:
    static bool IsInitialized();
    static void Init(std::function<void()> initDone, std::function<void(bool)> visibility);
    static void ActivateApp();
    static bool IsLoggedIn();
    static void LogIn(const std::vector<std::string>& permissions,
                      std::function<void(const SocialLogInResult&)> done);
    static void LogOut();
    static void ShareLink(const std::string& url, const std::string& title,
                          const std::string& description, const std::string& picture,
                          std::function<void(const SocialShareResult&)> done);
    static const std::vector<std::string>& shared();
    static int activations();
    static void Reset();
};

}  // namespace sr
