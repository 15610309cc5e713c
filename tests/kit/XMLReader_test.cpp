// The configuration documents, fetched from a real server on a loopback port: what each
// document changes, and what a bad or missing one leaves alone.
#include "kit/XMLReader.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/KitPages.h"
#include "platform/render/PictureStore.h"
#include "platform/services/AndroidBridge.h"

namespace sr {
namespace {

using test::KitTest;
using V = std::vector<int>;

// Both paths must match what the kit requests, odd spelling included; otherwise the server has
// nothing at the requested address and the defaults stay.
const char* kCommonPath = "/ads2018/allcomman.xml";
const char* kCategoryPath = "/catergoryxmls/Driving.xml";

// Builds a complete common document, in which a test varies the more-games element, the pages or
// the rating levels. Some rows below cut or replace exact pieces of this text, so a change to an
// attribute's spelling or value here must be made there too: a search that finds nothing makes
// erase or replace throw.
std::string Common(const std::string& moregames = "", const std::string& pages = "1_2_3_4_5_6",
                   const std::string& rate = "3_7_12") {
    return R"(<?xml version="1.0"?>
<GameData>
  <PopUpLvls RateInLvls=")" +
           rate + R"(" ShareInLvls="5_9"/>
  <Coins RateCoins="100" ShareCoins="60"/>
  <AdType RotationType="2_3_1" RotationRewardType="3_1"/>
  <Desc RateDesc="Rate us!" ShareDesc="Share us!"/>
  <Addelay lcaddelay="1.5" lfaddelay="2" prelfdelay="0.5" upldelay="2.5" Addelay="40"/>
  <shareLink urlFB="https://share.example.org/bus"/>
  <AdIn pages=")" +
           pages + R"("/>
  )" + moregames +
           "\n</GameData>\n";
}

class XMLReaderTest : public KitTest {
  protected:
    // The first element belongs to another app id than the fixture's com.schoolrun.game, so the
    // reader has to pass over it and use common. An empty mimg means no menu-ad picture.
    void ServeCategory(const std::string& mimg = "") {
        server.Serve(kCategoryPath, R"(<games>
  <com.other.game mimg="x" linkto="y" MgLink="z" exitLink="w"/>
  <common mimg=")" + mimg + R"(" linkto="https://store.example.org/ad"
          MgLink="https://more.example.org/" exitLink="https://exit.example.org/"/>
</games>)");
    }
};

// The state when no value has been taken from a document. It has the signature of
// BrokenCase::check, so rows can name it directly.
void ExpectDefaults(AdManager& m) {
    EXPECT_EQ(m.RotationAdsList, (V{1, 2, 3}));
    EXPECT_EQ(m.RotationVideoAdsList, (V{1, 2, 3}));
    EXPECT_EQ(m.AdDelay, 90);
    EXPECT_EQ(m.AdInPages, (V{1, 0, 0, 4, 0, 6}));
    EXPECT_EQ(m.LcAdDelay, 0.0f);
    EXPECT_EQ(m.LsAdDelay, 0.0f);
    EXPECT_TRUE(m.RatingPopInLevels.empty());
    EXPECT_TRUE(m.SharingPopInLevels.empty());
    EXPECT_EQ(m.menuAdImg, "");
    EXPECT_TRUE(m.MgImgList.empty());
}

TEST_F(XMLReaderTest, WithoutANetworkTheDefaultsStay) {
    Reachability::SetMode(ReachabilityMode::Off);
    // The document is there to be fetched, so zero hits prove that the kit never asked, not that
    // the request failed.
    server.Serve(kCommonPath, Common());
    StartKit();
    Settle();
    ExpectDefaults(Kit());
    EXPECT_EQ(server.Hits(kCommonPath), 0);
    EXPECT_TRUE(h->Logged("No Internet Connection to get XML data"));
}

TEST_F(XMLReaderTest, TheCommonDocumentSetsEveryField) {
    server.Serve(kCommonPath, Common());
    StartKit();
    Settle();
    AdManager& m = Kit();
    EXPECT_EQ(m.RatingPopInLevels, (V{3, 7, 12}));
    EXPECT_EQ(m.SharingPopInLevels, (V{5, 9}));
    EXPECT_EQ(m.RateCoins, 100);
    EXPECT_EQ(m.ShareCoins, 60);
    EXPECT_EQ(m.RotationAdsList, (V{2, 3, 1}));
    EXPECT_EQ(m.RotationVideoAdsList, (V{3, 1}));
    EXPECT_EQ(m.AdIndexAtRAdsList, 0);  // the rotation restarted on the new list
    EXPECT_EQ(m.RateDesc, "Rate us!");
    EXPECT_EQ(m.ShareDesc, "Share us!");
    EXPECT_EQ(m.LcAdDelay, 1.5f);
    EXPECT_EQ(m.LfAdDelay, 2.0f);
    EXPECT_EQ(m.PreLfAdDelay, 0.5f);
    // upldelay feeds two fields, LsAdDelay and UpgradeAdDelay, so both hold 2.5.
    EXPECT_EQ(m.LsAdDelay, 2.5f);
    EXPECT_EQ(m.UpgradeAdDelay, 2.5f);
    EXPECT_EQ(m.AdDelay, 40);
    // The time of the last ad is set to minus the new AdDelay, so at time 0 the full 40 seconds
    // already count as passed.
    EXPECT_EQ(m.LastAdShownTime, -40.0f);
    EXPECT_EQ(m.ShareUrl, "https://share.example.org/bus");
    EXPECT_EQ(m.AdInPages, (V{1, 2, 3, 4, 5, 6}));
}

TEST_F(XMLReaderTest, ACategoryWithoutThisAppUsesCommonAndHandsTheLinksOn) {
    // The sides differ so that a swapped width and height would show.
    server.Serve("/ad.png", test::SolidPng(32, 16), "image/png");
    ServeCategory(server.Url("/ad.png"));
    StartKit();
    Settle();
    AdManager& m = Kit();
    EXPECT_EQ(m.MenuAdLinkTo, "https://store.example.org/ad");
    EXPECT_EQ(m.MgLink, "https://more.example.org/");
    EXPECT_EQ(m.ExitLink, "https://exit.example.org/");
    EXPECT_EQ(AndroidBridge::exitUrl(), "https://exit.example.org/");
    EXPECT_EQ(AndroidBridge::moreGamesUrl(), "https://more.example.org/");
    ASSERT_EQ(m.menuAdImg, XMLReader::MenuAdPictureName());
    auto pic = PictureStore::Get(m.menuAdImg);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width, 32);
    EXPECT_EQ(pic->height, 16);
}

