#pragma once
// Reads the two configuration documents at every start (the common one and the one of
// the game's category) into the kit's configuration, and fetches the pictures they
// name: the menu-ad picture and the more-games pictures. Nothing is kept between runs;
// without a network the kit keeps its defaults.
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace sr {

template <class T>
class TypeInfo;
class AdManager;
class HttpDownload;

class XMLReader : public Behaviour {
  public:
    static void Describe(TypeInfo<XMLReader>& t);

    pugi::xml_node MainNode;        // "GameData" of the common document
    pugi::xml_node MainMenuAdNode;  // "games" of the category document
    pugi::xml_node MoreGamesNode;   // "moregames" of the common document
    int NextMGIndex = 0;

    void Start() override;

    Routine GetCommonXml();
    Routine GetCategoryXml();
    Routine GetMenuAdImage();
    Routine GetMoreGamesImages(int slot);

    // Applies a parsed document to the kit: "" when every step went through, else the
    // step that stopped the reading (earlier steps keep their effect).
    std::string ApplyCommon(pugi::xml_node root, AdManager& m);
    std::string ApplyCategory(pugi::xml_node root, AdManager& m);

    // Parses a configuration document as it came from the server; false with the reason
    // (and where) when it is not XML.
    static bool LoadDocument(const std::string& text, pugi::xml_document& doc, std::string& why);

    // The picture names the kit's images are kept under.
    static std::string MenuAdPictureName() { return "kit/menuad"; }
    static std::string MoreGamesPictureName(int slot);

  private:
    // Starts a document's download; none (logged) without a network.
    std::shared_ptr<HttpDownload> StartFetch(const std::string& url);
    // Parses a finished download; false (logged) when it did not arrive whole.
    bool Parse(const HttpDownload& d, pugi::xml_document& doc);
    pugi::xml_document common_, category_;
    // The player hears once a run that the game plays on its built-in settings; the
    // details stay in the log.
    void TellNoConfiguration(const std::string& why);
    bool toldNoConfiguration_ = false;
    bool moreGamesChainRunning_ = false;
};

}  // namespace sr
