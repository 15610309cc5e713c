#include "kit/XMLReader.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "kit/AdManager.h"
#include "kit/KitPages.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SafeText.h"
#include "platform/core/TypeInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/PictureStore.h"
#include "platform/services/AndroidBridge.h"

namespace sr {

namespace {

constexpr int kMaxPages = 6;
constexpr int kMaxMoreGames = 10;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The whole trimmed text must be one int: " +12 " gives 12, while "12a", an empty text or a value
// beyond int's range gives false and leaves `out` alone.
bool ParseInt(std::string_view text, int& out) {
    std::string_view s = Trim(text);
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    float v = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan", which would upset any delay computed from them, hence
    // the finite check.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Reading of one document: each step names what it needs, and the first failure stops
// the reading with its reason.
struct Steps {
    pugi::xml_node root;
    std::string error;

    bool ok() const { return error.empty(); }

    // Once an error is set, this returns an empty attribute without looking anything up. Callers
    // can therefore run a row of steps unchecked and test ok() at the end, and the first error is
    // not overwritten.
    pugi::xml_attribute Attr(const char* element, const char* attribute) {
        if (!ok()) return {};
        pugi::xml_node e = root.child(element);
        if (!e) {
            error = std::string("missing element \"") + element + "\"";
            return {};
        }
        pugi::xml_attribute a = e.attribute(attribute);
        if (!a)
            error = std::string("missing attribute \"") + attribute + "\" of \"" + element + "\"";
        return a;
    }

    // A present but empty attribute does overwrite `out` with ""; a missing one sets the error and
    // keeps the old text.
    void Text(const char* element, const char* attribute, std::string& out) {
        pugi::xml_attribute a = Attr(element, attribute);
        if (a) out = a.value();
    }

    // Parses into `out`; false (and the error) when the text is not a number.
    bool Int(const char* element, const char* attribute, int& out) {
        pugi::xml_attribute a = Attr(element, attribute);
        if (!a) return false;
        if (ParseInt(a.value(), out)) return true;
        error = std::string("\"") + attribute + "\" is not an integer: \"" + a.value() + "\"";
        return false;
    }

    void Float(const char* element, const char* attribute, float& out) {
        pugi::xml_attribute a = Attr(element, attribute);
        if (a && !ParseFloat(a.value(), out))
            error = std::string("\"") + attribute + "\" is not a number: \"" +
                    SafeText::Shown(a.value(), 40) + "\"";
    }

    // A list "3_7_12": emptied, then filled in order up to a bad entry; at most `max`.
    void List(const char* element, const char* attribute, std::vector<int>& out,
              size_t max = SIZE_MAX) {
        pugi::xml_attribute a = Attr(element, attribute);
        if (!a) return;
        out.clear();
        std::string_view s = a.value();
        for (;;) {
            size_t cut = s.find('_');
            std::string_view piece = s.substr(0, cut);
            int v = 0;
            if (!ParseInt(piece, v)) {
                error = std::string("\"") + attribute + "\" holds a bad entry \"" +
                        SafeText::Shown(piece, 40) + "\"";
                return;
            }
            if (out.size() >= max) {
                error = std::string("\"") + attribute + "\" holds more than " +
                        std::to_string(max) + " values";
                return;
            }
            out.push_back(v);
            if (cut == std::string_view::npos) return;
            s.remove_prefix(cut + 1);
        }
    }
};

// Coin rewards come from the document: a negative one would take coins away.
void CoinField(Steps& st, const char* attribute, int& field) {
    int v = field;
    if (!st.Int("Coins", attribute, v)) return;
    // A negative amount is logged but is no error of `st`, so the steps after it still run. Zero
    // is accepted.
    if (v < 0) {
        Log::Warning("The configuration's {} of {} is refused; it stays {}", attribute, v, field);
        return;
    }
    field = v;
}

bool AndroidCall(const char* method, const std::string& arg) {
    std::string error;
    return AndroidBridge::CallStatic(AndroidBridge::kWebViewActivity, method, {arg}, error);
}

// What a slot shows when its picture could not be had: a plain grey square.
void PutPlaceholder(const std::string& name) {
    constexpr int kSide = 8;
    // 8 x 8 pixels of 4 bytes make 256 bytes of 128; the loop then raises bytes 3, 7, 11 and so
    // on, the alpha of each pixel, to 255.
    std::vector<uint8_t> px(kSide * kSide * 4, 128);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    PictureStore::Put(name, kSide, kSide, std::move(px));
}

}  // namespace

void XMLReader::Describe(TypeInfo<XMLReader>& t) {
    t.field("NextMGIndex", &XMLReader::NextMGIndex);
}

// Slot 2 gives "kit/moregames/2". Storing and removing both build the name here, so a change of
// form reaches both.
std::string XMLReader::MoreGamesPictureName(int slot) {
    return "kit/moregames/" + std::to_string(slot);
}

void XMLReader::Start() {
    StartCoroutine(GetCommonXml());
    StartCoroutine(GetCategoryXml());
}

// A null result means no download was begun, and the calling coroutine ends there, leaving the
// manager's settings untouched.
std::shared_ptr<HttpDownload> XMLReader::StartFetch(const std::string& url) {
    AdManager* m = AdManager::instance.get();
    if (!m || !m->isWifi_OR_Data_Availble()) {
        Log::Info("No Internet Connection to get XML data");
        TellNoConfiguration("no network");
        return nullptr;
    }
    return HttpClient::GetText(url);
}

void XMLReader::TellNoConfiguration(const std::string& why) {
    // Both documents share this flag, so losing the two of them gives one warning, with the reason
    // of the first.
    if (toldNoConfiguration_) return;
    toldNoConfiguration_ = true;
    Log::Warning("No game configuration downloaded ({}); playing with the built-in settings", why);
}

bool XMLReader::LoadDocument(const std::string& text, pugi::xml_document& doc, std::string& why) {
    // The bytes as they came: a UTF-16 or UTF-32 document (told by its byte order mark or
    // its first '<') is converted, and a NUL inside does not end the text early.
    const pugi::xml_parse_result r =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (r) return true;
    why = fmt::format("{} at byte {}", r.description(), r.offset);
    return false;
}

bool XMLReader::Parse(const HttpDownload& d, pugi::xml_document& doc) {
    if (!d.error().empty()) {
        // A server out of reach is an everyday thing for a game: said once, in a line.
        Log::Info("---------- error DoSomething");
        Log::Info("{}: {}", SafeText::Shown(d.url()), SafeText::Shown(d.error()));
        TellNoConfiguration(SafeText::Shown(d.url()) + ": " + SafeText::Shown(d.error()));
        return false;
    }
    std::string why;
    if (!LoadDocument(d.text(), doc, why)) {
        Log::Info("----------------Error loading :\n" + why);
        TellNoConfiguration(SafeText::Shown(d.url()) + ": not a valid XML document (" + why + ")");
        return false;
    }
    return true;
}

Routine XMLReader::GetCommonXml() {
    AdManager* m = AdManager::instance.get();
    if (!m) co_return;
    std::shared_ptr<HttpDownload> d = StartFetch(m->AllCommonUrl);
    if (!d) co_return;
    // A named awaitable holding a plain pointer: GCC 12 may destroy a temporary of a
    // co_await expression twice, which a captured shared_ptr does not survive.
    const HttpDownload* raw = d.get();
    WaitUntil arrived([raw] { return raw->isDone(); });
    co_await arrived;
    m = AdManager::instance.get();
    if (!m || !Parse(*d, common_)) co_return;
    MainNode = common_.child("GameData");
    std::string error = ApplyCommon(MainNode, *m);
    if (!error.empty()) Log::Error("The common configuration stopped at {}", error);
}

// The menu-ad picture comes only through this document: once it is known that the
// document cannot be had (no network, a refused or failed download, a document that
// cannot be read), the start-up is told not to wait for the picture.
Routine XMLReader::GetCategoryXml() {
    AdManager* m = AdManager::instance.get();
    if (!m) co_return;
    if (m->MenuAdUrl.empty()) {
        m->MenuAdWillNotArrive();
        co_return;
    }
    std::shared_ptr<HttpDownload> d = StartFetch(m->MenuAdUrl);
    if (!d) {
        m->MenuAdWillNotArrive();
        co_return;
    }
    const HttpDownload* raw = d.get();
    WaitUntil arrived([raw] { return raw->isDone(); });
    co_await arrived;
    m = AdManager::instance.get();
    if (!m) co_return;
    if (!Parse(*d, category_)) {
        m->MenuAdWillNotArrive();
        co_return;
    }
    MainMenuAdNode = category_.child("games");
    std::string error = ApplyCategory(MainMenuAdNode, *m);
    if (!error.empty()) {
        Log::Error("The category configuration stopped at {}", error);
        if (m->MenuAdImgLink.empty()) m->MenuAdWillNotArrive();
    }
}

// The order of the steps matters: the first missing or malformed value stops the reading of
// everything below it. A bad RateDesc, for example, leaves the delays and the more-games lists as
// they were, while the level lists and coins above are already replaced.
std::string XMLReader::ApplyCommon(pugi::xml_node root, AdManager& m) {
    if (!root) return "missing root element \"GameData\"";
    Steps st{root, ""};
    st.List("PopUpLvls", "RateInLvls", m.RatingPopInLevels);
    st.List("PopUpLvls", "ShareInLvls", m.SharingPopInLevels);
    CoinField(st, "RateCoins", m.RateCoins);
    CoinField(st, "ShareCoins", m.ShareCoins);
    st.List("AdType", "RotationType", m.RotationAdsList);
    st.List("AdType", "RotationRewardType", m.RotationVideoAdsList);
    // The start index is set once both rotation lists have been read whole; after an error above
    // it is left alone.
    if (st.ok()) m.SetInitialAdIndex();
    st.Text("Desc", "RateDesc", m.RateDesc);
    st.Text("Desc", "ShareDesc", m.ShareDesc);
    st.Float("Addelay", "lcaddelay", m.LcAdDelay);
    st.Float("Addelay", "lfaddelay", m.LfAdDelay);
    st.Float("Addelay", "prelfdelay", m.PreLfAdDelay);
    // One value feeds two delays, so it is read into a local first and both are set together, or
    // neither.
    float upl = m.LsAdDelay;
    st.Float("Addelay", "upldelay", upl);
    if (st.ok()) m.LsAdDelay = m.UpgradeAdDelay = upl;
    // With an AdDelay of 30 the last ad counts as shown at -30, so at time 0 the full delay has
    // already passed.
    if (st.Int("Addelay", "Addelay", m.AdDelay)) m.LastAdShownTime = -static_cast<float>(m.AdDelay);
    st.Text("shareLink", "urlFB", m.ShareUrl);
    std::vector<int> pages;
    st.List("AdIn", "pages", pages, kMaxPages);
    // Whatever was read before a bad value still counts, from position 0 on.
    m.AdInPages.resize(kMaxPages, 0);
    for (size_t i = 0; i < pages.size(); ++i) m.AdInPages[i] = pages[i];
    if (!st.ok()) return st.error;

    MoreGamesNode = root.child("moregames");
    // This element is optional: without it the reading succeeds and the previous more-games lists
    // stay.
    if (!MoreGamesNode) return "";
    m.MgImgLinkList.clear();
    for (int i = 1; i <= kMaxMoreGames; ++i)
        if (pugi::xml_attribute a =
                MoreGamesNode.attribute(("mgImgLink" + std::to_string(i)).c_str()))
            m.MgImgLinkList.push_back(a.value());
    m.MgLinkToList.clear();
    for (size_t i = 1; i <= m.MgImgLinkList.size(); ++i)
        if (pugi::xml_attribute a =
                MoreGamesNode.attribute(("mgLinkto" + std::to_string(i)).c_str()))
            m.MgLinkToList.push_back(a.value());
    // Runs before the list is resized, because the old length tells which stored pictures have to
    // go.
    for (size_t i = 0; i < m.MgImgList.size(); ++i)
        PictureStore::Remove(MoreGamesPictureName(static_cast<int>(i)));
    // An empty name marks a slot whose picture has not come yet; GetMoreGamesImages relies on this
    // when it looks for one to copy.
    m.MgImgList.assign(m.MgImgLinkList.size(), "");
    // One chain fills the slots in turn, so a second is not started while it runs.
    if (!m.MgImgLinkList.empty() && !moreGamesChainRunning_) StartCoroutine(GetMoreGamesImages(0));
    return "";
}

std::string XMLReader::ApplyCategory(pugi::xml_node root, AdManager& m) {
    if (!root) return "missing root element \"games\"";
    // An element named after the application's identifier takes precedence over "common", which
    // serves the games without their own entry.
    pugi::xml_node app = root.child(Application::identifier().c_str());
    if (Application::identifier().empty() || !app) app = root.child("common");
    if (!app) return "missing element \"common\"";
    const char* names[] = {"mimg", "linkto", "MgLink", "exitLink"};
    std::string* fields[] = {&m.MenuAdImgLink, &m.MenuAdLinkTo, &m.MgLink, &m.ExitLink};
    // The attributes are stored one by one: if the third is missing, the first two are already in
    // the manager, and neither the pages nor the picture below are loaded.
    for (int i = 0; i < 4; ++i) {
        pugi::xml_attribute a = app.attribute(names[i]);
        if (!a) return std::string("missing attribute \"") + names[i] + "\"";
        *fields[i] = a.value();
    }
    // A registered page hook replaces the Android calls. On the Android path the more-games view
    // is asked for after the exit view's call has succeeded.
    if (auto& load = KitPages::Get().loadDummyUrls)
        load();
    else if (AndroidCall("LoadDummyExitView", m.ExitLink))
        AndroidCall("LoadDummyMoreGamesView", m.MgLink);
    if (!m.MenuAdImgLink.empty()) StartCoroutine(GetMenuAdImage());
    return "";
}

Routine XMLReader::GetMenuAdImage() {
    AdManager* m = AdManager::instance.get();
    if (!m) co_return;
    std::shared_ptr<HttpDownload> d = HttpClient::GetPicture(m->MenuAdImgLink);
    const HttpDownload* raw = d.get();
    WaitUntil arrived([raw] { return raw->isDone(); });
    co_await arrived;
    m = AdManager::instance.get();
    if (!m) co_return;
    if (!d->error().empty()) {
        Log::Info("menuAd not loaded=" + SafeText::Shown(d->error()));
        co_return;
    }
    if (!PictureStore::Put(MenuAdPictureName(), d->width(), d->height(), d->rgba())) co_return;
    m->menuAdImg = MenuAdPictureName();
    if (auto& set = KitPages::Get().setMenuAdTexture) set();
    m->OpenMenuEarly();
}

Routine XMLReader::GetMoreGamesImages(int slot) {
    moreGamesChainRunning_ = true;
    for (int i = slot;;) {
        AdManager* m = AdManager::instance.get();
        if (!m || i >= static_cast<int>(m->MgImgList.size())) break;
        const std::string url = m->MgImgLinkList[static_cast<size_t>(i)];
        int found = -1;
        for (int j = 0; j < static_cast<int>(m->MgImgList.size()) && found < 0; ++j)
            if (j != i && m->MgImgLinkList[static_cast<size_t>(j)] == url &&
                !m->MgImgList[static_cast<size_t>(j)].empty())
                found = j;
        NextMGIndex = i + 1;
        std::string name = MoreGamesPictureName(i);
        if (found >= 0) {
            auto pic = PictureStore::Get(m->MgImgList[static_cast<size_t>(found)]);
            if (pic) PictureStore::Put(name, pic->width, pic->height, pic->rgba);
        } else {
            std::shared_ptr<HttpDownload> d = HttpClient::GetPicture(url);
            const HttpDownload* raw = d.get();
            WaitUntil arrived([raw] { return raw->isDone(); });
            co_await arrived;
            m = AdManager::instance.get();
            if (!m || i >= static_cast<int>(m->MgImgList.size())) break;
            if (d->error().empty() && PictureStore::Put(name, d->width(), d->height(), d->rgba())) {
            } else {
                Log::Warning("More-games picture {} not loaded: {}", SafeText::Shown(url),
                             SafeText::Shown(d->error()));
                PutPlaceholder(name);
            }
        }
        m->MgImgList[static_cast<size_t>(i)] = name;
        bool more = NextMGIndex < static_cast<int>(m->MgLinkToList.size());
        auto& created = KitPages::Get().moreGamesListCreated;
        if (!(created && created()) && NextMGIndex >= static_cast<int>(m->MgImgList.size()))
            if (auto& create = KitPages::Get().createMoreGamesList)
                create(static_cast<int>(m->MgImgList.size()));
        if (!more) break;
        i = NextMGIndex;
    }
    moreGamesChainRunning_ = false;
}

}  // namespace sr