TEST_F(XMLReaderTest, AnAppSpecificElementWinsOverCommon) {
    // The common element stands first on purpose: a reader that took the first usable element
    // would end with "c".
    server.Serve(kCategoryPath, R"(<games>
  <common mimg="" linkto="c" MgLink="c" exitLink="c"/>
  <com.schoolrun.game mimg="" linkto="https://mine.example.org/" MgLink="m" exitLink="e"/>
</games>)");
    StartKit();
    Settle();
    EXPECT_EQ(Kit().MenuAdLinkTo, "https://mine.example.org/");
    EXPECT_EQ(Kit().ExitLink, "e");
}

TEST_F(XMLReaderTest, AnEmptyMenuAdImageFetchesNothingAndOpensNothingEarly) {
    ServeCategory("");
    // With the gift flag stored and no picture to wait for, only the 8-second wait is left to open
    // the menu, and Settle ends before that.
    h->prefs().SetString("IsGotWelcomeGift", "true");
    StartKit();
    Settle();
    EXPECT_EQ(Kit().menuAdImg, "");
    EXPECT_FALSE(Kit().IsMenuLoaded);
}

TEST_F(XMLReaderTest, PagesWithTwoValuesSetOnlyTheFirstTwoPositions) {
    // The defaults are 1, 0, 0, 4, 0, 6. Two values overwrite positions 0 and 1 and leave the
    // other four as they were.
    server.Serve(kCommonPath, Common("", "1_2"));
    StartKit();
    Settle();
    EXPECT_EQ(Kit().AdInPages, (V{1, 2, 0, 4, 0, 6}));
}

// One way for the common document to go wrong. The two functions are plain pointers, so the
// lambdas in the table can't capture anything.
struct BrokenCase {
    const char* name;
    // Returns the document's text, or one of the words 404, stall, flood and file, which the test
    // turns into a server behaviour.
    std::string (*document)();
    // What must hold afterwards.
    void (*check)(AdManager&);
    // The message the log must hold, which tells apart failures that leave the same state behind.
    const char* logged;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenCommonTest : public XMLReaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenCommonTest, StopsWhereTheDocumentGoesWrong) {
    const BrokenCase& c = GetParam();
    std::string doc = c.document();
    if (doc == "404") {
        // nothing served
    } else if (doc == "stall") {
        HttpLimits lim;
        lim.stallSeconds = 1;
        HttpClient::SetLimits(lim);
        server.Stall(kCommonPath);
    } else if (doc == "flood") {
        server.Flood(kCommonPath);
    } else if (doc == "file") {
        server.Redirect(kCommonPath, "file:///etc/hostname");
    } else {
        server.Serve(kCommonPath, doc);
    }
    StartKit();
    Settle();
    c.check(Kit());
    if (*c.logged) {
        EXPECT_TRUE(h->Logged(c.logged)) << c.logged;
    }
}

