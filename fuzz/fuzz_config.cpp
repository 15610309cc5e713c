// The kit's configuration documents, as a server sends them: any bytes, parsed the way a
// download is and applied as the common and the category document. Nothing fails, coin
// rewards never go negative, and the lists stay within their sizes.
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "FuzzSupport.h"
#include "kit/AdManager.h"
#include "kit/XMLReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sr;
    fuzz::Setup();
    const fuzz::EndOfRun atEnd;
    pugi::xml_document doc;
    std::string why;
    if (!XMLReader::LoadDocument(std::string(reinterpret_cast<const char*>(data), size), doc,
                                 why)) {
        sr::fuzz::Check(!why.empty());
        return 0;
    }
    AdManager m;
    XMLReader reader;
    reader.ApplyCommon(doc.child("GameData"), m);
    reader.ApplyCategory(doc.child("games"), m);
    sr::fuzz::Check(m.RateCoins >= 0 && m.ShareCoins >= 0);
    sr::fuzz::Check(m.AdInPages.size() <= 6);
    return 0;
}