const BrokenCase kBroken[] = {
    {"NotXml", [] { return std::string("<GameData><PopUpLvls"); }, ExpectDefaults,
     "allcomman.xml: not a valid XML document (Error parsing start element tag at byte 19)); "
     "playing with the built-in settings"},
    {"Empty", [] { return std::string(); }, ExpectDefaults,
     "allcomman.xml: not a valid XML document (No document element found at byte 0)); "
     "playing with the built-in settings"},
    {"Utf16WithByteOrderMark",
     [] {
         std::string utf16 = "\xff\xfe";
         for (char c : Common()) utf16 += std::string{c, '\0'};
         return utf16;
     },
     [](AdManager& m) {
         EXPECT_EQ(m.RatingPopInLevels, (V{3, 7, 12}));
         EXPECT_EQ(m.RateCoins, 100);
     },
     ""},
    {"DownloadError", [] { return std::string("404"); }, ExpectDefaults,
     "---------- error DoSomething"},
    {"Stalled", [] { return std::string("stall"); }, ExpectDefaults,
     "---------- error DoSomething"},
    {"Oversized", [] { return std::string("flood"); }, ExpectDefaults,
     "---------- error DoSomething"},
    {"RedirectToAFile", [] { return std::string("file"); }, ExpectDefaults,
     "---------- error DoSomething"},
    {"OtherRoot", [] { return std::string("<Other/>"); }, ExpectDefaults,
     "missing root element \"GameData\""},
    {"BadRateLevel", [] { return Common("", "1_2_3_4_5_6", "3_x_12"); },
     [](AdManager& m) {
         EXPECT_EQ(m.RatingPopInLevels, (V{3}));
         EXPECT_TRUE(m.SharingPopInLevels.empty());
         EXPECT_EQ(m.RateCoins, 0);
         EXPECT_EQ(m.RotationAdsList, (V{1, 2, 3}));
     },
     "\"RateInLvls\" holds a bad entry \"x\""},
    {"MissingCoins",
     [] {
         std::string d = Common();
         d.erase(d.find("<Coins"), d.find("/>", d.find("<Coins")) + 2 - d.find("<Coins"));
         return d;
     },
     [](AdManager& m) {
         EXPECT_EQ(m.RatingPopInLevels, (V{3, 7, 12}));
         EXPECT_EQ(m.SharingPopInLevels, (V{5, 9}));
         EXPECT_EQ(m.RateCoins, 0);
         EXPECT_EQ(m.RotationAdsList, (V{1, 2, 3}));
     },
     "missing element \"Coins\""},
    {"BadDelay",
     [] {
         std::string d = Common();
         d.replace(d.find("lfaddelay=\"2\""), 13, "lfaddelay=\"soon\"");
         return d;
     },
     [](AdManager& m) {
         EXPECT_EQ(m.LcAdDelay, 1.5f);
         EXPECT_EQ(m.LfAdDelay, 0.0f);
         EXPECT_EQ(m.AdDelay, 90);
         EXPECT_EQ(m.RotationAdsList, (V{2, 3, 1}));  // earlier steps keep their effect
     },
     "\"lfaddelay\" is not a number"},
    {"SeventhPage", [] { return Common("", "1_2_3_4_5_6_7"); },
     [](AdManager& m) {
         EXPECT_EQ(m.AdInPages, (V{1, 2, 3, 4, 5, 6}));
         EXPECT_EQ(m.ShareUrl, "https://share.example.org/bus");
     },
     "\"pages\" holds more than 6 values"},
    {"NegativeCoins",
     [] {
         std::string d = Common();
         d.replace(d.find("RateCoins=\"100\""), 15, "RateCoins=\"-500\"");
         return d;
     },
     [](AdManager& m) {
         EXPECT_EQ(m.RateCoins, 0);
         EXPECT_EQ(m.ShareCoins, 60);  // the reading goes on
         EXPECT_EQ(m.AdDelay, 40);
     },
     "RateCoins of -500 is refused"},
};

// Text from the document reaches the log as one line of printable text: a line break
// (written as a character reference) cannot forge a line, an escape sequence cannot act
// on the terminal.
TEST_F(XMLReaderTest, DocumentTextInTheLogIsEscapedAndCut) {
    server.Serve(kCommonPath,
                 Common("", "1_2_3_4_5_6", "3_x&#10;[error] forged line&#27;]0;t&#7;"));
    StartKit();
    Settle();
    EXPECT_TRUE(h->Logged("holds a bad entry \"x\\n[error] forged line\\x1b]0;t\\x07\""));
    for (const LogLine& l : Log::Captured()) {
        EXPECT_EQ(l.text.find('\n'), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find('\x1b'), std::string::npos) << l.text;
        EXPECT_LE(l.text.size(), 600u) << l.text.substr(0, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BrokenCommonTest, ::testing::ValuesIn(kBroken),
                         [](const auto& row) { return std::string(row.param.name); });

// Slots 1, 2 and 4 are configured; slot 3 repeats slot 1's picture; one picture fails.
TEST_F(XMLReaderTest, MoreGamesPicturesAreFetchedOnceEachAndTheListIsBuilt) {
    for (const char* p : {"/mg1.png", "/mg2.png"})
        server.Serve(p, test::SolidPng(4, 4, p[3] == '1' ? 10 : 20), "image/png");
    server.Serve("/broken.png", "not a picture", "image/png");
    std::string mg = "<moregames mgImgLink1=\"" + server.Url("/mg1.png") + "\" mgImgLink2=\"" +
                     server.Url("/broken.png") + "\" mgImgLink4=\"" + server.Url("/mg1.png") +
                     "\" mgImgLink5=\"" + server.Url("/mg2.png") +
                     "\" mgLinkto1=\"a\" mgLinkto2=\"b\" mgLinkto3=\"c\" mgLinkto4=\"d\" "
                     "mgLinkto6=\"f\"/>";
    server.Serve(kCommonPath, Common(mg));
    int built = -1;
    KitPages::Get().createMoreGamesList = [&](int n) { built = n; };
    StartKit();
    Settle();
    AdManager& m = Kit();
    // Image attributes 1, 2, 4 and 5 are present, and the gap at 3 closes up. Index 2 therefore
    // holds the address of attribute 4, which is that of attribute 1 again. The loop below also
    // covers the broken picture: its name must still lead to a picture in the store.
    ASSERT_EQ(m.MgImgLinkList.size(), 4u);
    EXPECT_EQ(m.MgLinkToList, (std::vector<std::string>{"a", "b", "c", "d"}));
    ASSERT_EQ(m.MgImgList.size(), 4u);
    for (const std::string& name : m.MgImgList) EXPECT_TRUE(PictureStore::Get(name)) << name;
    EXPECT_EQ(server.Hits("/mg1.png"), 1);
    EXPECT_EQ(server.Hits("/mg2.png"), 1);
    EXPECT_EQ(PictureStore::Get(m.MgImgList[2])->rgba, PictureStore::Get(m.MgImgList[0])->rgba);
    EXPECT_EQ(built, 4);
}

TEST_F(XMLReaderTest, AReusedLastSlotStillBuildsTheList) {
    server.Serve("/mg1.png", test::SolidPng(4, 4), "image/png");
    std::string url = server.Url("/mg1.png");
    // The second and last slot repeats the first address and needs no download, so building the
    // list can't depend on a final reply.
    server.Serve(kCommonPath, Common("<moregames mgImgLink1=\"" + url + "\" mgImgLink2=\"" + url +
                                     "\" mgLinkto1=\"a\" mgLinkto2=\"b\"/>"));
    // Starting at -1 tells a hook that was never called from one called with 0.
    int built = -1;
    KitPages::Get().createMoreGamesList = [&](int n) { built = n; };
    StartKit();
    Settle();
    EXPECT_EQ(server.Hits("/mg1.png"), 1);
    EXPECT_EQ(built, 2);
}

TEST_F(XMLReaderTest, MoreGamesWithoutPicturesLeavesTheListsEmpty) {
    // A link without any picture is dropped, so the list of links stays empty too.
    server.Serve(kCommonPath, Common("<moregames mgLinkto1=\"a\"/>"));
    StartKit();
    Settle();
    EXPECT_TRUE(Kit().MgImgLinkList.empty());
    EXPECT_TRUE(Kit().MgLinkToList.empty());
    EXPECT_TRUE(Kit().MgImgList.empty());
}

// A server that never answers must not hold a frame: the game plays on meanwhile. The
// two downloads are never run here, so their replies never come.
TEST_F(XMLReaderTest, AStalledServerNeverHoldsAFrame) {
    StartKit();
    // Neither Settle nor RunAll is used, so time passes while both requests stay open.
    h->StepSeconds(2.0f);
    EXPECT_GE(h->world().sceneManager().GetActiveScene()->name().size(), 1u);
    ExpectDefaults(Kit());
    // Both requests are still waiting after two seconds, in the order they were made: the common
    // document, then the category.
    EXPECT_EQ(h->downloads().pending(),
              (std::vector<std::string>{server.Url(kCommonPath), server.Url(kCategoryPath)}));
}

}  // namespace
}  // namespace sr
